/*
 * Builds the form from the layout table and checks that each row yields a widget bearing its name,
 * then feeds the builder damaged tables. Each damaged case is a function that alters a copy of the
 * real table, paired with text that the resulting std::logic_error must contain.
 */
#include "app/formbuilder.h"

#include <QWidget>
#include <QtTest>

#include <cstring>
#include <functional>
#include <stdexcept>

// Registers the function type with Qt's meta-type system, so that a test data column can hold it
// and QFETCH can read it back.
Q_DECLARE_METATYPE(std::function<void(std::vector<layout::Control> &)>)

namespace {

using Change = std::function<void(std::vector<layout::Control> &)>;

// Returns a reference into the vector, valid only until the table grows or loses a row; an unknown
// name aborts the run.
layout::Control &row(std::vector<layout::Control> &table, const char *name)
{
    for (auto &c : table)
        if (std::strcmp(c.name, name) == 0)
            return c;
    qFatal("no row %s", name);
}

// Removes a row from the table and returns it.
layout::Control take(std::vector<layout::Control> &table, const char *name)
{
    // Copied before the erase, which would leave a reference pointing at the following row.
    const layout::Control c = row(table, name);
    table.erase(table.begin() + (&row(table, name) - table.data()));
    return c;
}

} // namespace

// A layout table that does not match the window's controls stops the
// builder in every build, with the name of the row at fault.
class tst_FormBuilder : public QObject
{
    Q_OBJECT
private slots:
    void theTableFillsEveryControl();
    void aBadTableFailsLoudly_data();
    void aBadTableFailsLoudly();
};

void tst_FormBuilder::theTableFillsEveryControl()
{
    QWidget window;
    FormControls controls;
    buildForm(&window, controls);
    for (const auto &c : layout::controls()) {
        QWidget *w = controlOf(controls, c);
        QVERIFY2(w, c.name);
        QCOMPARE(w->objectName(), QString::fromLatin1(c.name));
    }
}

void tst_FormBuilder::aBadTableFailsLoudly_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("message");

    QTest::newRow("a row twice") << Change([](auto &t) { t.push_back(row(t, "Text3")); }) << "Text3";
    QTest::newRow("a name twice") << Change([](auto &t) { row(t, "Text4").name = "Text3"; }) << "Text3";
    QTest::newRow("a member twice") << Change([](auto &t) { row(t, "Text4").member = &FormControls::Text3; })
                                    << "Text4";
    // No row is left to blame here, so the message has to name the struct instead.
    QTest::newRow("a member without a row") << Change([](auto &t) { take(t, "Command3"); }) << "FormControls";
    QTest::newRow("a member of another kind") << Change([](auto &t) { row(t, "HScroll1").kind = layout::Kind::TextBox; })
                                               << "HScroll1";
    QTest::newRow("a tab position twice") << Change([](auto &t) { row(t, "Text2").tab = 0; }) << "Text2";
    // Moving Picture1 to the end puts the boxes that belong inside it ahead of their parent; Text7
    // is the one to be reported.
    QTest::newRow("a box of the picture before the picture")
        << Change([](auto &t) { t.push_back(take(t, "Picture1")); }) << "Text7";
}

void tst_FormBuilder::aBadTableFailsLoudly()
{
    QFETCH(Change, change);
    QFETCH(QString, message);
    // A table of its own for each case, so one change cannot leak into the next.
    std::vector<layout::Control> table = layout::controls();
    change(table);
    QWidget window;
    FormControls controls;
    try {
        buildForm(&window, controls, table);
        QFAIL("the builder took the table");
    } catch (const std::logic_error &e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains(message), e.what());
    }
}

// Widgets need a QApplication, which this main creates.
QTEST_MAIN(tst_FormBuilder)
#include "tst_formbuilder.moc"
