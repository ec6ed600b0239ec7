#pragma once

#include "app/mainform.h" // and with it the control classes of FormControls
#include "tests/support/desktop.h"

#include <QObject>
#include <QString>

#include <memory>

namespace testsupport {

// The child of `root` named `name`, of type T. There is always one in the
// window: a test that asks for another stops at once, naming it.
template<typename T = QWidget> T *find(const QObject *root, const QString &name)
{
    auto *found = root->findChild<T *>(name);
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return found;
}

// The zoom in per cent at which the window tests drive the window: 100, or
// COULOMB_TEST_ZOOM where a registration runs a test again zoomed.
int testZoom();

// The program's window on a scripted desktop, as the window tests hold it:
// open() makes a new one (the old one goes first) at the test zoom, and the
// controls are found by their names, Text1, HScroll2, ..., with the type of
// their kind.
class Window
{
public:
    Window() = default;
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;
    ~Window();

    ScriptedDesktop desktop;

    void open();                  // on a fresh `desktop`
    void open(Platform platform); // on a desktop of the test's own
    void destroy();               // the window goes, the desktop stays

    MainForm *form() const { return m_form.get(); }
    MainForm *operator->() const { return m_form.get(); }

    template<typename T = QWidget> T *find(const QString &name) const { return testsupport::find<T>(form(), name); }

    QLineEdit *textBox(int n) const;    // Text1..Text11
    QString text(int n) const;          // what Text<n> shows
    QTextEdit *panel() const;           // Text12
    QScrollBar *scrollBar(int n) const; // HScroll1..HScroll3
    PictureBox *picture() const;        // Picture1
    QRadioButton *option(int n) const;  // Option1, Option2
    QCheckBox *check(int n) const;      // Check1, Check2
    QPushButton *command(int n) const;  // Command1..Command5

private:
    std::unique_ptr<MainForm> m_form;
};

} // namespace testsupport
