/* What a screen reader does first: asks each top-level window of the
 * program for its UI Automation element (WM_GETOBJECT with UiaRootObjectId),
 * which is what starts Qt's UI Automation bridge; from then on it sends its
 * events while a client listens (the stand-in uiautomationcore.dll says one
 * does).
 *
 *   uia_client.exe <program's file name, such as zakon-kulona.exe>
 *
 * Exit code 0 when it reached at least one window of the program. Built by
 * tests/desktop/windows.py with x86_64-w64-mingw32-gcc.
 */
#include "windowof.h"

#include <windows.h>

#include <wchar.h>

static const wchar_t *wanted;
static int asked;

static BOOL CALLBACK askWindow(HWND window, LPARAM unused)
{
    (void)unused;
    if (!windowOf(window, wanted))
        return TRUE;
    DWORD_PTR result = 0;
    /* UiaRootObjectId is -25. */
    SendMessageTimeoutW(window, WM_GETOBJECT, 0, (LPARAM)(LONG)-25, SMTO_ABORTIFHUNG, 5000, &result);
    ++asked;
    return TRUE;
}

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2)
        return 2;
    wanted = argv[1];
    EnumWindows(askWindow, 0);
    return asked > 0 ? 0 : 1;
}
