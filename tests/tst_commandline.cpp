#include "app/commandline.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

Q_DECLARE_METATYPE(CommandLine::Action)

// The program's command line: its options, and a clear failure for
// anything else, first as parsed and then through the real program, which
// must answer without a display.
class tst_CommandLine : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void zoom_data();
    void zoom();
    void helpOffersOnlyTheProgramsOptions();
    void program_data();
    void program();
};

namespace {

const QString Version = QStringLiteral("zakon-kulona " COULOMB_VERSION "\n");

} // namespace

void tst_CommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("messagePart");
    using A = CommandLine::Action;
    const QString usage = QStringLiteral("Usage: zakon-kulona [options]");
    QTest::newRow("no arguments opens the window") << QStringList{} << A::OpenWindow << "";
    QTest::newRow("--help") << QStringList{"--help"} << A::ShowHelp << usage;
    QTest::newRow("-h") << QStringList{"-h"} << A::ShowHelp << usage;
    QTest::newRow("help wins over version") << QStringList{"--version", "--help"} << A::ShowHelp << usage;
    QTest::newRow("--version") << QStringList{"--version"} << A::ShowVersion << Version;
    QTest::newRow("-v") << QStringList{"-v"} << A::ShowVersion << Version;
    QTest::newRow("unknown option")
        << QStringList{"--bogus"} << A::Fail
        << "zakon-kulona: Unknown option 'bogus'.\nTry 'zakon-kulona --help' for more information.\n";
    QTest::newRow("unknown option beside --help") << QStringList{"--help", "--bogus"} << A::Fail << "'bogus'";
    QTest::newRow("Qt's generic options are not taken")
        << QStringList{"-platform", "offscreen"} << A::Fail << "Unknown option 'platform'.";
    QTest::newRow("--help-all is not taken") << QStringList{"--help-all"} << A::Fail << "'help-all'";
    QTest::newRow("a value given to --version") << QStringList{"--version=2"} << A::Fail << "version";
    QTest::newRow("positional argument")
        << QStringList{"notes.txt"} << A::Fail << "zakon-kulona: unexpected argument 'notes.txt'.\n";
    const QString steps = QStringLiteral("--zoom takes a per cent from 100 to 300 in steps of 25");
    QTest::newRow("--zoom 200") << QStringList{"--zoom", "200"} << A::OpenWindow << "";
    QTest::newRow("--zoom between the steps") << QStringList{"--zoom", "130"} << A::Fail << steps + " (100, 125, 150, ...), not '130'";
    QTest::newRow("--zoom below 100") << QStringList{"--zoom", "75"} << A::Fail << "not '75'";
    QTest::newRow("--zoom above 300") << QStringList{"--zoom", "325"} << A::Fail << "not '325'";
    QTest::newRow("--zoom with a per cent sign") << QStringList{"--zoom", "200%"} << A::Fail << "not '200%'";
    QTest::newRow("--zoom with a sign") << QStringList{"--zoom", "+200"} << A::Fail << "not '+200'";
    QTest::newRow("--zoom of a word") << QStringList{"--zoom", "big"} << A::Fail << "not 'big'";
    QTest::newRow("--zoom empty") << QStringList{"--zoom="} << A::Fail << "not ''";
    QTest::newRow("--zoom without a value") << QStringList{"--zoom"} << A::Fail << "Missing value after '--zoom'";
}

void tst_CommandLine::zoom_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("percent");
    QTest::newRow("none: 100 %") << QStringList{} << 100;
    QTest::newRow("--zoom 200") << QStringList{"--zoom", "200"} << 200;
    QTest::newRow("--zoom=150") << QStringList{"--zoom=150"} << 150;
    QTest::newRow("-zoom 125") << QStringList{"-zoom", "125"} << 125;
    QTest::newRow("the smallest") << QStringList{"--zoom", "100"} << 100;
    QTest::newRow("the largest") << QStringList{"--zoom", "300"} << 300;
}

void tst_CommandLine::zoom()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, percent);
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
    QCOMPARE(exitCode(parsed), action == CommandLine::Action::Fail ? 1 : 0);
    if (action == CommandLine::Action::ShowVersion)
        QCOMPARE(parsed.message, messagePart);
    else
        QVERIFY2(parsed.message.contains(messagePart), qPrintable(parsed.message));
    QVERIFY(parsed.message.isEmpty() || parsed.message.endsWith(QLatin1Char('\n')));
}

void tst_CommandLine::helpOffersOnlyTheProgramsOptions()
{
    const QString help = parseCommandLine({QStringLiteral("zakon-kulona"), QStringLiteral("--help")}).message;
    QVERIFY2(help.contains(QLatin1String("-h, --help")) && help.contains(QLatin1String("-v, --version")),
             qPrintable(help));
    QVERIFY2(help.contains(QLatin1String("--zoom <PERCENT>")), qPrintable(help));
    QVERIFY2(!help.contains(QLatin1String("help-all")), qPrintable(help));
    QVERIFY2(help.contains(QStringLiteral("Закон Кулона")), qPrintable(help));
}

void tst_CommandLine::program_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("outStart");
    QTest::addColumn<QString>("errStart");
    QTest::addColumn<QString>("outHas");
    QTest::newRow("--version on stdout") << QStringList{"--version"} << 0 << Version << "" << "";
    // In UTF-8 to a pipe, on Windows too (not the ANSI code page, which has
    // no Cyrillic in the West), with its own line ends.
    QTest::newRow("--help on stdout, Cyrillic in UTF-8")
        << QStringList{"--help"} << 0 << "Usage: zakon-kulona [options]\n" << ""
        << QStringLiteral("\nЗакон Кулона: a teaching program, in Russian,");
    QTest::newRow("unknown option on stderr, exit 1")
        << QStringList{"--bogus"} << 1 << "" << "zakon-kulona: Unknown option 'bogus'.\n" << "";
    QTest::newRow("a bad zoom on stderr, exit 1")
        << QStringList{"--zoom", "130"} << 1 << "" << "zakon-kulona: --zoom takes a per cent from 100 to 300" << "";
}

void tst_CommandLine::program()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, outStart);
    QFETCH(QString, errStart);
    QFETCH(QString, outHas);

    // No display of any kind: a program that made its window before reading
    // the command line would abort here (or, offscreen, not end).
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(COULOMB_PROGRAM)), arguments);
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    if (!program.waitForFinished(10000)) {
        program.kill();
        program.waitForFinished();
        QFAIL("the program did not end");
    }
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    QVERIFY2(outStart.isEmpty() ? out.isEmpty() : out.startsWith(outStart), qPrintable(out));
    QVERIFY2(errStart.isEmpty() ? err.isEmpty() : err.startsWith(errStart), qPrintable(err));
    QVERIFY2(out.contains(outHas), qPrintable(out));
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
