#include "app/stepvoice.h"

#include "app/announcement.h"
#include "input/scrollbarkeys.h"
#include "speech/spoken.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStringList>

StepVoice::StepVoice(QWidget *window, std::vector<std::pair<QScrollBar *, QLineEdit *>> bars,
                     std::vector<QLineEdit *> readouts)
    : QObject(window)
    , m_window(window)
    , m_bars(std::move(bars))
    , m_readouts(std::move(readouts))
{
    m_rest.setSingleShot(true);
    m_rest.setInterval(RestMilliseconds);
    connect(&m_rest, &QTimer::timeout, this, &StepVoice::rest);
    for (const auto &entry : m_bars) {
        QScrollBar *b = entry.first;
        // Connected before the window's handlers, so that the readouts are
        // still those from before the step.
        connect(b, &QScrollBar::valueChanged, this, [this, b] { stepped(b); });
        connect(b, &QScrollBar::sliderMoved, this, [this, b] { stepped(b); });
        b->installEventFilter(this);
    }
}

std::vector<QString> StepVoice::readoutTexts() const
{
    std::vector<QString> texts;
    texts.reserve(m_readouts.size());
    for (const QLineEdit *r : m_readouts)
        texts.push_back(r->text());
    return texts;
}

void StepVoice::stepped(QScrollBar *bar)
{
    if (m_moving != bar) {
        // Another bar starts while this one still waits: its sentence must be told now, before
        // m_before is overwritten.
        if (m_moving)
            rest();
        m_moving = bar;
        m_before = readoutTexts();
    }
    // Starting a running timer begins its interval anew, so steps at 0, 200 and 400 ms give one
    // sentence at about 750 ms. With a key held, the release starts it instead.
    if (m_keyHeld)
        m_rest.stop();
    else
        m_rest.start();
}

bool StepVoice::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Every press of a step key holds the bar, a first one or a repeat:
        // a repeat comes only while the key is down.
        auto *key = static_cast<QKeyEvent *>(event);
        if (isScrollBarKey(key->key())) {
            m_keyHeld = true;
            m_rest.stop();
        }
        break;
    }
    case QEvent::KeyRelease: {
        // The rest starts, not the sentence: a repeat of a held key comes as
        // a release and a new press, which follows within moments and stops
        // it again.
        auto *key = static_cast<QKeyEvent *>(event);
        if (isScrollBarKey(key->key()) && m_keyHeld) {
            m_keyHeld = false;
            if (m_moving == watched)
                m_rest.start();
        }
        break;
    }
    case QEvent::FocusOut:
        // The release may go elsewhere; the pause decides then.
        if (m_keyHeld) {
            m_keyHeld = false;
            if (m_moving)
                m_rest.start();
        }
        break;
    default:
        break;
    }
    return false;
}

QString StepVoice::sentence(QScrollBar *bar) const
{
    QStringList parts;
    auto part = [&parts](const QWidget *named, const QString &text) {
        const QString t = text.trimmed();
        if (!t.isEmpty())
            //: What a screen reader says of one readout after a scroll step: %1 is the readout's name (its
            //: caption, "Заряд1=q1"), %2 its text (" 5нКл").
            parts << QCoreApplication::translate("StepVoice", "%1: %2").arg(named->accessibleName(), speech::spoken(t));
    };
    const QLineEdit *own = nullptr;
    for (const auto &[b, readout] : m_bars)
        if (b == bar)
            own = readout;
    if (own)
        part(own, own->text());
    for (size_t i = 0; i < m_readouts.size(); ++i) {
        const QLineEdit *r = m_readouts[i];
        const bool changed = i >= m_before.size() || m_before[i] != r->text();
        if (r != own && changed)
            part(r, r->text());
    }
    return parts.join(QLatin1String(". "));
}

void StepVoice::rest()
{
    m_rest.stop();
    QScrollBar *bar = m_moving;
    // Cleared so that the next step, even of the same bar, stores fresh texts.
    m_moving = nullptr;
    if (!bar)
        return;
    const QString said = sentence(bar);
    // Only after sentence(), which compares against these texts.
    m_before.clear();
    // In an inactive window the sentence is dropped, not kept for later as PanelVoice does with
    // its text.
    if (!said.isEmpty() && m_window->isActiveWindow())
        Announcement::of(m_window)->tell(said);
}
