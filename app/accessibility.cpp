#include "app/accessibility.h"

#include "app/readoutaccessible.h"
#include "app/announcement.h"
#include "picture/picturebox.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QRadioButton>

namespace {

// Screen readers take the window for a top-level window (a frame), with the
// title as its name, rather than for an anonymous pane.
QAccessibleInterface *windowAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("MainForm") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

// An option button or check box as a screen reader works it. The toolkit's
// own "Toggle" only flips the state, and the Click handlers would not run;
// here it is a click, as the mouse and the Space key give.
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

} // namespace

void installAccessibleFactories()
{
    static const bool installed = [] {
        QAccessible::installFactory(windowAccessible);
        QAccessible::installFactory(toggleAccessible);
        QAccessible::installFactory(pictureBoxAccessible);
        QAccessible::installFactory(readoutAccessible);
        QAccessible::installFactory(announcementAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}
