#pragma once

#include <QObject>

class QWidget;

// The voice's keys anywhere in one window: F2 turns the program's own voice on
// and off (toggle), F3 says its last text again (sayAgain). Each press counts
// once: a repeat of a held key (KeyRepeats) is taken and does nothing. Keys
// sent to another window, the answer prompt among them, are left alone, so
// the prompt keeps them from the window. An application-wide filter,
// installed by installWindowInput (input/windowinput.h).
class VoiceKeys : public QObject
{
    Q_OBJECT
public:
    explicit VoiceKeys(QWidget *window);

signals:
    void toggle();
    void sayAgain();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
};
