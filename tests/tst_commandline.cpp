#include "app/commandline.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

// The command line: the zoom to open at, and a clear error with exit code 1
// for anything else.
class tst_CommandLine : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void theProgramStopsOnABadZoom();
};

void tst_CommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the program's path
    QTest::addColumn<int>("zoom");              // 0: fails
    QTest::addColumn<QString>("error");         // part of the message

    QTest::newRow("nothing: 100 %") << QStringList{} << 100 << "";
    QTest::newRow("--zoom 200") << QStringList{"--zoom", "200"} << 200 << "";
    QTest::newRow("--zoom=150") << QStringList{"--zoom=150"} << 150 << "";
    QTest::newRow("the largest") << QStringList{"--zoom", "300"} << 300 << "";
    QTest::newRow("the smallest") << QStringList{"--zoom", "100"} << 100 << "";
    QTest::newRow("one dash") << QStringList{"-zoom", "125"} << 125 << "";
    QTest::newRow("between the steps") << QStringList{"--zoom", "130"} << 0 << "not '130'";
    QTest::newRow("below 100") << QStringList{"--zoom", "75"} << 0 << "from 100 to 300 in steps of 25";
    QTest::newRow("above 300") << QStringList{"--zoom", "325"} << 0 << "not '325'";
    QTest::newRow("a per cent sign") << QStringList{"--zoom", "200%"} << 0 << "not '200%'";
    QTest::newRow("a word") << QStringList{"--zoom", "big"} << 0 << "not 'big'";
    QTest::newRow("a sign") << QStringList{"--zoom", "+200"} << 0 << "not '+200'";
    QTest::newRow("empty") << QStringList{"--zoom="} << 0 << "not ''";
    QTest::newRow("no value") << QStringList{"--zoom"} << 0 << "Missing value after '--zoom'";
    QTest::newRow("an unknown option") << QStringList{"--size", "2"} << 0 << "Unknown option 'size'";
    QTest::newRow("a stray argument") << QStringList{"200"} << 0 << "unexpected argument '200'";
}

void tst_CommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, zoom);
    QFETCH(QString, error);
    const CommandLine c = parseCommandLine(QStringList{QStringLiteral("/usr/bin/zakon-kulona")} + arguments);
    if (zoom != 0) {
        QCOMPARE(c.action, CommandLine::Action::OpenWindow);
        QCOMPARE(c.zoomPercent, zoom);
        QVERIFY(c.message.isEmpty());
        QCOMPARE(exitCode(c), 0);
    } else {
        QCOMPARE(c.action, CommandLine::Action::Fail);
        QVERIFY2(c.message.startsWith(QLatin1String("zakon-kulona: ")), qPrintable(c.message));
        QVERIFY2(c.message.contains(error), qPrintable(c.message));
        QVERIFY(c.message.endsWith(QLatin1Char('\n')));
        QCOMPARE(exitCode(c), 1);
    }
}

void tst_CommandLine::theProgramStopsOnABadZoom()
{
    // Before any window: it needs no display to say so.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *var : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(var));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(COULOMB_PROGRAM), {QStringLiteral("--zoom"), QStringLiteral("130")});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(said.startsWith(QLatin1String("zakon-kulona: --zoom takes a per cent from 100 to 300")), qPrintable(said));
    QVERIFY(program.readAllStandardOutput().isEmpty());
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
