#pragma once

#include <QString>

// The sentences of the information panel: the greeting, the help text and the
// short explanations shown when a caption or a readout is clicked.
namespace info {

// Font size of the panel while the greeting is put in, and from then on.
constexpr int GreetingFontSize = 30;
constexpr int PanelFontSize = 14;

QString greeting();
QString helpText();
// Said after the help text, never shown: the keys of the program's own voice.
QString voiceKeys();

// The panel's name for screen readers ("Информация"): it has no caption.
QString panelName();

// The captions and readouts that explain something when clicked.
enum class Topic { Label2, Label3, Label4, Label5, Label6, Label7, Text1, Text2, Text3, Text4, Text6 };

QString referenceText(Topic topic);

// A reference click shows its text only while no test is ticked.
constexpr bool referenceClickShows(bool check1Ticked, bool check2Ticked)
{
    return !check1Ticked && !check2Ticked;
}

} // namespace info
