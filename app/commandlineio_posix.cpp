/*
 * Converts arguments and answers with QString's local 8-bit functions; the temporary byte array
 * lives until fputs has returned.
 */
#include "app/commandlineio.h"

#include <cstdio>

QStringList commandLineArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void showCommandLineAnswer(const QString &text, bool error)
{
    std::fputs(text.toLocal8Bit().constData(), error ? stderr : stdout);
}
