/*
 * Keeps one sizeless child widget per window and passes texts to screen readers by hiding and
 * showing it again. The accessible interface holds no copy but reads the notice's current text, so
 * tell() stores it first.
 */
#include "app/announcement.h"

#include "info/lineends.h"

#include <QAccessibleWidget>

namespace {

class AnnouncementAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncementAccessible(Announcement *notice)
        : QAccessibleWidget(notice, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Announcement *>(object())->text();
        return QAccessibleWidget::text(t);
    }
};

} // namespace

QAccessibleInterface *announcementAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("Announcement") && object)
        return new AnnouncementAccessible(static_cast<Announcement *>(object));
    return nullptr;
}

Announcement *Announcement::of(QWidget *window)
{
    // The null name matches any object name; direct children only, so a notice deeper in the tree
    // is not taken.
    auto *notice = window->findChild<Announcement *>(QString(), Qt::FindDirectChildrenOnly);
    return notice ? notice : new Announcement(window);
}

Announcement::Announcement(QWidget *window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("Announcement"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    // Hidden explicitly, so showing the window later does not show the notice too.
    hide();
}

void Announcement::tell(const QString &text)
{
    m_text = info::withLineBreaks(text);
    // Coming into view is what a reader speaks; the text is already in place.
    hide();
    // On a notice still visible from the last text, show() without the hide() would do nothing.
    show();
    tellPlatformReaders();
    emit told(text);
}
