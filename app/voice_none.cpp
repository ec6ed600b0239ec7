#include "app/voice.h"

#include <QCoreApplication>

// A build without the voice (COULOMB_VOICE=OFF): F2 says that there is none.
std::unique_ptr<Voice> systemVoice(QString *why)
{
    if (why)
        *why = QStringLiteral("the program was built without a voice (COULOMB_VOICE=OFF)");
    return nullptr;
}

bool screenReaderRunning()
{
    return false;
}
