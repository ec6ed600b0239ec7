#include "app/accessibility.h"

#include "app/announcement.h"
#include "app/formbuilder.h"
#include "app/promptguard.h"
#include "info/texts.h"
#include "picture/description.h"
#include "picture/picturebox.h"
#include "picture/views.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>

#include <stdexcept>
#include <string>

namespace {

// The window, as screen readers take it: a top-level window (a frame), with
// the title as its name, rather than an anonymous pane. While it waits in its
// answer prompt it cannot be brought to the front over the prompt.
class WindowAccessible : public QAccessibleWidget
{
public:
    explicit WindowAccessible(QWidget *window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }

    void doAction(const QString &action) override
    {
        if (!PromptGuard::blocks(widget()))
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface *windowAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("MainForm") && object && object->isWidgetType())
        return new WindowAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

// A push button as a screen reader works it. "Press" clicks it a moment
// later, as the toolkit's own does, so that the reader is not kept waiting
// while the prompt that a click may open is up; and a button of a window that
// waits in its prompt takes no action at all.
class PressAccessible : public QAccessibleWidget
{
public:
    explicit PressAccessible(QPushButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return button()->text().remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        s.defaultButton = button()->isDefault();
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (PromptGuard::blocks(widget()))
            return;
        if (action == pressAction()) {
            if (widget()->isEnabled())
                button()->animateClick();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    QPushButton *button() const { return static_cast<QPushButton *>(widget()); }
};

// A scroll bar as a screen reader works it: its value, set directly or a step
// at a time with "Increase" and "Decrease" (a click on an arrow of the bar),
// and none of them while its window waits in its prompt.
class ScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit ScrollBarAccessible(QScrollBar *bar)
        : QAccessibleWidget(bar, QAccessible::ScrollBar)
    {
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(bar()->value());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return bar()->value(); }
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return bar()->singleStep(); }

    void setCurrentValue(const QVariant &value) override
    {
        if (widget()->isEnabled() && !PromptGuard::blocks(widget()))
            bar()->setValue(value.toInt());
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << increaseAction() << decreaseAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (PromptGuard::blocks(widget()))
            return;
        if (action == increaseAction() || action == decreaseAction()) {
            if (widget()->isEnabled())
                bar()->triggerAction(action == increaseAction() ? QAbstractSlider::SliderSingleStepAdd
                                                                : QAbstractSlider::SliderSingleStepSub);
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    QScrollBar *bar() const { return static_cast<QScrollBar *>(widget()); }
};

QAccessibleInterface *actionAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("QPushButton"))
        return new PressAccessible(static_cast<QPushButton *>(object));
    if (className == QLatin1String("QScrollBar"))
        return new ScrollBarAccessible(static_cast<QScrollBar *>(object));
    return nullptr;
}

// An option button or check box as a screen reader works it. The toolkit's
// own "Toggle" only flips the state, and the Click handlers would not run;
// here it is a click, as the mouse and the Space key give, and nothing while
// the window waits in its prompt.
class ClickToggleAccessible : public QAccessibleWidget
{
public:
    ClickToggleAccessible(QAbstractButton *button, QAccessible::Role role)
        : QAccessibleWidget(button, role)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return button()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        s.pressed = button()->isDown();
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (PromptGuard::blocks(widget()))
            return;
        if (action == toggleAction() || action == pressAction()) {
            if (widget()->isEnabled())
                button()->click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }
};

QAccessibleInterface *toggleAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("QRadioButton"))
        return new ClickToggleAccessible(static_cast<QRadioButton *>(object), QAccessible::RadioButton);
    if (className == QLatin1String("QCheckBox"))
        return new ClickToggleAccessible(static_cast<QCheckBox *>(object), QAccessible::CheckBox);
    return nullptr;
}

// The one-line text boxes of the main window (the readouts and the
// labels inside the picture) as screen readers read them: the toolkit's own
// text interface for a line edit tells every character as a text run of its
// own and no run for the last one, and Orca, which reads a line run by run,
// then leaves off the last letter (" 0нКл" was read as " 0нК"). Here the whole
// text is one run, with no attributes.
class ReadoutAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ReadoutAccessible(QLineEdit *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return edit()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = edit()->isReadOnly();
        s.editable = !edit()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }

    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            edit()->deselect();
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(edit()->text().size()); }

    QRect characterRect(int offset) const override
    {
        // The box draws its text in one line, aligned in the box's inner area.
        const QString t = edit()->text();
        if (offset < 0 || offset >= t.size())
            return QRect();
        const QFontMetrics fm(edit()->font());
        const QMargins margins = edit()->textMargins();
        const QRect inner = edit()->contentsRect().adjusted(2 + margins.left(), margins.top(), -2 - margins.right(),
                                                            -margins.bottom());
        const int width = fm.horizontalAdvance(t);
        int left = inner.left();
        if (edit()->alignment() & Qt::AlignHCenter)
            left += (inner.width() - width) / 2;
        else if (edit()->alignment() & Qt::AlignRight)
            left += inner.width() - width;
        const int x = left + fm.horizontalAdvance(t.left(offset));
        const int y = inner.top() + (inner.height() - fm.height()) / 2;
        const QRect local(x, y, fm.horizontalAdvance(t.at(offset)), fm.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }

    void scrollToSubstring(int, int) override {}

    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }
};


QAccessibleInterface *readoutAccessible(const QString &className, QObject *object)
{
    if (className != QLatin1String("QLineEdit") || !object || !object->isWidgetType())
        return nullptr;
    // The main window's boxes only: the answer prompt's, which the pupil
    // types into, keeps the toolkit's own. (A box may be asked for before it
    // is made read-only, so the window decides, not the box's state.)
    auto *edit = static_cast<QLineEdit *>(object);
    if (!edit->window()->inherits("MainForm"))
        return nullptr;
    return new ReadoutAccessible(edit);
}

} // namespace

void installAccessibleFactories()
{
    static const bool installed = [] {
        QAccessible::installFactory(windowAccessible);
        QAccessible::installFactory(toggleAccessible);
        QAccessible::installFactory(actionAccessible);
        QAccessible::installFactory(pictureBoxAccessible);
        QAccessible::installFactory(readoutAccessible);
        QAccessible::installFactory(announcementAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

void nameControls(const FormControls &controls, const std::vector<layout::Control> &table)
{
    const auto row = [&table](const char *name) -> const layout::Control & {
        for (const auto &c : table)
            if (qstrcmp(c.name, name) == 0)
                return c;
        throw std::logic_error(std::string("screen-reader names: no row named ") + name);
    };
    for (const auto &n : layout::captionNames())
        controlOf(controls, row(n.control))->setAccessibleName(layout::shownText(row(n.caption)));
    // The boxes inside the picture are labels: their text is their name. The
    // panel has no caption.
    controls.Text9->setAccessibleName(controls.Text9->text());
    controls.Text12->setAccessibleName(info::panelName());
    controls.Picture1->setAccessibleName(picture::blankPictureName());
}

void nameDrawing(const FormControls &controls, const picture::View *view, std::function<QString()> describe)
{
    if (view) {
        for (const auto &[label, text] : {std::pair{controls.Text7, view->text7}, std::pair{controls.Text8, view->text8},
                                          std::pair{controls.Text10, view->text10},
                                          std::pair{controls.Text11, view->text11}})
            if (label->accessibleName() != text)
                label->setAccessibleName(text);
    }
    controls.Picture1->setDescription(std::move(describe));
}
