/*
 * Tests the command line at two levels. The parser, the help text and the choice of language are
 * called in this process and their results compared; then the built program is started as a child
 * with a controlled environment, and its exit code and both output streams are compared. The
 * language installed here is state shared by the tests in this process, so a test that changes it
 * has to put English back; the child chooses its own.
 */
#include "app/commandline.h"
#include "app/language.h"

#include <QDir>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTranslator>
#include <QtTest>

#include <algorithm>

// Lets the enum travel through a QVariant, as a QtTest data column requires; the macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(CommandLine::Action)

// The program's command line: its options, and a clear failure for
// anything else, first as parsed and then through the real program, which
// must answer without a display, in the language asked for.
class tst_CommandLine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void parse_data();
    void parse();
    void zoom_data();
    void zoom();
    void helpOffersOnlyTheProgramsOptions();
    void helpInEachLanguage_data();
    void helpInEachLanguage();
    void chooseLanguage_data();
    void chooseLanguage();
    void program_data();
    void program();
};

namespace {

// The whole output of --version with its line end, used both for the parsed message and for what
// the program prints.
const QString Version = QStringLiteral("zakon-kulona " COULOMB_VERSION "\n");

} // namespace

// QtTest runs this once before the first test function, so the English messages hold for all that
// follow.
void tst_CommandLine::initTestCase()
{
    // The messages below are the English ones; Russian is the program's own.
    language::install(QStringLiteral("en"));
}

void tst_CommandLine::parse_data()
{
    // parse() compares messagePart with the whole message for --version and looks for it anywhere
    // in the message for the other actions.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("messagePart");
    using A = CommandLine::Action;
    const QString usage = QStringLiteral("Usage: zakon-kulona [options]");
    QTest::newRow("no arguments opens the window") << QStringList{} << A::OpenWindow << "";
    QTest::newRow("--help") << QStringList{"--help"} << A::ShowHelp << usage;
    QTest::newRow("-h") << QStringList{"-h"} << A::ShowHelp << usage;
    // Given second, --help still decides, so the order of the two does not matter.
    QTest::newRow("help wins over version") << QStringList{"--version", "--help"} << A::ShowHelp << usage;
    QTest::newRow("--version") << QStringList{"--version"} << A::ShowVersion << Version;
    QTest::newRow("-v") << QStringList{"-v"} << A::ShowVersion << Version;
    QTest::newRow("unknown option")
        << QStringList{"--bogus"} << A::Fail
        << "zakon-kulona: Unknown option 'bogus'.\nTry 'zakon-kulona --help' for more information.\n";
    // An error outweighs even --help: the user gets the message and exit code 1 instead of the
    // help.
    QTest::newRow("unknown option beside --help") << QStringList{"--help", "--bogus"} << A::Fail << "'bogus'";
    // QGuiApplication would take -platform for itself. The message names the whole word, so one
    // dash before a long name is not read as a row of one-letter options.
    QTest::newRow("Qt's generic options are not taken")
        << QStringList{"-platform", "offscreen"} << A::Fail << "Unknown option 'platform'.";
    // QCommandLineParser's own addHelpOption() brings --help-all along, so this row and the help
    // test below guard against its coming back.
    QTest::newRow("--help-all is not taken") << QStringList{"--help-all"} << A::Fail << "'help-all'";
    QTest::newRow("a value given to --version") << QStringList{"--version=2"} << A::Fail << "version";
    QTest::newRow("positional argument")
        << QStringList{"notes.txt"} << A::Fail << "zakon-kulona: unexpected argument 'notes.txt'.\n";
    const QString steps = QStringLiteral("--zoom takes a per cent from 100 to 300 in steps of 25");
    QTest::newRow("--zoom 200") << QStringList{"--zoom", "200"} << A::OpenWindow << "";
    // 130 lies inside the range but between the steps 125 and 150. 75 and 325 below are whole
    // multiples of 25, so there it is the limits that must refuse them.
    QTest::newRow("--zoom between the steps") << QStringList{"--zoom", "130"} << A::Fail << steps + " (100, 125, 150, ...), not '130'";
    QTest::newRow("--zoom below 100") << QStringList{"--zoom", "75"} << A::Fail << "not '75'";
    QTest::newRow("--zoom above 300") << QStringList{"--zoom", "325"} << A::Fail << "not '325'";
    QTest::newRow("--zoom with a per cent sign") << QStringList{"--zoom", "200%"} << A::Fail << "not '200%'";
    // It reads as a number and as a valid step without its sign, yet only the plain digits are
    // accepted.
    QTest::newRow("--zoom with a sign") << QStringList{"--zoom", "+200"} << A::Fail << "not '+200'";
    QTest::newRow("--zoom of a word") << QStringList{"--zoom", "big"} << A::Fail << "not 'big'";
    // An empty value is a value given and refused, with the program's own message; a missing one,
    // in the next row, is reported by a different message.
    QTest::newRow("--zoom empty") << QStringList{"--zoom="} << A::Fail << "not ''";
    QTest::newRow("--zoom without a value") << QStringList{"--zoom"} << A::Fail << "Missing value after '--zoom'";
    QTest::newRow("--lang en") << QStringList{"--lang", "en"} << A::OpenWindow << "";
    QTest::newRow("--lang with --help") << QStringList{"--lang", "ru", "--help"} << A::ShowHelp << usage;
    // "zz" is no language at all, so that none being translated meets it.
    QTest::newRow("--lang of a language without a translation")
        << QStringList{"--lang", "zz"} << A::Fail
        << "zakon-kulona: --lang takes one of the codes " + language::available().join(QLatin1String(", "))
               + ", not 'zz'.\n";
    QTest::newRow("--lang empty") << QStringList{"--lang="} << A::Fail << "not ''";
    QTest::newRow("--lang without a value") << QStringList{"--lang"} << A::Fail << "Missing value after '--lang'";
}

void tst_CommandLine::zoom_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("percent");
    QTest::newRow("none: 100 %") << QStringList{} << 100;
    QTest::newRow("--zoom 200") << QStringList{"--zoom", "200"} << 200;
    QTest::newRow("--zoom=150") << QStringList{"--zoom=150"} << 150;
    // A single dash is as good as two for a long option.
    QTest::newRow("-zoom 125") << QStringList{"-zoom", "125"} << 125;
    QTest::newRow("the smallest") << QStringList{"--zoom", "100"} << 100;
    QTest::newRow("the largest") << QStringList{"--zoom", "300"} << 300;
}

void tst_CommandLine::zoom()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, percent);
    // The first entry is the program's path, as in argv, and not an argument. The error messages
    // expected in parse() begin with the bare name whatever the path.
    const CommandLine parsed = parseCommandLine(QStringList{QStringLiteral("/usr/bin/zakon-kulona")} + arguments);
    QCOMPARE(parsed.action, CommandLine::Action::OpenWindow);
    QCOMPARE(parsed.zoomPercent, percent);
}

void tst_CommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, messagePart);

    const CommandLine parsed = parseCommandLine(QStringList{QStringLiteral("/usr/bin/zakon-kulona")} + arguments);
    QCOMPARE(parsed.action, action);
    // Only a refused command line gives 1; help and version count as success.
    QCOMPARE(exitCode(parsed), action == CommandLine::Action::Fail ? 1 : 0);
    if (action == CommandLine::Action::ShowVersion)
        QCOMPARE(parsed.message, messagePart);
    else
        QVERIFY2(parsed.message.contains(messagePart), qPrintable(parsed.message));
    // Messages are printed as they are, so one that is not empty must bring its own line end.
    QVERIFY(parsed.message.isEmpty() || parsed.message.endsWith(QLatin1Char('\n')));
}

void tst_CommandLine::helpOffersOnlyTheProgramsOptions()
{
    const QString help = parseCommandLine({QStringLiteral("zakon-kulona"), QStringLiteral("--help")}).message;
    QVERIFY2(help.contains(QLatin1String("-h, --help")) && help.contains(QLatin1String("-v, --version")),
             qPrintable(help));
    QVERIFY2(help.contains(QLatin1String("--zoom <PERCENT>")), qPrintable(help));
    QVERIFY2(!help.contains(QLatin1String("help-all")), qPrintable(help));
    // The Russian title belongs to the English help too, which the child process test uses to
    // check the encoding of the output.
    QVERIFY2(help.contains(QStringLiteral("Закон Кулона")), qPrintable(help));
}

// In Russian, the program's own language, and in English: the usage line,
// the description and the options, whole.
void tst_CommandLine::helpInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    // The first entry must equal the first line of the help; each of the others is only the start
    // of some line, so its rest may vary.
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("ru") << "ru"
                        << QStringList{"Использование: zakon-kulona [параметры]",
                                       "«Закон Кулона» — учебная программа для школьного урока физики: закон Кулона",
                                       "Параметры:", "  -h, --help        Показать эту справку и выйти.",
                                       "  --zoom <ПРОЦЕНТ>  Открыть окно в масштабе ПРОЦЕНТ: от 100 до 300 % с шагом",
                                       "  --lang <КОД>      Язык интерфейса КОД ("};
    QTest::newRow("en") << "en"
                        << QStringList{"Usage: zakon-kulona [options]",
                                       "Закон Кулона (Coulomb's law): a teaching program for a school physics lesson",
                                       "Options:", "  -h, --help        Show this help and exit.",
                                       "  --zoom <PERCENT>  Open the window at PERCENT per cent of its size, from 100",
                                       "  --lang <CODE>     Speak the language CODE ("};
}

void tst_CommandLine::helpInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, lines);
    language::install(language);
    const QStringList help =
        parseCommandLine({QStringLiteral("zakon-kulona"), QStringLiteral("--help")}).message.split(QLatin1Char('\n'));
    // English comes back before anything is compared, because a failing QCOMPARE leaves the
    // function at once and would hand the other language on to the tests after it.
    language::install(QStringLiteral("en"));
    QCOMPARE(help.constFirst(), lines.constFirst());
#ifdef Q_OS_WIN
    // Qt's own headings ("Options:") come from Qt's translations, which the
    // Windows program carries in its folder but Qt's build for these tests
    // does not.
    if (!QTranslator().load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        lines.removeAll(QStringLiteral("Параметры:"));
#endif
    // Each line as it starts (the list of languages in --lang's may be longer).
    for (const QString &line : lines)
        QVERIFY2(std::any_of(help.begin(), help.end(), [&line](const QString &l) { return l.startsWith(line); }),
                 qPrintable(line + QLatin1String("\n---\n") + help.join(QLatin1Char('\n'))));
}

// The desktop's list of languages, as QLocale::uiLanguages() gives it.
void tst_CommandLine::chooseLanguage_data()
{
    // The list is in order of preference: the first entry with a translation decides, a region or
    // an encoding after the code is no obstacle, and Russian is the answer when nothing fits.
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QString>("language");
    QTest::newRow("English with a region") << QStringList{"en-US", "en"} << "en";
    QTest::newRow("as in an environment variable") << QStringList{"en_GB.UTF-8"} << "en";
    QTest::newRow("Russian") << QStringList{"ru-RU", "ru"} << "ru";
    QTest::newRow("Russian before English") << QStringList{"ru", "en"} << "ru";
    // Both forms of "zz" are passed over, and the search goes on to "en" instead of falling back
    // to Russian.
    QTest::newRow("the first one translated") << QStringList{"zz-ZZ", "zz", "en"} << "en";
    QTest::newRow("no translation: Russian") << QStringList{"zz-ZZ", "zz"} << "ru";
    QTest::newRow("C: Russian") << QStringList{"C"} << "ru";
    QTest::newRow("POSIX: Russian") << QStringList{"POSIX"} << "ru";
    QTest::newRow("nothing: Russian") << QStringList{} << "ru";
}

void tst_CommandLine::chooseLanguage()
{
    QFETCH(QStringList, wanted);
    QFETCH(QString, language);
    QCOMPARE(language::choose(wanted), language);
}

void tst_CommandLine::program_data()
{
    // Each environment entry is a NAME=value pair set for the child. An empty outStart or errStart
    // demands that the stream stay silent, while an empty outHas asks for nothing.
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("outStart");
    QTest::addColumn<QString>("errStart");
    QTest::addColumn<QString>("outHas");
    const QStringList english{"LANG=en_US.UTF-8"};
    const QString usage = QStringLiteral("Usage: zakon-kulona [options]\n");
    const QString russianUsage = QStringLiteral("Использование: zakon-kulona [параметры]\n");
    // Each in English, asked for by --lang, which holds on every desktop.
    const QStringList en{"--lang", "en"};
    // No --lang is needed, since the version line is the same in the languages tested.
    QTest::newRow("--version on stdout") << english << QStringList{"--version"} << 0 << Version << "" << "";
    QTest::newRow("--help on stdout") << english << en + QStringList{"--help"} << 0 << usage << "" << "";
    QTest::newRow("unknown option on stderr, exit 1")
        << english << en + QStringList{"--bogus"} << 1 << "" << "zakon-kulona: Unknown option 'bogus'.\n" << "";
    QTest::newRow("a bad zoom on stderr, exit 1")
        << english << en + QStringList{"--zoom", "130"} << 1 << ""
        << "zakon-kulona: --zoom takes a per cent from 100 to 300" << "";
    // In UTF-8 to a pipe, on Windows too (not the ANSI code page, which has
    // no Cyrillic in the West), with its own line ends.
    QTest::newRow("--help on stdout, Cyrillic in UTF-8")
        << english << en + QStringList{"--help"} << 0 << usage << ""
        << QStringLiteral("\nЗакон Кулона (Coulomb's law): a teaching program");
    QTest::newRow("--lang ru on an English desktop")
        << english << QStringList{"--lang", "ru", "--help"} << 0 << russianUsage << "" << "";
    // The option outweighs the environment, and it works even when it comes after --help.
    QTest::newRow("--lang en on a Russian desktop")
        << QStringList{"LANG=ru_RU.UTF-8"} << QStringList{"--help", "--lang=en"} << 0 << usage << "" << "";
    // Qt's own error, for an option it refused before --lang was read.
    QTest::newRow("an unknown option after --lang en on a Russian desktop")
        << QStringList{"LANG=ru_RU.UTF-8"} << QStringList{"--lang", "en", "-platform", "minimal"} << 1 << ""
        << "zakon-kulona: Unknown option 'platform'.\nTry 'zakon-kulona --help' for more information.\n" << "";
#ifndef Q_OS_WIN
    // The language of the desktop, which on Linux is the environment's:
    // Russian by default and where the program does not speak the desktop's,
    // the desktop's where it does.
    QTest::newRow("no language set: Russian") << QStringList{} << QStringList{"--help"} << 0 << russianUsage << "" << "";
    QTest::newRow("C.UTF-8: Russian") << QStringList{"LANG=C.UTF-8"} << QStringList{"--help"} << 0 << russianUsage << ""
                                      << "";
    QTest::newRow("a Russian desktop") << QStringList{"LANG=ru_RU.UTF-8"} << QStringList{"--help"} << 0 << russianUsage
                                       << "" << "";
    if (!language::available().contains(QLatin1String("de"))) // unless German is being tried
        QTest::newRow("a German desktop: Russian")
            << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"--help"} << 0 << russianUsage << "" << "";
    QTest::newRow("an English desktop") << english << QStringList{"--help"} << 0 << usage << "" << "";
    // The variables outrank one another as in gettext: LANGUAGE goes before LANG, and so does
    // LC_MESSAGES in the next row. In both, LANG says Russian and the help must still be English.
    QTest::newRow("LANGUAGE before LANG")
        << QStringList{"LANG=ru_RU.UTF-8", "LANGUAGE=en"} << QStringList{"--help"} << 0 << usage << "" << "";
    QTest::newRow("LC_MESSAGES before LANG")
        << QStringList{"LANG=ru_RU.UTF-8", "LC_MESSAGES=en_GB.UTF-8"} << QStringList{"--help"} << 0 << usage << ""
        << "";
    QTest::newRow("Qt's own message in Russian too")
        << QStringList{} << QStringList{"--bogus"} << 1 << ""
        << "zakon-kulona: Неизвестный параметр «bogus».\nПо команде «zakon-kulona --help» можно получить "
           "дополнительную информацию.\n"
        << "";
    // Qt's own Russian is Debian's (qt6-translations-l10n); the Windows
    // tests run where the shipped folder's copy is not.
    QTest::newRow("Qt's own message in the Russian that --lang asks for")
        << english << QStringList{"--bogus", "--lang=ru"} << 1 << ""
        << "zakon-kulona: Неизвестный параметр «bogus».\n" << "";
    // "xx" cannot be installed, so the complaint about it has to come in the language found
    // without it, here English.
    QTest::newRow("a bad --lang in the desktop's language")
        << english << QStringList{"--lang", "xx"} << 1 << ""
        << "zakon-kulona: --lang takes one of the codes " + language::available().join(QLatin1String(", "))
        << "";
#endif
}

void tst_CommandLine::program()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, outStart);
    QFETCH(QString, errStart);
    QFETCH(QString, outHas);

    // No display of any kind: a program that made its window before reading
    // the command line would abort here (or, offscreen, not end).
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The rest of the tester's environment is inherited. The language variables must be removed
    // before the row's own are set, or a row with none would speak the language of whoever runs
    // the tests.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    // Split at the first equals sign only, so a value may contain more of them: "LANG=en_US.UTF-8"
    // gives LANG and en_US.UTF-8.
    for (const QString &setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    QProcess program;
    program.setProcessEnvironment(env);
    // Looked up from the directory of the test's executable, so the current directory has no
    // influence. The environment has to be set before the start to reach the child.
    program.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(COULOMB_PROGRAM)), arguments);
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    // Ten seconds bound a child that opened a window and waits for events. After kill() it is
    // waited for, so that the QProcess is not destroyed with its child still running.
    if (!program.waitForFinished(10000)) {
        program.kill();
        program.waitForFinished();
        QFAIL("the program did not end");
    }
    // The bytes are decoded as UTF-8 and nothing else is evened out: Cyrillic in another encoding
    // would not match, nor would "\r\n" where a row expects "\n".
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    // Asked before the exit code, which means something only if the program ended by itself and
    // did not crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    // The empty case is separate because every text starts with an empty one: without it, stray
    // output on the wrong stream would go unnoticed.
    QVERIFY2(outStart.isEmpty() ? out.isEmpty() : out.startsWith(outStart), qPrintable(out));
    QVERIFY2(errStart.isEmpty() ? err.isEmpty() : err.startsWith(errStart), qPrintable(err));
    QVERIFY2(out.contains(outHas), qPrintable(out));
}

// No window is made in this process, so a QCoreApplication is enough; program() needs it for
// applicationDirPath().
QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
