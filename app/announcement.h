#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>

// What the window says to a screen reader beyond what its controls tell of
// themselves. Orca speaks the text changes of the control that has the
// keyboard focus and nothing of the others, and Qt 6.4 tells a change of a
// name or description without the new text, which Orca then cannot say; what
// Orca does speak wherever the focus is, is a notification coming into view.
// So the information panel (PanelVoice) and the scroll bars' steps
// (StepVoice) reach it as notifications, and the focus stays where the pupil
// put it.
//
// A notice for screen readers that is never seen: a child of the window with
// no size, which a reader takes for a notification named by its text. Each
// text is told by showing the notice anew.
class Announcement : public QWidget
{
    Q_OBJECT
public:
    // The window's notice, made when first asked for.
    static Announcement *of(QWidget *window);

    // Line ends (character 13) are told as line breaks.
    void tell(const QString &text);
    const QString &text() const { return m_text; }

signals:
    // Each text as it was given to tell(), once it is told: what the
    // program's own voice says (Narration).
    void told(const QString &text);

private:
    explicit Announcement(QWidget *window);
    // Whatever the platform's screen readers need besides the notice coming
    // into view: on Windows the text as a value change, which Qt's UI
    // Automation bridge raises as a notification for Narrator and NVDA
    // (announcement_win.cpp); nothing elsewhere (announcement_posix.cpp).
    void tellPlatformReaders();

    QString m_text;
};

// Screen readers see an Announcement as a notification. A factory for
// QAccessible::installFactory.
QAccessibleInterface *announcementAccessible(const QString &className, QObject *object);
