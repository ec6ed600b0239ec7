#include "app/platform.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// The real answer prompt: a modal input box that returns the typed text, or
// "" when the pupil cancels it.
class tst_Platform : public QObject
{
    Q_OBJECT
private slots:
    void prompt_data();
    void prompt();
};

void tst_Platform::prompt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("returned");
    QTest::newRow("typed and accepted") << "2" << true << "2";
    QTest::newRow("typed with spaces, kept as typed") << " 2 " << true << " 2 ";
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
        if (!dialog || answered)
            return;
        answered = true;
        shownPrompt = dialog->labelText();
        for (auto *label : dialog->findChildren<QLabel *>())
            wraps = wraps || label->wordWrap();
        for (auto *button : dialog->findChildren<QPushButton *>())
            buttons << button->text().remove(QLatin1Char('&'));
        dialog->findChild<QLineEdit *>()->setText(typed);
        accept ? dialog->accept() : dialog->reject();
    });
    pupil.start();
    QTimer::singleShot(5000, this, [] {
        if (auto *w = QApplication::activeModalWidget())
            w->close();
    });

    const QString result = desktopPlatform().askText(nullptr, QStringLiteral("Выберите ответ\r 1  Да\r"), PromptPlace{});
    QVERIFY(answered);
    QCOMPARE(result, returned);
    QCOMPARE(shownPrompt, QStringLiteral("Выберите ответ\n 1  Да\n")); // line ends shown as line breaks
    QVERIFY(wraps);
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("ОК"), QStringLiteral("Отмена")}));
}

QTEST_MAIN(tst_Platform)
#include "tst_platform.moc"
