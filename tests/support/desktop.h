#pragma once

#include "app/platform.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Stand-ins for the desktop that the window asks for prompts, beeps and its end.
namespace testsupport {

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
        return p;
    }
};

} // namespace testsupport
