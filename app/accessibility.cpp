#include "app/accessibility.h"

#include "app/announcement.h"
#include "app/layout.h"
#include "input/promptguard.h"
#include "info/texts.h"
#include "picture/description.h"
#include "picture/picturebox.h"
#include "picture/views.h"
#include "speech/spoken.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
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

// The one-line text boxes of the main window (the readouts and the labels
// inside the picture) as screen readers read them. AT-SPI gives a reader one
// text for a box, which Orca both speaks and shows in braille: that text is
// the box's words ("ноль целых двести двадцать две тысячных килоньютона на
// кулон" for " .222 кН/Кл"), since a voice reads the digits on the screen
// wrong and spells the unit, and braille then shows the same unambiguous
// words. The digits as shown stay the box's value. The words are one text
// run with no attributes, which Orca reads whole (the toolkit's own
// interface gives a run per character and none for the last, which Orca
// left off); the caret stays at their start, as a pupil does not edit them.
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
        return s;
    }

    // QAccessibleTextInterface, over the words
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        return words().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(words().size()); }

    // The words have no place of their own on the screen: each stands where
    // the box's text does.
    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return QRect();
        const QRect inner = edit()->contentsRect();
        return QRect(edit()->mapToGlobal(inner.topLeft()), inner.size());
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->rect().contains(edit()->mapFromGlobal(point)) ? 0 : -1;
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
    QString words() const { return speech::spoken(edit()->text()); }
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
    // Captions are named by their words ("Модуль е один"), which a voice
    // reads right where it would read the caption's Latin letters as English.
    for (const auto &c : table)
        if (auto *label = qobject_cast<QLabel *>(controlOf(controls, c)))
            if (const QString name = speech::spoken(label->text()); name != label->text())
                label->setAccessibleName(name);
    for (const auto &n : layout::captionNames())
        controlOf(controls, row(n.control))->setAccessibleName(speech::spoken(layout::shownText(row(n.caption))));
    // The boxes inside the picture are labels: their text is their name. The
    // panel has no caption.
    controls.Text9->setAccessibleName(speech::spoken(controls.Text9->text()));
    controls.Text12->setAccessibleName(info::panelName());
    controls.Picture1->setAccessibleName(picture::blankPictureName());
}

namespace {

// The labels inside the picture take a handful of texts ("q1", "F12", ""),
// named again at every drawing: their words are looked up once a language.
const QString &spokenLabel(const QString &text)
{
    static QHash<QString, QString> words[2];
    QHash<QString, QString> &inLanguage = words[speech::language() == speech::Language::Russian ? 0 : 1];
    auto it = inLanguage.constFind(text);
    if (it == inLanguage.constEnd())
        it = inLanguage.insert(text, speech::spoken(text));
    return *it;
}

} // namespace

void nameDrawing(const FormControls &controls, const picture::View *view, std::function<QString()> describe)
{
    if (view) {
        for (const auto &[label, text] : {std::pair{controls.Text7, view->text7}, std::pair{controls.Text8, view->text8},
                                          std::pair{controls.Text10, view->text10},
                                          std::pair{controls.Text11, view->text11}})
            if (const QString &name = spokenLabel(text); label->accessibleName() != name)
                label->setAccessibleName(name);
    }
    controls.Picture1->setDescription(std::move(describe));
}
