#include "app/voice.h"

#include "speech/spoken.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QLocale>
#include <QTextToSpeech>

namespace {

// Qt TextToSpeech's speech-dispatcher engine (Debian package
// qt6-speech-speechd-plugin), which speaks with espeak-ng's voices through
// speech-dispatcher; Qt's other engine here, flite, has no Russian.
const char Engine[] = "speechd";

// Qt's error texts end in a full stop; the program's messages put their own.
QString withoutStop(QString text)
{
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

class SpeechdVoice : public Voice
{
public:
    SpeechdVoice()
        : m_speech(QString::fromLatin1(Engine))
    {
        QObject::connect(&m_speech, &QTextToSpeech::errorOccurred, [this](auto, const QString &error) {
            const QString why = withoutStop(error);
            logVoice(QStringLiteral("failed"), why);
            if (failed)
                failed(why);
        });
        // Qt's engine starts in the desktop's locale, and fails where it has
        // no voice for that (the C locale): the program's language is chosen.
        const QLocale::Language wanted =
            speech::language() == speech::Language::English ? QLocale::English : QLocale::Russian;
        for (const QLocale &l : m_speech.availableLocales())
            if (l.language() == wanted) {
                m_speech.setLocale(l);
                m_hasLanguage = true;
                break;
            }
    }

    bool ready(QString *why) const
    {
        if (m_speech.state() != QTextToSpeech::Error
            || (m_speech.errorReason() == QTextToSpeech::ErrorReason::Configuration && m_hasLanguage))
            return true;
        *why = withoutStop(m_speech.errorString());
        return false;
    }

    void say(const QString &text) override
    {
        logVoice(QStringLiteral("say"), text);
        // speech-dispatcher queues a message behind one still being said.
        m_speech.stop(QTextToSpeech::BoundaryHint::Immediate);
        m_speech.say(text);
    }

private:
    QTextToSpeech m_speech;
    bool m_hasLanguage = false;
};

} // namespace

std::unique_ptr<Voice> systemVoice(QString *why)
{
    if (!QTextToSpeech::availableEngines().contains(QLatin1String(Engine))) {
        *why = QStringLiteral("Qt's speech-dispatcher engine is not installed (Debian package qt6-speech-speechd-plugin)");
        logVoice(QStringLiteral("failed"), *why);
        return nullptr;
    }
    auto voice = std::make_unique<SpeechdVoice>();
    if (!voice->ready(why)) {
        *why = QStringLiteral("no speech service (speech-dispatcher): %1").arg(*why);
        logVoice(QStringLiteral("failed"), *why);
        return nullptr;
    }
    return voice;
}

bool screenReaderRunning()
{
    // The accessibility bus's own status, which a screen reader sets while
    // it runs; no session bus, or no accessibility bus, is no screen reader.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage get = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled");
    const QDBusReply<QDBusVariant> reply = bus.call(get, QDBus::Block, 2000);
    return reply.isValid() && reply.value().variant().toBool();
}
