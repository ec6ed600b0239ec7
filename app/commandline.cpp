#include "app/commandline.h"

#include "app/language.h"
#include "app/zoom.h"

#include <QCommandLineOption>
#include <QCoreApplication>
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

QString translated(const char *source)
{
    return QCoreApplication::translate("CommandLine", source);
}

CommandLine fail(const QString &error)
{
    return {CommandLine::Action::Fail,
            translated(QT_TRANSLATE_NOOP("CommandLine", "%1: %2\nПодробнее: '%1 --help'.\n")).arg(name(), error)};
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
    parser.setApplicationDescription(translated(QT_TRANSLATE_NOOP(
        "CommandLine",
        "Закон Кулона: учебная программа для школьного урока физики о законе Кулона\n"
        "и напряжённости поля точечных зарядов. Она открывает одно окно с полосами\n"
        "прокрутки для зарядов q1 и q2 и расстояния r, рисунком векторов сил или\n"
        "напряжённостей, двумя тестами по семь вопросов и краткими справками.\n"
        "Программа не читает и не пишет файлов и не хранит настроек.")));

    // Qt's own helpers would also offer --help-all with Qt's generic options,
    // which this program does not take; hence plain options of its own.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  translated(QT_TRANSLATE_NOOP("CommandLine", "Показать эту справку и выйти.")));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     translated(QT_TRANSLATE_NOOP("CommandLine", "Показать версию программы и выйти.")));
    const QCommandLineOption zoomOption(
        QStringLiteral("zoom"),
        translated(QT_TRANSLATE_NOOP("CommandLine",
                             "Открыть окно в ПРОЦЕНТ процентов его размера, от %1 до %2 с шагом %3 "
                             "(без параметра %1); в окне его меняют Ctrl+Плюс, Ctrl+Минус и Ctrl+0."))
            .arg(zoom::Smallest)
            .arg(zoom::Largest)
            .arg(zoom::Step),
        translated(QT_TRANSLATE_NOOP("CommandLine", "ПРОЦЕНТ")));
    const QCommandLineOption languageOption(
        QStringLiteral("lang"),
        translated(QT_TRANSLATE_NOOP("CommandLine",
                             "Язык окна и справки КОД (%1) вместо языка рабочего стола; если для языка "
                             "рабочего стола нет перевода, программа говорит по-русски."))
            .arg(language::available().join(QLatin1String(", "))),
        translated(QT_TRANSLATE_NOOP("CommandLine", "КОД")));
    const QCommandLineOption voiceOption(
        QStringLiteral("voice"),
        translated(QT_TRANSLATE_NOOP("CommandLine",
                                     "Сразу включить озвучивание: программа читает вслух то, что показывает; в окне "
                                     "его включает и выключает F2, а F3 повторяет последний текст. Если работает "
                                     "программа экранного доступа, озвучивание включает только F2.")));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(zoomOption);
    parser.addOption(languageOption);
    parser.addOption(voiceOption);

    if (!parser.parse(arguments))
        return fail(parser.errorText());
    // The language first: --help answers in it.
    CommandLine open;
    if (parser.isSet(languageOption)) {
        open.language = language::fromOption(parser.value(languageOption));
        if (open.language.isEmpty())
            return fail(translated(QT_TRANSLATE_NOOP("CommandLine", "--lang принимает один из кодов %1, а не '%2'."))
                            .arg(language::available().join(QLatin1String(", ")), parser.value(languageOption)));
    }
    if (parser.isSet(help)) {
        // The usage line names the program, not the path it was started
        // by (the parser has none without an application object).
        const QString text = parser.helpText();
        open.action = CommandLine::Action::ShowHelp;
        open.message = translated(QT_TRANSLATE_NOOP("CommandLine", "Использование: %1 [параметры]")).arg(name())
                       + text.mid(text.indexOf(QLatin1Char('\n')));
        return open;
    }
    if (parser.isSet(version)) {
        open.action = CommandLine::Action::ShowVersion;
        open.message = QStringLiteral("%1 %2\n").arg(name(), QStringLiteral(COULOMB_VERSION));
        return open;
    }
    if (!parser.positionalArguments().isEmpty())
        return fail(translated(QT_TRANSLATE_NOOP("CommandLine", "лишний аргумент '%1'."))
                        .arg(parser.positionalArguments().constFirst()));
    open.voice = parser.isSet(voiceOption);
    if (parser.isSet(zoomOption)) {
        open.zoomPercent = zoomStep(parser.value(zoomOption));
        if (open.zoomPercent < 0)
            return fail(translated(QT_TRANSLATE_NOOP("CommandLine", "--zoom принимает процент от %1 до %2 с шагом %3 "
                                                            "(100, 125, 150, ...), а не '%4'."))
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
