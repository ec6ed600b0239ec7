#include "app/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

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
    parser.addOption(help);
    parser.addOption(version);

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
    return {};
}

int exitCode(const CommandLine &commandLine)
{
    return commandLine.action == CommandLine::Action::Fail ? 1 : 0;
}
