/*
 * Holds one main window at a time and reaches its controls by object name. Both open() overloads
 * build the window and then set its zoom. The accessors search the current window on each call, so
 * they need an open() first, and their pointers die with that window.
 */
#include "tests/support/window.h"

#include "picture/picturebox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>

namespace testsupport {

namespace {

QString named(const char *kind, int n)
{
    return QLatin1String(kind) + QString::number(n);
}

} // namespace

int testZoom()
{
    bool ok = false;
    const int percent = qEnvironmentVariableIntValue("COULOMB_TEST_ZOOM", &ok);
    // An unset or non-integer variable leaves ok false and gives 100.
    return ok ? percent : 100;
}

Window::~Window() = default;

void Window::open()
{
    // The old window's callbacks point into `desktop`, so it goes before the record is cleared.
    m_form.reset();
    desktop = ScriptedDesktop();
    m_form = std::make_unique<MainForm>(desktop.platform());
    m_form->setZoom(testZoom());
}

void Window::open(Platform platform)
{
    m_form.reset();
    // Without this reset the new window would be built while the old one still existed.
    m_form = std::make_unique<MainForm>(std::move(platform));
    m_form->setZoom(testZoom());
}

void Window::destroy()
{
    m_form.reset();
}

QLineEdit *Window::textBox(int n) const
{
    return find<QLineEdit>(named("Text", n));
}

QString Window::text(int n) const
{
    return textBox(n)->text();
}

QTextEdit *Window::panel() const
{
    return find<QTextEdit>(QStringLiteral("Text12"));
}

QScrollBar *Window::scrollBar(int n) const
{
    return find<QScrollBar>(named("HScroll", n));
}

PictureBox *Window::picture() const
{
    return find<PictureBox>(QStringLiteral("Picture1"));
}

QRadioButton *Window::option(int n) const
{
    return find<QRadioButton>(named("Option", n));
}

QCheckBox *Window::check(int n) const
{
    return find<QCheckBox>(named("Check", n));
}

QPushButton *Window::command(int n) const
{
    return find<QPushButton>(named("Command", n));
}

} // namespace testsupport
