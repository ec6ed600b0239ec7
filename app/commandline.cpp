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
    // The source is a variable here, which the text extraction tool cannot follow; so callers mark
    // their literals with QT_TRANSLATE_NOOP, under this same context.
    return QCoreApplication::translate("CommandLine", source);
}

CommandLine fail(const QString &error)
{
    return {CommandLine::Action::Fail,
            //: A mistake on the command line, on the terminal: %1 is the program's name (zakon-kulona), %2 what
            //: is wrong (a sentence of the program's own or of Qt's).
            translated(QT_TRANSLATE_NOOP("CommandLine", "%1: %2\nПо команде «%1 --help» можно получить дополнительную информацию.\n"))
                .arg(name(), error)};
}

// A per cent of app/zoom.h, written in digits; -1 for anything else.
int zoomStep(const QString &value)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
    // toInt() alone would also take a sign: "+150" would give 150. The pattern turns it away, so
    // percent is -1 and the result is -1 whatever isStep() says.
    const int percent = digits.match(value).hasMatch() ? value.toInt() : -1;
    return zoom::isStep(percent) ? percent : -1;
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(translated(
        //: The description in --help and in the manual page's DESCRIPTION: lines of at most 80 characters,
        //: broken by hand.
        QT_TRANSLATE_NOOP("CommandLine",
                          "«Закон Кулона» — учебная программа для школьного урока физики: закон Кулона\n"
                          "и напряжённость электростатического поля точечных зарядов. В одном окне —\n"
                          "полосы прокрутки для зарядов q1, q2 и расстояния r между ними, рисунок\n"
                          "с векторами сил или напряжённостей, два теста по семь вопросов и краткие\n"
                          "справки. Программа не читает и не записывает файлы и не сохраняет настройки.")));

    // Qt's own helpers would also offer --help-all with Qt's generic options,
    // which this program does not take; hence plain options of its own.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  translated(QT_TRANSLATE_NOOP("CommandLine", "Показать эту справку и выйти.")));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     translated(QT_TRANSLATE_NOOP("CommandLine", "Показать версию программы и выйти.")));
    const QCommandLineOption zoomOption(
        QStringLiteral("zoom"),
        //: --zoom in --help. %1 and %2 are the smallest and largest zoom in per cent (100, 300), %3 the step
        //: between two (25); ПРОЦЕНТ is the value's name, as the text after this one gives it.
        translated(QT_TRANSLATE_NOOP("CommandLine",
                                     "Открыть окно в масштабе ПРОЦЕНТ: от %1 до %2 % с шагом %3, по умолчанию "
                                     "%1. В окне масштаб меняют Ctrl+Плюс, Ctrl+Минус и Ctrl+0."))
            .arg(zoom::Smallest)
            .arg(zoom::Largest)
            .arg(zoom::Step),
        //: The name of --zoom's value in --help ("--zoom <ПРОЦЕНТ>"), in capitals.
        translated(QT_TRANSLATE_NOOP("CommandLine", "ПРОЦЕНТ")));
    const QCommandLineOption languageOption(
        QStringLiteral("lang"),
        //: --lang in --help. %1 lists the codes of the languages the program speaks ("en, ru"); КОД is the
        //: value's name, as the text after this one gives it.
        translated(QT_TRANSLATE_NOOP("CommandLine",
                                     "Язык интерфейса КОД (%1); имеет приоритет над языком рабочего стола. "
                                     "Если перевода на язык рабочего стола нет, интерфейс на русском."))
            .arg(language::available().join(QLatin1String(", "))),
        //: The name of --lang's value in --help ("--lang <КОД>"), in capitals.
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

    if (!parser.parse(arguments)) {
        // The parser reads what it knows on past what it refuses: the error
        // is said in the language asked for, if the program speaks it.
        CommandLine refused = fail(parser.errorText());
        if (parser.isSet(languageOption))
            refused.language = language::fromOption(parser.value(languageOption));
        return refused;
    }
    // The language first: --help answers in it.
    CommandLine open;
    if (parser.isSet(languageOption)) {
        open.language = language::fromOption(parser.value(languageOption));
        if (open.language.isEmpty())
            //: %1 lists the codes of the languages the program speaks ("en, ru"), %2 is the code given.
            return fail(translated(QT_TRANSLATE_NOOP("CommandLine",
                                                     "--lang: неизвестный код языка «%2»; возможные коды: %1."))
                            .arg(language::available().join(QLatin1String(", ")), parser.value(languageOption)));
    }
    if (parser.isSet(help)) {
        // The usage line names the program, not the path it was started
        // by (the parser has none without an application object).
        const QString text = parser.helpText();
        open.action = CommandLine::Action::ShowHelp;
        //: The first line of --help: %1 is the program's name (zakon-kulona).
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
        //: %1 is the first argument that is no option.
        return fail(translated(QT_TRANSLATE_NOOP("CommandLine", "лишний аргумент «%1»."))
                        .arg(parser.positionalArguments().constFirst()));
    open.voice = parser.isSet(voiceOption);
    if (parser.isSet(zoomOption)) {
        open.zoomPercent = zoomStep(parser.value(zoomOption));
        if (open.zoomPercent < 0)
            //: %1 and %2 are the smallest and largest zoom in per cent (100, 300), %3 the step between two
            //: (25), %4 the value given.
            return fail(translated(QT_TRANSLATE_NOOP("CommandLine", "--zoom: недопустимый масштаб «%4»; возможны "
                                                                    "проценты от %1 до %2 с шагом %3 (100, 125, "
                                                                    "150…)."))
                            .arg(zoom::Smallest)
                            .arg(zoom::Largest)
                            .arg(zoom::Step)
                            .arg(parser.value(zoomOption)));
    }
    return open;
}

int exitCode(const CommandLine &commandLine)
{
    // Help and version were asked for, so they count as success.
    return commandLine.action == CommandLine::Action::Fail ? 1 : 0;
}
