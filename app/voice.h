#pragma once

#include <QString>

#include <functional>
#include <memory>

// The one seam between the program's own voice (Narration) and the
// platform's speech: Qt TextToSpeech over speech-dispatcher on Linux
// (voice_linux.cpp), SAPI 5 on Windows (voice_win.cpp), nothing in a build
// without the voice (voice_none.cpp). Tests put a recording voice in its
// place (Platform::makeVoice).
class Voice
{
public:
    virtual ~Voice() = default;

    // Starts saying `text`, plain text with line ends (character 13) as
    // the program writes them, and returns at once; whatever is still being
    // said is cut off.
    virtual void say(const QString &text) = 0;

    // Called when speech fails after the voice was made (the engine's error,
    // a refused text), with what went wrong, in English for the terminal.
    // It may be called from within say(); it must not destroy the voice.
    std::function<void(const QString &why)> failed;
};

// The platform's voice, speaking speech::language(); null, with what is
// missing in `why`, when there is no speech service. Made only when the voice
// is first turned on: it loads the speech engine.
std::unique_ptr<Voice> systemVoice(QString *why);

// Whether the desktop has a screen reader running: AT-SPI's
// ScreenReaderEnabled on Linux, SPI_GETSCREENREADER on Windows. (Qt's own
// QAccessible::isActive() is true for any assistive client.)
bool screenReaderRunning();

// With COULOMB_VOICE_LOG naming a file, the platform's voice appends to it a
// line for each text it hands to speech ("say: ...") and for each failure
// ("failed: ..."), line ends written as \r: what a test under Wine, where
// SAPI speaks nothing, can read back.
void logVoice(const QString &what, const QString &text);
