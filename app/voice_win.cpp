#include "app/voice.h"

#include "speech/spoken.h"

#include <windows.h>

#include <sapi.h>

namespace {

QString hresult(const char *call, HRESULT hr)
{
    return QStringLiteral("%1 returned 0x%2").arg(QLatin1String(call)).arg(ulong(hr), 8, 16, QLatin1Char('0'));
}

template<typename T>
void release(T *&p)
{
    if (p)
        p->Release();
    p = nullptr;
}

// The installed voice of `language` ("419" Russian, "409" English), where
// Windows has one; null for the default voice.
ISpObjectToken *voiceOf(const wchar_t *language)
{
    ISpObjectTokenCategory *category = nullptr;
    IEnumSpObjectTokens *tokens = nullptr;
    ISpObjectToken *token = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_SpObjectTokenCategory, nullptr, CLSCTX_ALL, IID_ISpObjectTokenCategory,
                                   reinterpret_cast<void **>(&category)))
        && SUCCEEDED(category->SetId(SPCAT_VOICES, FALSE))
        && SUCCEEDED(category->EnumTokens(language, nullptr, &tokens)))
        if (tokens->Next(1, &token, nullptr) != S_OK)
            token = nullptr;
    release(tokens);
    release(category);
    return token;
}

// SAPI 5's own voice object, spoken to directly. Asynchronous, each text
// purging the one before; plain text, so that a "<" of a formula is read,
// not taken for markup.
class SapiVoice : public Voice
{
public:
    explicit SapiVoice(ISpVoice *voice)
        : m_voice(voice)
    {
    }
    ~SapiVoice() override { release(m_voice); }

    void say(const QString &text) override
    {
        logVoice(QStringLiteral("say"), text);
        const HRESULT hr = m_voice->Speak(reinterpret_cast<const wchar_t *>(text.utf16()),
                                          SPF_ASYNC | SPF_PURGEBEFORESPEAK | SPF_IS_NOT_XML, nullptr);
        if (FAILED(hr)) {
            const QString why = hresult("ISpVoice::Speak", hr);
            logVoice(QStringLiteral("failed"), why);
            if (failed)
                failed(why);
        }
    }

private:
    ISpVoice *m_voice;
};

} // namespace

std::unique_ptr<Voice> systemVoice(QString *why)
{
    // The window's thread has COM already (Qt's OLE for drag and drop); this
    // only makes sure, and is never undone.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ISpVoice *voice = nullptr;
    const HRESULT hr =
        CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice, reinterpret_cast<void **>(&voice));
    if (FAILED(hr)) {
        *why = QStringLiteral("no SAPI 5 voice (%1)").arg(hresult("CoCreateInstance(SpVoice)", hr));
        logVoice(QStringLiteral("failed"), *why);
        return nullptr;
    }
    const bool english = speech::language() == speech::Language::English;
    if (ISpObjectToken *token = voiceOf(english ? L"Language=409" : L"Language=419")) {
        voice->SetVoice(token);
        token->Release();
    }
    return std::make_unique<SapiVoice>(voice);
}

bool screenReaderRunning()
{
    BOOL running = FALSE;
    return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) && running;
}
