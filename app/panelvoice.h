#pragma once

#include <QObject>
#include <QString>

class QWidget;

// The voice of the information panel (see Announcement): each text shown
// there is said once the event that showed it is over, so after the focus has
// settled (a button that went grey has handed it on by then) and the reader
// has said where it is. Of several texts shown in one event only the last is
// said. A text shown before the window is active waits for it (the greeting
// at start-up); one shown while the answer prompt is open is not said, as the
// prompt carries the question itself.
class PanelVoice : public QObject
{
public:
    explicit PanelVoice(QWidget *window);

    // `text` as shown, said in its spoken form; `saidAfter`, already in
    // words, follows it.
    void say(const QString &text, const QString &saidAfter = QString());

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sayPending();

    QWidget *m_window;
    QString m_pending;
    QString m_pendingAfter;
    bool m_hasPending = false;
    bool m_posted = false;
};
