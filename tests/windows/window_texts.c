/* What a window of a program shows, as its controls hold it: waits until a
 * visible top-level window of the program is there, with a control whose
 * text holds the given words, and writes the text of each of its controls,
 * one a line ("class: text", line breaks as "\n"), in UTF-8.
 *
 *   window_texts.exe <program's file name, such as setup.exe> <words> [seconds, 30 unless given]
 *
 * Exit code 0 when the words were found, 1 when not in time. Built by
 * tests/desktop/windows.py with x86_64-w64-mingw32-gcc.
 */
#include "windowof.h"

#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

static const wchar_t *wanted;
static const wchar_t *words;
static HWND found;

static wchar_t *textOf(HWND control)
{
    LRESULT length = SendMessageW(control, WM_GETTEXTLENGTH, 0, 0);
    wchar_t *text = calloc((size_t)length + 1, sizeof *text);
    if (text)
        SendMessageW(control, WM_GETTEXT, (WPARAM)length + 1, (LPARAM)text);
    return text;
}

static BOOL CALLBACK lookInControl(HWND control, LPARAM top)
{
    wchar_t *text = textOf(control);
    BOOL more = TRUE;
    if (text && wcsstr(text, words)) {
        found = (HWND)top;
        more = FALSE;
    }
    free(text);
    return more;
}

static BOOL CALLBACK lookInWindow(HWND window, LPARAM unused)
{
    (void)unused;
    if (!IsWindowVisible(window))
        return TRUE;
    if (!windowOf(window, wanted))
        return TRUE;
    EnumChildWindows(window, lookInControl, (LPARAM)window);
    return found ? FALSE : TRUE;
}

static void writeUtf8(const wchar_t *text)
{
    for (const wchar_t *c = text; *c; ++c) {
        if (*c == L'\r')
            continue;
        if (*c == L'\n') {
            fputs("\\n", stdout);
            continue;
        }
        char bytes[8];
        int n = WideCharToMultiByte(CP_UTF8, 0, c, 1, bytes, sizeof bytes, NULL, NULL);
        fwrite(bytes, 1, (size_t)n, stdout);
    }
}

static BOOL CALLBACK writeControl(HWND control, LPARAM unused)
{
    (void)unused;
    wchar_t name[64];
    GetClassNameW(control, name, 64);
    wchar_t *text = textOf(control);
    writeUtf8(name);
    fputs(": ", stdout);
    if (text)
        writeUtf8(text);
    fputc('\n', stdout);
    free(text);
    return TRUE;
}

int wmain(int argc, wchar_t **argv)
{
    if (argc < 3)
        return 2;
    wanted = argv[1];
    words = argv[2];
    const DWORD seconds = argc > 3 ? (DWORD)_wtoi(argv[3]) : 30;
    const DWORD start = GetTickCount();
    while (!found && GetTickCount() - start < seconds * 1000) {
        EnumWindows(lookInWindow, 0);
        if (!found)
            Sleep(200);
    }
    if (!found)
        return 1;
    EnumChildWindows(found, writeControl, 0);
    return 0;
}
