/*
 * Drives `desktopPlatform().askText` against a live `QInputDialog` and checks the answer, wording,
 * buttons, font, title and position. The call blocks in a modal event loop, so each test starts a
 * 20 ms repeating timer beforehand and its handler runs inside that loop. The handler finds the
 * dialog as the active modal widget, copies what is to be checked into locals captured by
 * reference, and closes the dialog. Only then does `askText` return and the comparisons run, on
 * those copies rather than on the dialog.
 */
#include "app/platform.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

// The real answer prompt: a modal input box that returns the typed text, or
// "" when the pupil cancels it.
class tst_Platform : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs slots by name: `prompt_data` supplies the rows, and `prompt` runs once for
    // each of them.
    void prompt_data();
    void prompt();
    void thePromptTakesTheWindowsFont();
    void placeAndCaption_data();
    void placeAndCaption();
};

void tst_Platform::prompt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("returned");
    QTest::newRow("typed and accepted") << "2" << true << "2";
    QTest::newRow("typed with spaces, kept as typed") << " 2 " << true << " 2 ";
    // The field holds "2" when the dialog is rejected, so returning the field's content regardless
    // of the outcome would fail here.
    QTest::newRow("cancelled") << "2" << false << "";
    QTest::newRow("accepted empty") << "" << true << "";
}

void tst_Platform::prompt()
{
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    QFETCH(QString, returned);

    QString shownPrompt;
    QStringList buttons;
    bool wraps = false;
    bool answered = false;
    // Plays the pupil once the dialog is up; a watchdog keeps a failure from hanging.
    QTimer pupil;
    pupil.setInterval(20);
    connect(&pupil, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        // Ticks before the dialog is up find nothing and wait for the next. `answered` stops a
        // later tick from answering twice and appending the buttons again.
        if (!dialog || answered)
            return;
        answered = true;
        shownPrompt = dialog->labelText();
        // One wrapping label is enough, wherever it sits among the dialog's children.
        for (auto *label : dialog->findChildren<QLabel *>())
            wraps = wraps || label->wordWrap();
        // The ampersand marks a button's shortcut letter, so it is removed before the captions are
        // compared.
        for (auto *button : dialog->findChildren<QPushButton *>())
            buttons << button->text().remove(QLatin1Char('&'));
        // The text has to be in the field before `accept()`, which ends the dialog with whatever
        // it holds then.
        dialog->findChild<QLineEdit *>()->setText(typed);
        accept ? dialog->accept() : dialog->reject();
    });
    pupil.start();
    QTimer::singleShot(5000, this, [] {
        if (auto *w = QApplication::activeModalWidget())
            w->close();
    });

    const QString result = desktopPlatform().askText(nullptr, QStringLiteral("Выберите ответ\r 1  Да\r"), PromptPlace{});
    // Stays false if the watchdog had to close a dialog that the timer never recognised.
    QVERIFY(answered);
    QCOMPARE(result, returned);
    QCOMPARE(shownPrompt, QStringLiteral("Выберите ответ\n 1  Да\n")); // line ends shown as line breaks
    QVERIFY(wraps);
    // Button order differs between desktops; sorting leaves only the captions to compare.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("ОК"), QStringLiteral("Отмена")}));
}

// The window's font grows with its zoom; the prompt's text grows with it.
void tst_Platform::thePromptTakesTheWindowsFont()
{
    QWidget window;
    QFont big = window.font();
    // A factor well away from 1 keeps the default font from passing: 10 points become 25.
    big.setPointSizeF(big.pointSizeF() * 2.5);
    window.setFont(big);
    qreal labelPoints = 0;
    qreal editPoints = 0;
    QTimer pupil;
    pupil.setInterval(20);
    connect(&pupil, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        // A point size read from the label is positive, so `labelPoints` doubles as the flag that
        // the dialog was handled.
        if (!dialog || labelPoints > 0)
            return;
        labelPoints = dialog->findChild<QLabel *>()->font().pointSizeF();
        editPoints = dialog->findChild<QLineEdit *>()->font().pointSizeF();
        dialog->reject();
    });
    pupil.start();
    QTimer::singleShot(5000, this, [] {
        if (auto *w = QApplication::activeModalWidget())
            w->close();
    });
    desktopPlatform().askText(&window, QStringLiteral("Выберите ответ\r 1  Да\r"), PromptPlace{});
    QCOMPARE(labelPoints, big.pointSizeF());
    QCOMPARE(editPoints, big.pointSizeF());
}

void tst_Platform::placeAndCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QMargins>("frame"); // the main window's, counted for the prompt's
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("lies"); // "top": centred at the top of the area; "foot": at the screen's foot

    // The offscreen window system frames every window with 2 pixels.
    const QMargins sameFrame(2, 2, 2, 2);
    QTest::newRow("a question as the title, below the panel")
        << "1 Сформулируйте закон Кулона." << QRect(100, 200, 600, 150) << sameFrame
        << "1 Сформулируйте закон Кулона." << "top";
    QTest::newRow("an area at the screen's foot: its frame moved up just inside the screen")
        << "2 Вопрос" << QRect(100, 10000, 600, 150) << sameFrame << "2 Вопрос" << "foot";
    // By this frame the dialog would be 25 pixels (20 + 5) taller than its contents, but the real
    // one adds 4 (2 + 2). Placed by the given numbers alone, it would end 21 pixels above the
    // foot.
    QTest::newRow("a frame other than the main window's: placed again by its own")
        << "2 Вопрос" << QRect(100, 10000, 600, 150) << QMargins(1, 20, 1, 5) << "2 Вопрос" << "foot";
    QTest::newRow("no frame known: placed again by its own")
        << "2 Вопрос" << QRect(100, 10000, 600, 150) << QMargins() << "2 Вопрос" << "foot";
    QTest::newRow("no place given: the program's name, the desktop places it")
        << "" << QRect() << QMargins() << QApplication::applicationDisplayName() << "";
}

// The prompt is placed by its frame, the window system's as well as its own,
// which is what a position given to a window sets on X11 and on Windows.
void tst_Platform::placeAndCaption()
{
    QFETCH(QString, caption);
    QFETCH(QRect, area);
    QFETCH(QMargins, frame);
    QFETCH(QString, title);
    QFETCH(QString, lies);

    QString shownTitle;
    QRect shownAt;
    QTimer pupil;
    pupil.setInterval(20);
    connect(&pupil, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!dialog || !shownTitle.isNull())
            return;
        shownTitle = dialog->windowTitle();
        // Read while the dialog is still up, and with its frame included, since the frame must fit
        // the screen too.
        shownAt = dialog->frameGeometry();
        dialog->reject();
    });
    pupil.start();
    QTimer::singleShot(5000, this, [] {
        if (auto *w = QApplication::activeModalWidget())
            w->close();
    });
    desktopPlatform().askText(nullptr, QStringLiteral("Выберите ответ (1,2 или 3):  1 \r 1  Да\r"),
                              PromptPlace{caption, area, frame});
    QCOMPARE(shownTitle, title);
    // Without an area there is no expected position, so that row checks the title alone.
    if (area.isEmpty())
        return;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QString at = QStringLiteral("%1,%2 %3x%4").arg(shownAt.x()).arg(shownAt.y()).arg(shownAt.width()).arg(shownAt.height());
    QVERIFY2(screen.contains(shownAt), qPrintable(at));
    // `center()` works in whole pixels: the area from 100 to 699 gives 399, not 399.5. One pixel
    // of difference is therefore allowed.
    QVERIFY2(qAbs(shownAt.center().x() - area.center().x()) <= 1, qPrintable(at));
    if (lies == QLatin1String("top"))
        QCOMPARE(shownAt.top(), area.top());
    else
        QCOMPARE(shownAt.bottom(), screen.bottom());
}

QTEST_MAIN(tst_Platform)
#include "tst_platform.moc"
