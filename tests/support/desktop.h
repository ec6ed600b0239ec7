#pragma once

#include "app/platform.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Stand-ins for the desktop that the window asks for prompts, beeps and its end.
namespace testsupport {

// A voice that writes down what it is given, into `said`, and fails each
// text while `fails` says so.
class RecordingVoice : public Voice
{
public:
    RecordingVoice(QStringList &said, const bool &fails)
        : m_said(said)
        , m_fails(fails)
    {
    }

    void say(const QString &text) override
    {
        m_said << text;
        if (m_fails && failed)
            failed(QStringLiteral("the test's voice fails"));
    }

private:
    QStringList &m_said;
    const bool &m_fails;
};

// A desktop whose prompt is always cancelled and which never beeps or ends.
inline Platform inertPlatform()
{
    Platform p;
    p.askText = [](QWidget *, const QString &, const PromptPlace &) { return QString(); };
    p.beep = [] {};
    p.endProgram = [] {};
    return p;
}

// Stands in for the desktop: records what the window asked of it, in order,
// and types the queued answers into the prompts.
struct ScriptedDesktop
{
    QStringList log;                 // "prompt", "beep", "end"
    QStringList prompts;
    QList<PromptPlace> places;       // where each prompt was to open
    QStringList answers;             // typed into the prompts in turn
    QString answerWhenNoneLeft;      // "" is a cancel
    std::function<void()> whilePrompting;

    // The program's own voice: what it was given to say, in order, and how
    // many voices the window asked for; none to be had while `noVoice`
    // holds the reason, and each text failing while `voiceFails`. A screen
    // reader runs while `screenReader`.
    QStringList said;
    int voicesMade = 0;
    QString noVoice;
    bool voiceFails = false;
    bool screenReader = false;

    Platform platform()
    {
        Platform p;
        p.askText = [this](QWidget *, const QString &prompt, const PromptPlace &place) {
            log << QStringLiteral("prompt");
            prompts << prompt;
            places << place;
            if (whilePrompting)
                whilePrompting();
            return answers.isEmpty() ? answerWhenNoneLeft : answers.takeFirst();
        };
        p.beep = [this] { log << QStringLiteral("beep"); };
        p.endProgram = [this] { log << QStringLiteral("end"); };
        p.makeVoice = [this](QString *why) -> std::unique_ptr<Voice> {
            ++voicesMade;
            if (!noVoice.isEmpty()) {
                *why = noVoice;
                return nullptr;
            }
            return std::make_unique<RecordingVoice>(said, voiceFails);
        };
        p.screenReaderRunning = [this] { return screenReader; };
        return p;
    }
};

} // namespace testsupport
