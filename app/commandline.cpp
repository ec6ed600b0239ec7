#include "app/commandline.h"

#include "app/zoom.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>

namespace {

QString name()
{
    return QString::fromLatin1(ProgramName);
}

CommandLine fail(const QString &error)
{
    CommandLine c;
    c.action = CommandLine::Action::Fail;
    c.message = QStringLiteral("%1: %2\n").arg(name(), error);
    return c;
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption zoomOption(
        QStringLiteral("zoom"),
        QStringLiteral("Open the window at PERCENT per cent of its size, from %1 to %2 in steps of %3 "
                       "(%1 when not given); Ctrl+Plus, Ctrl+Minus and Ctrl+0 change it in the window.")
            .arg(zoom::Smallest)
            .arg(zoom::Largest)
            .arg(zoom::Step),
        QStringLiteral("PERCENT"));
    parser.addOption(zoomOption);

    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));

    CommandLine c;
    if (parser.isSet(zoomOption)) {
        const QString value = parser.value(zoomOption);
        static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
        const int percent = digits.match(value).hasMatch() ? value.toInt() : -1;
        if (!zoom::isStep(percent))
            return fail(QStringLiteral("--zoom takes a per cent from %1 to %2 in steps of %3 (100, 125, 150, ...), "
                                       "not '%4'.")
                            .arg(zoom::Smallest)
                            .arg(zoom::Largest)
                            .arg(zoom::Step)
                            .arg(value));
        c.zoomPercent = percent;
    }
    return c;
}

int exitCode(const CommandLine &commandLine)
{
    return commandLine.action == CommandLine::Action::Fail ? 1 : 0;
}
