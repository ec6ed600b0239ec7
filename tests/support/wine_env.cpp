// Runs a Windows program with environment variables that Wine does not pass
// on from Linux (it keeps every QT_* variable for itself): each variable
// COULOMB_WINE_SET_<NAME>=<value> of this process becomes <NAME>=<value> for
// the program. Used by wine.sh, the tests' runner under Wine.
// Usage: wine_env.exe <program.exe> [arguments...]; exits with its exit code.

#include <windows.h>

#include <cwchar>
#include <string>

namespace {

const wchar_t Prefix[] = L"COULOMB_WINE_SET_";

void passVariables()
{
    wchar_t *block = GetEnvironmentStringsW();
    if (!block)
        return;
    const std::size_t prefixLength = std::wcslen(Prefix);
    for (const wchar_t *entry = block; *entry; entry += std::wcslen(entry) + 1) {
        if (std::wcsncmp(entry, Prefix, prefixLength) != 0)
            continue;
        const std::wstring assignment(entry + prefixLength);
        const std::size_t equals = assignment.find(L'=');
        if (equals == std::wstring::npos || equals == 0)
            continue;
        SetEnvironmentVariableW(assignment.substr(0, equals).c_str(), assignment.substr(equals + 1).c_str());
    }
    FreeEnvironmentStringsW(block);
}

// The command line after this program's own path, as Windows quotes it.
const wchar_t *afterFirstArgument(const wchar_t *line)
{
    bool quoted = false;
    for (; *line; ++line) {
        if (*line == L'"')
            quoted = !quoted;
        else if (!quoted && (*line == L' ' || *line == L'\t'))
            break;
    }
    while (*line == L' ' || *line == L'\t')
        ++line;
    return line;
}

} // namespace

int main()
{
    passVariables();
    std::wstring command = afterFirstArgument(GetCommandLineW());
    if (command.empty())
        return 2;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process))
        return 127;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return int(code);
}
