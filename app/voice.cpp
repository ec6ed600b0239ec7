/*
 * Each call opens the log anew and appends one line, so no file stays open between calls.
 */
#include "app/voice.h"

#include <QFile>

void logVoice(const QString &what, const QString &text)
{
    const QString path = qEnvironmentVariable("COULOMB_VOICE_LOG");
    if (path.isEmpty())
        return;
    QFile log(path);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    QString line = what + QLatin1String(": ") + text;
    // Escaped so that a text of several lines stays one line of the log.
    line.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    log.write((line + QLatin1Char('\n')).toUtf8());
}
