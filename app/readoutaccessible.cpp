/*
 * Gives a screen reader its view of a line edit in the main window. The toolkit offers an object
 * to the factory at the end, which either returns null, leaving it to the other factories, or
 * wraps the line edit. The reader then gets the wrapper's text side through interface_cast and
 * works in character offsets. Answers are read from the live QLineEdit when asked for, so there is
 * no copy to keep in step.
 */
#include "app/readoutaccessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

namespace {

class ReadoutAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ReadoutAccessible(QLineEdit *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The base class does not know of the second base, so without this branch a reader would
        // not find these text methods. The cast must come before the pointer turns into void, as
        // the text part has its own address inside the object.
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
        // A line edit has at most one selection, so index 0 is the only valid one; otherwise the
        // range stays 0 to 0.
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
        // QLineEdit wants a start and a length, the interface gives an exclusive end: offsets 2
        // and 5 select 3 characters from 2.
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
        // The offset just past the last character is a valid cursor position but has no character,
        // so it gets an empty rectangle too.
        if (offset < 0 || offset >= t.size())
            return QRect();
        const QFontMetrics fm(edit()->font());
        const QMargins margins = edit()->textMargins();
        const QRect inner = edit()->contentsRect().adjusted(2 + margins.left(), margins.top(), -2 - margins.right(),
                                                            -margins.bottom());
        const int width = fm.horizontalAdvance(t);
        int left = inner.left();
        // With an inner width of 100 and a text 40 wide, centred text starts 30 pixels in and
        // right-aligned text 60.
        if (edit()->alignment() & Qt::AlignHCenter)
            left += (inner.width() - width) / 2;
        else if (edit()->alignment() & Qt::AlignRight)
            left += inner.width() - width;
        const int x = left + fm.horizontalAdvance(t.left(offset));
        const int y = inner.top() + (inner.height() - fm.height()) / 2;
        const QRect local(x, y, fm.horizontalAdvance(t.at(offset)), fm.height());
        // Readers expect screen coordinates; only the corner needs mapping, the size stays.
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

} // namespace

QAccessibleInterface *readoutAccessible(const QString &className, QObject *object)
{
    // The null test must stand before the call on the object. The name test comes first and turns
    // away other classes cheaply.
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

