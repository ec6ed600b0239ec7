/*
 * Speaks the window's notices through a voice made on first use. A notice arrives in heard(), is
 * kept in m_last and is spoken while m_on is set. Only turnOn() sets m_on, once m_voice exists, so
 * code that finds it set uses the voice without a null check.
 */
#include "app/narration.h"

#include "app/announcement.h"

#include <QWidget>

#include <utility>

Narration::Narration(QWidget *window, MakeVoice make)
    : QObject(window)
    , m_window(window)
    , m_make(std::move(make))
{
    connect(Announcement::of(window), &Announcement::told, this, &Narration::heard);
}

Narration::~Narration() = default;

bool Narration::turnOn()
{
    if (m_failed)
        return false; // said once already
    if (!m_voice) {
        QString why = QStringLiteral("no voice on this desktop");
        // With an empty m_make the default reason above is what fail() reports.
        m_voice = m_make ? m_make(&why) : nullptr;
        if (!m_voice) {
            fail(why);
            return false;
        }
        m_voice->failed = [this](const QString &reason) { fail(reason); };
    }
    m_on = true;
    return true;
}

void Narration::turnOnQuietly()
{
    turnOn();
}

void Narration::toggle()
{
    if (m_on) {
        // Its last words, then silence.
        const QString off = tr("Озвучивание выключено");
        m_voice->say(off);
        m_on = false;
        // If say() has just failed, fail() has already told its own notice.
        if (!m_failed)
            tellState(off);
    } else if (turnOn()) {
        const QString on = tr("Озвучивание включено");
        m_voice->say(on);
        // A failure reported inside say() has cleared m_on again.
        if (m_on)
            tellState(on);
    }
}

// A screen reader hears the state too; the voice has said it already, and
// it is no text of the lesson to say again.
void Narration::tellState(const QString &text)
{
    // Makes heard() skip this text, so m_last keeps the lesson's text for sayAgain().
    m_tellingState = true;
    Announcement::of(m_window)->tell(text);
    m_tellingState = false;
}

void Narration::sayAgain()
{
    if (m_on && !m_last.isEmpty())
        m_voice->say(m_last);
}

void Narration::say(const QString &text)
{
    // Kept while off too, so sayAgain() can say it after a later toggle().
    m_last = text;
    if (m_on)
        m_voice->say(text);
}

void Narration::heard(const QString &text)
{
    if (!m_tellingState)
        say(text);
}

void Narration::fail(const QString &why)
{
    m_on = false;
    // A repeated failure stops here, with m_on already cleared.
    if (std::exchange(m_failed, true))
        return;
    emit unavailable(why);
    tellState(tr("Озвучивание недоступно"));
}
