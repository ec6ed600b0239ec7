#include "app/platform.h"
#include "tests/support/window.h"

#include <QApplication>
#include <QCheckBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <malloc.h>

// The memory that the real answer prompt leaves behind, on a real X display:
// the heap in use after many prompts, each painted, typed into and accepted,
// as a pupil does over a long lesson. Run on an Xvfb of its own (python3 -m desktop.on_xvfb).
class tst_PromptMemory : public QObject
{
    Q_OBJECT
private slots:
    void promptsLeaveNoMemoryBehind();
};

namespace {

// Sees each paint of a button of the answer prompt.
class PromptPaints : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<QPushButton *>(object)
            && qobject_cast<QInputDialog *>(static_cast<QWidget *>(object)->window()))
            painted = true;
        return false;
    }
};

size_t heapInUse()
{
    return mallinfo2().uordblks;
}

} // namespace

void tst_PromptMemory::promptsLeaveNoMemoryBehind()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizer's allocator does not count the heap the way glibc's does; LeakSanitizer checks at the end");
#endif
    Platform platform = testsupport::inertPlatform();
    platform.askText = desktopPlatform().askText;
    testsupport::Window window;
    window.open(platform);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.form()));

    // The pupil answers "1" once the prompt's buttons are on the screen.
    PromptPaints paints;
    qApp->installEventFilter(&paints);
    QTimer pupil;
    pupil.setInterval(2);
    connect(&pupil, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!dialog || !paints.painted)
            return;
        dialog->findChild<QLineEdit *>()->setText(QStringLiteral("1"));
        dialog->accept();
    });
    pupil.start();
    int prompts = 0;
    const auto answer = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // Each seventh answer ends the test and unticks its box.
            if (!window.check(1)->isChecked())
                window.check(1)->click();
            window.command(1)->click();
            paints.painted = false;
            window.command(2)->click();
            QVERIFY2(paints.painted, "the prompt closed before it was painted");
            ++prompts;
        }
    };
    // The first prompts fill what Qt keeps for good: fonts, styles, the
    // shared icons of the buttons.
    answer(30);
    const size_t before = heapInUse();
    const int counted = 150;
    answer(counted);
    const double perPrompt = (double(heapInUse()) - double(before)) / counted;
    qInfo("%d prompts; heap in use grew by %.0f bytes a prompt", prompts, perPrompt);
    // Each prompt left about 2 300 bytes in Qt's pixmap cache while every
    // prompt had icons of its own; what remains is a few hundred bytes of
    // the X connection's and the heap's own.
    QVERIFY2(perPrompt < 1000, qPrintable(QStringLiteral("%1 bytes a prompt").arg(perPrompt)));
}

QTEST_MAIN(tst_PromptMemory)
#include "tst_promptmemory.moc"
