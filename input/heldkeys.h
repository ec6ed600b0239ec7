#pragma once

#include <QObject>

// Keeps a key that is held down from acting more than once. While a key is
// held, the window system repeats its press; such a repeat of Return, Enter,
// Escape or Space presses no button, clicks no readout and accepts or cancels
// no dialog, and no repeat of any key presses a button (the arrows of the
// option buttons click too). So a leaning hand or a sticky key cannot answer
// the prompt: it takes only a key pressed after it opened. Repeats still
// reach a scroll bar, whose value a held arrow moves on, and a text field
// being typed into (except Return, Enter and Escape).
//
// What a repeat is, KeyRepeats says (input/keyrepeats.h).
//
// One filter for the whole application, on every window, installed by
// installWindowInput (input/windowinput.h).
class HeldKeys : public QObject
{
public:
    explicit HeldKeys(QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
