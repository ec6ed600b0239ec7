#include "app/announcement.h"
#include "app/mainform.h"
#include "info/texts.h"
#include "picture/picturebox.h"
#include "tests/support/window.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>

#ifdef COULOMB_HAVE_QT_PLATFORM_HEADERS
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

#include <memory>

namespace {

// What a screen reader is told, as it was told.
struct Told
{
    QAccessible::Event type;
    QString object;   // objectName of the control, "" for one without
    QString inserted; // text events: the text put in (paragraph ends as "\n")
    QVariant value;   // value events
};

QList<Told> &told()
{
    static QList<Told> list;
    return list;
}

void listen(QAccessibleEvent *event)
{
    Told t{event->type(), event->object() ? event->object()->objectName() : QString(), {}, {}};
    if (event->type() == QAccessible::TextInserted)
        t.inserted = static_cast<QAccessibleTextInsertEvent *>(event)->textInserted();
    else if (event->type() == QAccessible::TextUpdated)
        t.inserted = static_cast<QAccessibleTextUpdateEvent *>(event)->textInserted();
    else if (event->type() == QAccessible::ValueChanged)
        t.value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
    t.inserted.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    told().append(t);
}

// Offscreen, Qt sends accessibility events only while its platform side says
// that a screen reader listens; Qt's own tests switch that on the same way.
bool switchAccessibilityOn()
{
#ifdef COULOMB_HAVE_QT_PLATFORM_HEADERS
    if (QPlatformIntegration *platform = QGuiApplicationPrivate::platformIntegration())
        if (QPlatformAccessibility *accessibility = platform->accessibility())
            accessibility->setActive(true);
#endif
    return QAccessible::isActive();
}

QString shown(QString programText)
{
    return programText.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

// The window as a screen reader reads it: the accessibility tree offscreen,
// and the events that tell a reader what changed.
class tst_Accessibility : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void namesComeFromTheProgramsTexts_data();
    void namesComeFromTheProgramsTexts();
    void everyControlHasAName();
    void valuesAreReported();
    void readoutsAreReadWhole_data();
    void readoutsAreReadWhole();
    void statesAreReported();
    void aReaderCanWorkTheControls();
    void pictureIsNamedByItsView();
    void panelChangesReachTheReader_data();
    void panelChangesReachTheReader();
    void aNoticeIsAValueChangeOnWindowsAlone();

private:
    QAccessibleInterface *iface(const char *name)
    {
        QObject *o = name[0] ? m_window.find<QObject>(QString::fromLatin1(name)) : m_window.form();
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(o);
        if (!i || !i->isValid())
            qFatal("no accessible interface for %s", name);
        return i;
    }
    QList<Told> toldAbout(const QString &name) const
    {
        QList<Told> out;
        for (const Told &t : told())
            if (t.object == name)
                out << t;
        return out;
    }

    bool m_eventsOn = false;
    testsupport::Window m_window;
};

void tst_Accessibility::initTestCase()
{
    m_eventsOn = switchAccessibilityOn();
    QAccessible::installUpdateHandler(listen);
}

void tst_Accessibility::cleanupTestCase()
{
    QAccessible::installUpdateHandler(nullptr);
}

void tst_Accessibility::init()
{
    m_window.open();
    m_window.desktop.answerWhenNoneLeft = QStringLiteral("1");
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.form()));
    told().clear();
}

void tst_Accessibility::cleanup()
{
    m_window.destroy();
    told().clear();
}

void tst_Accessibility::namesComeFromTheProgramsTexts_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");

    auto row = [](const char *control, QAccessible::Role role, const char *name) {
        QTest::newRow(control) << QString::fromLatin1(control) << int(role) << QString::fromUtf8(name);
    };
    row("", QAccessible::Window, "Закон Кулона");
    // Scroll bars and readouts take the caption they stand under, as it is
    // read aloud: "Заряд1=q1" is said "Заряд один, ку один".
    row("HScroll1", QAccessible::ScrollBar, "Заряд один, ку один");
    row("HScroll2", QAccessible::ScrollBar, "Заряд два, ку два");
    row("HScroll3", QAccessible::ScrollBar, "Расстояние");
    row("Text1", QAccessible::EditableText, "Заряд один, ку один");
    row("Text2", QAccessible::EditableText, "Заряд два, ку два");
    row("Text3", QAccessible::EditableText, "Силы");
    row("Text4", QAccessible::EditableText, "Модуль е один");
    row("Text6", QAccessible::EditableText, "Модуль е два");
    row("Text5", QAccessible::EditableText, "Расстояние");
    // The option buttons take the captions beside them.
    row("Option1", QAccessible::RadioButton, "Силы");
    row("Option2", QAccessible::RadioButton, "Напряжённости");
    row("Check1", QAccessible::CheckBox, "Тест сила Кулона");
    row("Check2", QAccessible::CheckBox, "Тест напряжённость");
    row("Command1", QAccessible::Button, "Следующий вопрос");
    row("Command2", QAccessible::Button, "Ввод ответа");
    row("Command3", QAccessible::Button, "Результаты");
    row("Command4", QAccessible::Button, "Выход");
    row("Command5", QAccessible::Button, "Справка");
    row("Label1", QAccessible::StaticText, "Расстояние");
    row("Label5", QAccessible::StaticText, "Модуль е один");
    row("Label2", QAccessible::StaticText, "Заряд один, ку один");
    // Before the first view the picture has no tooltip, and a name of its own.
    row("Picture1", QAccessible::Graphic, "Рисунок");
    row("Text9", QAccessible::EditableText, "Силы — один клик. Напряжённость — два клика.");
    // The panel has no caption, and a name of its own.
    row("Text12", QAccessible::EditableText, "Информация");
}

void tst_Accessibility::namesComeFromTheProgramsTexts()
{
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QAccessibleInterface *i = iface(qPrintable(control));
    QCOMPARE(int(i->role()), role);
    QCOMPARE(i->text(QAccessible::Name), name);
}

void tst_Accessibility::everyControlHasAName()
{
    // Draw a view of two charges, so that the floating labels have texts.
    m_window.scrollBar(1)->setValue(3);
    m_window.scrollBar(2)->setValue(-2);
    QTest::mouseClick(m_window.option(1), Qt::LeftButton);
    QAccessibleInterface *window = iface("");
    QStringList unnamed;
    QList<QAccessibleInterface *> todo{window};
    int controls = 0;
    while (!todo.isEmpty()) {
        QAccessibleInterface *i = todo.takeFirst();
        for (int k = 0; k < i->childCount(); ++k)
            todo << i->child(k);
        auto *w = qobject_cast<QWidget *>(i->object());
        if (!w || w->objectName().isEmpty() || w->parentWidget() == nullptr)
            continue;
        const bool control = w->focusPolicy() != Qt::NoFocus || qobject_cast<QLabel *>(w);
        if (!control || !w->isVisible())
            continue;
        ++controls;
        if (i->text(QAccessible::Name).isEmpty())
            unnamed << w->objectName();
    }
    QCOMPARE(controls, 27); // 20 that take the focus and 7 captions
    QCOMPARE(unnamed, QStringList());
    QCOMPARE(iface("Text7")->text(QAccessible::Name), QStringLiteral("ку один"));
    QCOMPARE(iface("Text10")->text(QAccessible::Name), QStringLiteral("эф один два"));

    // The panel is a read-only text.
    QVERIFY(iface("Text12")->state().readOnly);
}

void tst_Accessibility::valuesAreReported()
{
    QAccessibleInterface *q1 = iface("HScroll1");
    QAccessibleValueInterface *value = q1->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 0);
    QCOMPARE(value->minimumValue().toInt(), -10);
    QCOMPARE(value->maximumValue().toInt(), 10);
    QCOMPARE(iface("HScroll3")->valueInterface()->currentValue().toInt(), 45);
    QCOMPARE(iface("HScroll3")->valueInterface()->minimumValue().toInt(), 15);
    QCOMPARE(iface("HScroll3")->valueInterface()->maximumValue().toInt(), 100);

    // A key on the bar: the new value, and the readout under the caption.
    m_window.find(QStringLiteral("HScroll1"))->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_window.find(QStringLiteral("HScroll1")), Qt::Key_Right);
    QCOMPARE(value->currentValue().toInt(), 1);
    QCOMPARE(iface("Text1")->text(QAccessible::Value), QStringLiteral(" 1нКл"));
    // The text a reader speaks and shows in braille is the readout's words.
    QAccessibleTextInterface *readout = iface("Text1")->textInterface();
    QVERIFY(readout);
    QCOMPARE(readout->text(0, readout->characterCount()), QStringLiteral("один нанокулон"));
    QCOMPARE(iface("Text5")->text(QAccessible::Value), QStringLiteral(" 45см"));

    if (!m_eventsOn)
        QSKIP("Qt's accessibility cannot be switched on here (no Qt platform headers); events unchecked");
    bool valueTold = false;
    for (const Told &t : toldAbout(QStringLiteral("HScroll1")))
        valueTold |= t.type == QAccessible::ValueChanged && t.value.toInt() == 1;
    QVERIFY(valueTold);
    bool readoutTold = false;
    for (const Told &t : toldAbout(QStringLiteral("Text1")))
        readoutTold |= t.inserted == QStringLiteral(" 1нКл");
    QVERIFY(readoutTold);
}

void tst_Accessibility::readoutsAreReadWhole_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    // The words of the box, which a reader speaks and shows in braille.
    QTest::newRow("a charge with its unit") << "Text1" << "ноль нанокулонов";
    QTest::newRow("the distance") << "Text5" << "сорок пять сантиметров";
    QTest::newRow("the force, after a view") << "Text3" << "ноль микроньютонов";
    QTest::newRow("a label in the picture") << "Text9" << "Силы — один клик. Напряжённость — два клика.";
}

void tst_Accessibility::readoutsAreReadWhole()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    QTest::mouseClick(m_window.option(1), Qt::LeftButton);

    // A reader reads a line as runs of text attributes, up to the end of the
    // last run: the whole text is one run, from the first character to after
    // the last, wherever it asks.
    QAccessibleTextInterface *t = iface(qPrintable(control))->textInterface();
    QVERIFY(t);
    QCOMPARE(t->text(0, t->characterCount()), text);
    for (int offset = 0; offset < text.size(); ++offset) {
        int start = -1;
        int end = -1;
        QCOMPARE(t->attributes(offset, &start, &end), QString());
        QCOMPARE(start, 0);
        QCOMPARE(end, int(text.size()));
    }
    int start = -1;
    int end = -1;
    QCOMPARE(t->textAtOffset(int(text.size()) - 1, QAccessible::LineBoundary, &start, &end), text);

    // The characters lie left to right inside the box on the screen.
    auto *box = m_window.find<QLineEdit>(control);
    const QRect onScreen(box->mapToGlobal(QPoint(0, 0)), box->size());
    int left = onScreen.left();
    for (int offset = 0; offset < text.size(); ++offset) {
        const QRect r = t->characterRect(offset);
        QVERIFY2(onScreen.contains(r.center()), qPrintable(QString::number(offset)));
        QVERIFY(r.left() >= left);
        left = r.left();
    }
}

void tst_Accessibility::statesAreReported()
{
    QVERIFY(iface("Text1")->state().focused);
    QVERIFY(iface("Check1")->state().checkable);
    QVERIFY(!iface("Check1")->state().checked);
    QVERIFY(!iface("Option1")->state().checked);

    QTest::mouseClick(m_window.check(1), Qt::LeftButton);
    QTest::mouseClick(m_window.command(1), Qt::LeftButton);
    QVERIFY(iface("Check1")->state().checked);
    QVERIFY(iface("Check2")->state().disabled); // one test at a time
    QVERIFY(iface("Command1")->state().disabled);
    QVERIFY(!iface("Command2")->state().disabled);
    QTest::mouseClick(m_window.option(2), Qt::LeftButton);
    QVERIFY(iface("Option2")->state().checked);

    if (!m_eventsOn)
        QSKIP("Qt's accessibility cannot be switched on here (no Qt platform headers); events unchecked");
    auto changed = [this](const char *name) {
        for (const Told &t : toldAbout(QString::fromLatin1(name)))
            if (t.type == QAccessible::StateChanged)
                return true;
        return false;
    };
    QVERIFY(changed("Check1"));
    QVERIFY(changed("Check2"));
    QVERIFY(changed("Command1"));
    QVERIFY(changed("Option2"));
}

void tst_Accessibility::aReaderCanWorkTheControls()
{
    // A screen reader sets a scroll bar's value and presses buttons through
    // the same interfaces; the handlers run as for the mouse.
    iface("HScroll2")->valueInterface()->setCurrentValue(-4);
    QCOMPARE(iface("Text2")->text(QAccessible::Value), QStringLiteral("-4нКл"));

    QAccessibleActionInterface *press = iface("Command5")->actionInterface();
    press->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(m_window->panelText(), info::helpText()); // a reader's press is an animated click

    // Its first action on an option button or a test box is a click: the
    // Click handler runs (the view is drawn, the test is chosen).
    QAccessibleActionInterface *toggle = iface("Option1")->actionInterface();
    QVERIFY(toggle);
    toggle->doAction(toggle->actionNames().constFirst());
    QTRY_VERIFY(iface("Option1")->state().checked);
    QCOMPARE(iface("Picture1")->text(QAccessible::Name), QStringLiteral("Силы"));

    QTest::mouseClick(m_window.check(2), Qt::LeftButton);
    QAccessibleActionInterface *tick = iface("Check1")->actionInterface();
    tick->doAction(tick->actionNames().constFirst());
    QTRY_VERIFY(iface("Check1")->state().checked);
    QVERIFY(!iface("Check2")->state().checked); // Check1_Click ran
}

void tst_Accessibility::pictureIsNamedByItsView()
{
    QAccessibleInterface *picture = iface("Picture1");
    QVERIFY(picture->text(QAccessible::Description).startsWith(QStringLiteral("Пока ничего не нарисовано")));
    auto *bar = m_window.scrollBar(1);
    bar->setValue(2); // no button chosen: the field-strength view
    QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Напряжённости"));
    QVERIFY(picture->text(QAccessible::Description)
                .contains(QStringLiteral("е один: ноль целых восемьдесят восемь тысячных килоньютона на кулон")));
    bar->setValue(3); // drawn again, under the same name
    QVERIFY(picture->text(QAccessible::Description).contains(QStringLiteral("Заряд ку один, три нанокулона")));
    QTest::mouseClick(m_window.picture(), Qt::LeftButton);
    QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Силы"));
    QVERIFY(picture->text(QAccessible::Description).contains(QStringLiteral("Заряд ку два равен нулю: сил нет.")));

    if (!m_eventsOn)
        QSKIP("Qt's accessibility cannot be switched on here (no Qt platform headers); events unchecked");
    int nameChanges = 0;
    int descriptionChanges = 0;
    for (const Told &t : toldAbout(QStringLiteral("Picture1"))) {
        nameChanges += t.type == QAccessible::NameChanged;
        descriptionChanges += t.type == QAccessible::DescriptionChanged;
    }
    QCOMPARE(nameChanges, 2); // told once per new name, not per redraw
    QCOMPARE(descriptionChanges, 3);
}

void tst_Accessibility::panelChangesReachTheReader_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("focus"); // the control that keeps the focus
    QTest::addColumn<QString>("panel"); // the program's text the panel then holds
    QTest::addColumn<int>("changes");   // of the panel's text on the way

    QTest::newRow("help button from the keyboard") << "Space on Command5" << "Command5" << info::helpText() << 1;
    QTest::newRow("a reference click on a caption")
        << "click Label2" << "Text1" << info::referenceText(info::Topic::Label2) << 1;
    QTest::newRow("the same text again is told again")
        << "click Label2 twice" << "Text1" << info::referenceText(info::Topic::Label2) << 1;
    QTest::newRow("a question of a test") << "test question" << "Command2"
                                          << QStringLiteral(" 1  Сформулируйте закон Кулона.") << 1;
    // "" for the text the program shows: here the result, in three lines,
    // after the last question shown once more.
    QTest::newRow("a finished test, lines and all") << "finished test" << "Command1" << "" << 2;
}

void tst_Accessibility::panelChangesReachTheReader()
{
    QFETCH(QString, how);
    QFETCH(QString, focus);
    QFETCH(QString, panel);
    QFETCH(int, changes);

    auto widget = [this](const char *name) { return m_window.find(QString::fromLatin1(name)); };
    if (how == QLatin1String("Space on Command5")) {
        widget("Command5")->setFocus(Qt::TabFocusReason);
        told().clear();
        QTest::keyClick(widget("Command5"), Qt::Key_Space);
    } else if (how.startsWith(QLatin1String("click Label2"))) {
        if (how.endsWith(QLatin1String("twice"))) {
            QTest::mouseClick(widget("Label2"), Qt::LeftButton);
            told().clear();
        }
        QTest::mouseClick(widget("Label2"), Qt::LeftButton);
    } else if (how == QLatin1String("test question")) {
        QTest::mouseClick(widget("Check1"), Qt::LeftButton);
        widget("Command1")->setFocus(Qt::TabFocusReason);
        told().clear();
        QTest::keyClick(widget("Command1"), Qt::Key_Return);
    } else {
        QTest::mouseClick(widget("Check1"), Qt::LeftButton);
        widget("Command1")->setFocus(Qt::TabFocusReason);
        for (int q = 1; q <= 7; ++q) {
            QTest::keyClick(widget("Command1"), Qt::Key_Return);
            if (q == 7)
                told().clear();
            QTest::keyClick(widget("Command2"), Qt::Key_Return);
        }
        panel = m_window->panelText();
        QVERIFY(panel.startsWith(QStringLiteral("Запишите код вашего ответа")));
        QVERIFY(panel.contains(QStringLiteral("\r\r")));
    }
    QCOMPARE(m_window->panelText(), panel);
    QCOMPARE(QApplication::focusWidget(), widget(qPrintable(focus)));

    // What a reader gets when it reads the panel.
    QAccessibleTextInterface *text = iface("Text12")->textInterface();
    QCOMPARE(text->text(0, text->characterCount()).replace(QChar::ParagraphSeparator, QLatin1Char('\n')),
             shown(panel));

    if (!m_eventsOn)
        QSKIP("Qt's accessibility cannot be switched on here (no Qt platform headers); events unchecked");
    // The panel tells the reader its new text itself, wherever the focus is.
    QStringList insertions;
    for (const Told &t : toldAbout(QStringLiteral("Text12")))
        if (t.type == QAccessible::TextInserted || t.type == QAccessible::TextUpdated)
            insertions << t.inserted;
    QCOMPARE(insertions.size(), changes);
    QCOMPARE(insertions.constLast(), shown(panel));
}

// On Windows a notice is also a value change with its text, which Qt's UI
// Automation bridge raises as a notification for Narrator and NVDA; on Linux
// it is not (AT-SPI's bridge would only warn of a value on a widget that has
// none), as Orca hears the notice coming into view.
void tst_Accessibility::aNoticeIsAValueChangeOnWindowsAlone()
{
    if (!m_eventsOn)
        QSKIP("Qt's accessibility cannot be switched on here (no Qt platform headers); events unchecked");
    Announcement *notice = Announcement::of(m_window.form());
    told().clear();
    notice->tell(QStringLiteral("Заряд один, ку один: один нанокулон.\rСилы: ноль микроньютонов."));
    QVariantList values;
    for (const Told &t : toldAbout(QStringLiteral("Announcement")))
        if (t.type == QAccessible::ValueChanged)
            values << t.value;
#ifdef Q_OS_WIN
    QCOMPARE(values, QVariantList{notice->text()});
    QCOMPARE(notice->text(), QStringLiteral("Заряд один, ку один: один нанокулон.\nСилы: ноль микроньютонов."));
#else
    QCOMPARE(values, QVariantList{});
#endif
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
