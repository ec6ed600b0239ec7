/* A stand-in for Windows' uiautomationcore.dll in the test's Wine prefix, in
 * the place of a screen reader: it says that a client listens, and writes
 * each call that Qt's UI Automation bridge makes into a log, one line a call,
 * in UTF-8: the notifications with their text, which is what Narrator and
 * NVDA would speak.
 *
 * Wine's own uiautomationcore has no UiaRaiseNotificationEvent and always
 * says that nobody listens, so Qt would send nothing. Qt looks up these six
 * functions at run time (qwindowsuiawrapper.cpp); UiaClientsAreListening,
 * asked before each event, is not logged.
 *
 * The log is the file that COULOMB_UIA_LOG names (a Windows path), appended.
 * Built by tests/desktop/windows.py:
 *   x86_64-w64-mingw32-gcc -shared -o uiautomationcore.dll uiautomationcore.c
 * and loaded with WINEDLLOVERRIDES=uiautomationcore=n from system32.
 */
#include <windows.h>

#include <stdio.h>

static void logLine(const char *what, const wchar_t *text)
{
    wchar_t path[MAX_PATH];
    if (!GetEnvironmentVariableW(L"COULOMB_UIA_LOG", path, MAX_PATH))
        return;
    HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return;
    char line[16384];
    int n = snprintf(line, sizeof line, "%s", what);
    if (text) {
        line[n++] = ' ';
        /* One line a call: a line break in the text is written as "\n". */
        for (const wchar_t *c = text; *c && n < (int)sizeof line - 16; ++c) {
            if (*c == L'\n' || *c == L'\r') {
                line[n++] = '\\';
                line[n++] = 'n';
            } else {
                n += WideCharToMultiByte(CP_UTF8, 0, c, 1, line + n, (int)sizeof line - 16 - n, NULL, NULL);
            }
        }
    }
    line[n++] = '\n';
    DWORD written;
    WriteFile(file, line, (DWORD)n, &written, NULL);
    CloseHandle(file);
}

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening(void)
{
    return TRUE;
}

/* kind and processing are NotificationKind and NotificationProcessing. */
__declspec(dllexport) HRESULT WINAPI UiaRaiseNotificationEvent(void *provider, int kind, int processing,
                                                               BSTR displayString, BSTR activityId)
{
    (void)provider;
    (void)activityId;
    char what[64];
    snprintf(what, sizeof what, "notification kind=%d processing=%d:", kind, processing);
    logLine(what, displayString ? displayString : L"");
    return S_OK;
}

__declspec(dllexport) LRESULT WINAPI UiaReturnRawElementProvider(HWND hwnd, WPARAM wParam, LPARAM lParam,
                                                                 void *provider)
{
    (void)hwnd;
    (void)wParam;
    (void)lParam;
    (void)provider;
    logLine("element provider returned", NULL);
    return 0;
}

__declspec(dllexport) HRESULT WINAPI UiaHostProviderFromHwnd(HWND hwnd, void **provider)
{
    (void)hwnd;
    if (provider)
        *provider = NULL;
    logLine("host provider asked", NULL);
    return E_NOTIMPL;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationPropertyChangedEvent(void *provider, int id, VARIANT oldValue,
                                                                            VARIANT newValue)
{
    (void)provider;
    (void)oldValue;
    char what[64];
    snprintf(what, sizeof what, "property %d changed", id);
    logLine(what, newValue.vt == VT_BSTR && newValue.bstrVal ? newValue.bstrVal : NULL);
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationEvent(void *provider, int id)
{
    (void)provider;
    char what[64];
    snprintf(what, sizeof what, "event %d", id);
    logLine(what, NULL);
    return S_OK;
}
