/*
 * Takes the arguments from the system's own command line, ignoring argv, and delivers an answer by
 * trying the standard handle, then the parent's console, then a message box. Both console attempts
 * go through writeTo, whose false result sends control on to the next place.
 */
#include "app/commandlineio.h"

#include "app/commandline.h"

#include <qt_windows.h>
#include <shellapi.h>

QStringList commandLineArguments(int, char *[])
{
    QStringList arguments;
    int count = 0;
    // The list and its strings are one block, which a single LocalFree releases; on null the
    // result stays empty.
    if (wchar_t **list = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            arguments << QString::fromWCharArray(list[i]);
        LocalFree(list);
    }
    return arguments;
}

namespace {

bool writeTo(HANDLE handle, const QString &text)
{
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return false;
    DWORD mode = 0;
    DWORD written = 0;
    // Only a console handle has a mode, so success here selects UTF-16, counted in code units:
    // "Да\n" is 3 of them, but 5 bytes in the UTF-8 branch.
    if (GetConsoleMode(handle, &mode))
        return WriteConsoleW(handle, reinterpret_cast<const wchar_t *>(text.utf16()), DWORD(text.size()), &written,
                             nullptr);
    const QByteArray bytes = text.toUtf8();
    return WriteFile(handle, bytes.constData(), DWORD(bytes.size()), &written, nullptr);
}

} // namespace

void showCommandLineAnswer(const QString &text, bool error)
{
    const DWORD which = error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
    if (writeTo(GetStdHandle(which), text))
        return;
    // Started from a command prompt: its console, which the program joins
    // (the prompt does not wait for a windowed program, so the answer may
    // come after its next prompt, as with any windowed program).
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
        const bool written = writeTo(console, QLatin1String("\n") + text);
        if (console != INVALID_HANDLE_VALUE)
            CloseHandle(console);
        FreeConsole();
        if (written)
            return;
    }
    // A named string, so that the buffer behind title.utf16() lives until MessageBoxW returns.
    const QString title = QString::fromLatin1(ProgramName);
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(text.utf16()),
                reinterpret_cast<const wchar_t *>(title.utf16()), MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION));
}
