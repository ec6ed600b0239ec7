/* Whether a top-level window belongs to the program whose file name (such as
 * zakon-kulona.exe, without its folder, any case) is given; for the small
 * Windows tools of the tests, each built from one .c file. */
#pragma once

#include <windows.h>

#include <wchar.h>

static BOOL windowOf(HWND window, const wchar_t *program)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process)
        return FALSE;
    wchar_t path[MAX_PATH];
    DWORD size = MAX_PATH;
    BOOL named = QueryFullProcessImageNameW(process, 0, path, &size);
    CloseHandle(process);
    if (!named)
        return FALSE;
    const wchar_t *file = wcsrchr(path, L'\\');
    file = file ? file + 1 : path;
    return _wcsicmp(file, program) == 0;
}
