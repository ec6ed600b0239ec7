#include "app/mainform.h"
#include "app/voice.h"
#include "info/texts.h"
#include "tests/support/desktop.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

#ifdef Q_OS_WIN
// Wine's SAPI makes a voice object whose Speak returns E_NOTIMPL.
bool underWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}
#endif

// The window on the real platform's voice and its word on screen readers.
Platform withSystemVoice()
{
    Platform p = testsupport::inertPlatform();
    p.makeVoice = systemVoice;
    p.screenReaderRunning = screenReaderRunning;
    return p;
}

} // namespace

// The platform's own voice behind the seam, in the window: on Windows, SAPI 5
// handed each text (its log says what), a failure of Speak (Wine's) said once
// and nothing else harmed; on Linux, no speech-dispatcher to be had said once.
// What a real speech-dispatcher is asked to say is tested by voice_real.
class tst_Voice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void theVoiceIsHandedEachTextOrFailsOnce();
    void screenReaderIsAskedOfTheDesktop();

private:
    QStringList logged() const;

    QTemporaryDir m_dir;
    QString m_log;
};

void tst_Voice::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_log = m_dir.filePath(QStringLiteral("voice.log"));
    qputenv("COULOMB_VOICE_LOG", QFile::encodeName(m_log));
#ifndef Q_OS_WIN
    // No speech-dispatcher here, nor one started: the library is sent to a
    // socket that is not there.
    qputenv("SPEECHD_ADDRESS", QByteArray("unix_socket:") + QFile::encodeName(m_dir.filePath(QStringLiteral("none"))));
#endif
}

QStringList tst_Voice::logged() const
{
    QFile log(m_log);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void tst_Voice::theVoiceIsHandedEachTextOrFailsOnce()
{
    MainForm form(withSystemVoice());
    QSignalSpy unavailable(&form, &MainForm::voiceUnavailable);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::qWait(20);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QStringList log = logged();
#ifdef Q_OS_WIN
    QVERIFY2(!log.isEmpty() && log.constFirst() == QStringLiteral("say: Озвучивание включено"), qPrintable(log.join('|')));
    const bool fails = underWine();
#else
    QVERIFY2(!log.isEmpty() && log.constFirst().startsWith(QStringLiteral("failed: no speech service (speech-dispatcher)")),
             qPrintable(log.join('|')));
    const bool fails = true;
#endif
    if (fails) {
        QCOMPARE(unavailable.size(), 1);
        const QString why = unavailable.constFirst().constFirst().toString();
#ifdef Q_OS_WIN
        QCOMPARE(why, QStringLiteral("ISpVoice::Speak returned 0x80004001")); // E_NOTIMPL
#else
        QVERIFY2(why.contains(QStringLiteral("speech-dispatcher")), qPrintable(why));
#endif
        // Said once; the keys do nothing more, the window works on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        QCOMPARE(unavailable.size(), 1);
        QCOMPARE(logged(), log);
        QTest::mouseClick(form.findChild<QLabel *>(QStringLiteral("Label7")), Qt::LeftButton);
        QTRY_COMPARE(form.panelText(), info::referenceText(info::Topic::Label7));
        QTest::qWait(20);
        QCOMPARE(logged(), log);
    } else {
        // A Windows that speaks: each text is handed on, the state last.
        QTest::mouseClick(form.findChild<QLabel *>(QStringLiteral("Label7")), Qt::LeftButton);
        QTRY_COMPARE(logged().size(), 2);
        QCOMPARE(logged().at(1), QStringLiteral("say: ") + info::referenceText(info::Topic::Label7));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QCOMPARE(logged().constLast(), QStringLiteral("say: Озвучивание выключено"));
        QCOMPARE(unavailable.size(), 0);
    }
}

void tst_Voice::screenReaderIsAskedOfTheDesktop()
{
#ifdef Q_OS_WIN
    if (!underWine())
        QSKIP("sets the screen-reader flag of the whole desktop: under Wine only");
    BOOL was = FALSE;
    QVERIFY(SystemParametersInfoW(SPI_GETSCREENREADER, 0, &was, 0));
    QVERIFY(SystemParametersInfoW(SPI_SETSCREENREADER, TRUE, nullptr, 0));
    const bool running = screenReaderRunning();
    SystemParametersInfoW(SPI_SETSCREENREADER, was, nullptr, 0);
    QVERIFY(running);
    QVERIFY(SystemParametersInfoW(SPI_SETSCREENREADER, FALSE, nullptr, 0));
    QVERIFY(!screenReaderRunning());
    SystemParametersInfoW(SPI_SETSCREENREADER, was, nullptr, 0);
#else
    // AT-SPI's flag is tested against a real accessibility bus (voice_real);
    // with no session bus there is no screen reader.
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray("unix:path=") + QFile::encodeName(m_dir.filePath(QStringLiteral("no-bus"))));
    QVERIFY(!screenReaderRunning());
#endif
}

QTEST_MAIN(tst_Voice)
#include "tst_voice.moc"
