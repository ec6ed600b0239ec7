#include "app/commandline.h"

#include "app/zoom.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>

#ifndef COULOMB_VERSION
#error "COULOMB_VERSION must be defined by the build"
#endif

namespace {

QString name()
{
    return QString::fromLatin1(ProgramName);
}

CommandLine fail(const QString &error)
{
    return {CommandLine::Action::Fail,
            QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(name(), error)};
}

// A per cent of app/zoom.h, written in digits; -1 for anything else.
int zoomStep(const QString &value)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
    const int percent = digits.match(value).hasMatch() ? value.toInt() : -1;
    return zoom::isStep(percent) ? percent : -1;
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Закон Кулона: a teaching program, in Russian, for a school physics lesson on\n"
        "Coulomb's law and the field strength of point charges. It opens one window\n"
        "with scroll bars for the charges q1 and q2 and the distance r, a picture of\n"
        "the force or field-strength vectors, two seven-question tests and short\n"
        "reference texts. It reads and writes no files and keeps no settings."));

    // Qt's own helpers would also offer --help-all with Qt's generic options,
    // which this program does not take; hence plain options of its own.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the program's version and exit."));
    const QCommandLineOption zoomOption(
        QStringLiteral("zoom"),
        QStringLiteral("Open the window at PERCENT per cent of its size, from %1 to %2 in steps of %3 "
                       "(%1 when not given); Ctrl+Plus, Ctrl+Minus and Ctrl+0 change it in the window.")
            .arg(zoom::Smallest)
            .arg(zoom::Largest)
            .arg(zoom::Step),
        QStringLiteral("PERCENT"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(zoomOption);

    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (parser.isSet(help)) {
        // The usage line names the program, not the path it was started
        // by (the parser has none without an application object).
        const QString text = parser.helpText();
        return {CommandLine::Action::ShowHelp,
                QStringLiteral("Usage: %1 [options]").arg(name()) + text.mid(text.indexOf(QLatin1Char('\n')))};
    }
    if (parser.isSet(version))
        return {CommandLine::Action::ShowVersion, QStringLiteral("%1 %2\n").arg(name(), QStringLiteral(COULOMB_VERSION))};
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    CommandLine open;
    if (parser.isSet(zoomOption)) {
        open.zoomPercent = zoomStep(parser.value(zoomOption));
        if (open.zoomPercent < 0)
            return fail(QStringLiteral("--zoom takes a per cent from %1 to %2 in steps of %3 (100, 125, 150, ...), "
                                       "not '%4'.")
                            .arg(zoom::Smallest)
                            .arg(zoom::Largest)
                            .arg(zoom::Step)
                            .arg(parser.value(zoomOption)));
    }
    return open;
}

int exitCode(const CommandLine &commandLine)
{
    return commandLine.action == CommandLine::Action::Fail ? 1 : 0;
}
