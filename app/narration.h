#pragma once

#include "app/voice.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

// The program's own voice, for a pupil who reads slowly and for a class at
// the projector: it says what the window tells screen readers as notices
// (every text told to the window's Announcement: the panel's texts, a scroll
// step's sentence once the bar rests), and what say() is given (the answer
// prompt's choices), each text cutting off the one before. Nothing on the
// screen changes with it, nor the timing of anything.
//
// Off at start; toggle() turns it on and off, saying its new state, and
// sayAgain() says the last text once more. The platform's voice is made when
// the voice is first turned on, so that a window that never speaks never
// loads a speech engine; while it is off, nothing is handed to it. When
// there is no voice to be had, or it fails, that is reported once
// (unavailable, and a notice for screen readers) and the voice stays off for
// the rest of the run. Nothing of it is remembered.
class Narration : public QObject
{
    Q_OBJECT
public:
    using MakeVoice = std::function<std::unique_ptr<Voice>(QString *why)>;

    // `make` may be empty: then there is no voice.
    Narration(QWidget *window, MakeVoice make);
    ~Narration() override;

    bool isOn() const { return m_on; }

    // F2: on, saying «Озвучивание включено», or off after «Озвучивание выключено».
    void toggle();
    // On without a word (--voice): the window's first notice is the first thing said.
    void turnOnQuietly();
    // F3: the last text said, or that would have been said, again; nothing while off.
    void sayAgain();
    // A text the window shows outside the notices: said while on, and kept
    // as the last text.
    void say(const QString &text);

signals:
    // Once a run, the first time the voice cannot be had or fails; `why` in
    // English, for the terminal.
    void unavailable(const QString &why);

private:
    bool turnOn();
    void heard(const QString &text);
    void fail(const QString &why);
    void tellState(const QString &text);

    QWidget *m_window;
    MakeVoice m_make;
    std::unique_ptr<Voice> m_voice;
    bool m_on = false;
    bool m_failed = false;
    bool m_tellingState = false;
    QString m_last;
};
