#include "app/fontfaces.h"
#include "app/language.h"

#include <QFontDatabase>
#include <QProcess>
#include <QtTest>

// The warning about missing font faces: what it says for a list of installed
// families, and what the real program prints at start-up on a machine whose
// fonts the registration chooses (a fontconfig configuration in
// FONTCONFIG_FILE; COULOMB_TEST_FONTS says which: all, dejavu or none).
class tst_Fonts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void warning_data();
    void warning();
    void theProgramWarnsOnceAtStartUp();
};

// The warnings are checked in English; the Russian ones are their sources.
void tst_Fonts::initTestCase()
{
    language::install(QStringLiteral("en"));
}

void tst_Fonts::warning_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("said");     // parts of the warning
    QTest::addColumn<QStringList>("notSaid");  // "" alone: no warning at all
    const QStringList none{QString()};
    QTest::newRow("both twins") << QStringList{"DejaVu Sans", "Liberation Sans", "Liberation Serif"} << QStringList{}
                                << none;
    QTest::newRow("the other twins, Tinos and Arimo") << QStringList{"Arimo", "Tinos"} << QStringList{} << none;
    QTest::newRow("Arial for the sans face") << QStringList{"Arial", "Liberation Serif"} << QStringList{} << none;
    QTest::newRow("a family of two foundries") << QStringList{"Liberation Sans [1ASC]", "Liberation Serif [1ASC]"}
                                               << QStringList{} << none;
    QTest::newRow("DejaVu alone") << QStringList{"DejaVu Sans", "DejaVu Serif"}
                                  << QStringList{"zakon-kulona: the fonts ", "Liberation Serif", "Liberation Sans",
                                                 "are missing", "fonts-liberation2"}
                                  << QStringList{"blank"};
    QTest::newRow("the serif face missing")
        << QStringList{"Liberation Sans"} << QStringList{"the font Liberation Serif", " is missing", "fonts-liberation2"}
        << QStringList{"Liberation Sans", "are"};
    QTest::newRow("a family that only begins like a twin")
        << QStringList{"Liberation Sans Narrow", "Liberation Serif"} << QStringList{"Liberation Sans (for MS Sans Serif)"}
        << QStringList{"Liberation Serif"};
    QTest::newRow("no fonts") << QStringList{} << QStringList{"no fonts", "blank", "fonts-liberation2"}
                              << QStringList{"Liberation Serif"};
}

void tst_Fonts::warning()
{
    QFETCH(QStringList, installed);
    QFETCH(QStringList, said);
    QFETCH(QStringList, notSaid);
    const QString warning = missingFontsWarning(installed);
    if (notSaid == QStringList{QString()}) {
        QCOMPARE(warning, QString());
        return;
    }
    QVERIFY(warning.endsWith(QLatin1Char('\n')));
    QCOMPARE(warning.count(QLatin1Char('\n')), 1);
    for (const QString &part : said)
        QVERIFY2(warning.contains(part), qPrintable(warning));
    for (const QString &part : notSaid)
        QVERIFY2(!warning.contains(part), qPrintable(warning));
}

void tst_Fonts::theProgramWarnsOnceAtStartUp()
{
    const QByteArray fonts = qgetenv("COULOMB_TEST_FONTS");
    if (fonts.isEmpty())
        QSKIP("run by the registrations that choose the fonts");
    // The fonts this process sees are the program's too.
    const QString expected = missingFontsWarning(QFontDatabase::families(QFontDatabase::Cyrillic));
    if (fonts == "all")
        QCOMPARE(expected, QString());
    else if (fonts == "dejavu")
        QVERIFY2(expected.contains(QLatin1String("Liberation Serif")) && !expected.contains(QLatin1String("blank")),
                 qPrintable(expected));
    else
        QVERIFY2(expected.contains(QLatin1String("blank")), qPrintable(expected));

    // A zoom too big for the offscreen screen makes the program say so once
    // its start-up has looked at the fonts: the end of what to read.
    QProcess program;
    program.start(QStringLiteral(COULOMB_PROGRAM),
                  {QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--zoom"), QStringLiteral("300")});
    QVERIFY(program.waitForStarted());
    QByteArray said;
    QElapsedTimer waited;
    waited.start();
    while (!said.contains("--zoom 300") && waited.elapsed() < 20000) {
        program.waitForReadyRead(200);
        said += program.readAllStandardError();
    }
    program.kill();
    program.waitForFinished();
    QVERIFY2(said.contains("--zoom 300"), said.constData());
    const QByteArray beforeZoom = said.left(said.indexOf(QByteArray(COULOMB_PROGRAM_NAME ": --zoom")));
    QCOMPARE(QString::fromLocal8Bit(beforeZoom), expected);
}

QTEST_MAIN(tst_Fonts)
#include "tst_fonts.moc"
