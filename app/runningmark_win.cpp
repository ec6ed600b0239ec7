// The mark of a running copy of the program, which its installer and
// uninstaller look for before they change a file: a named mutex in Windows'
// global namespace, so that it is seen from every session of the PC (a pupil
// logged on at the console, another over Remote Desktop, the administrator's
// deployment tool in session 0). Every copy holds it from start to end:
// Windows closes it with the process, however the process ends.
//
// The first copy makes it with a security descriptor that lets everyone open
// it to wait on it, so that the copies of other users hold the same mutex;
// the mutex is never owned, only held open.

#include <QCoreApplication>
#include <QGuiApplication>

#include <qt_windows.h>
#include <sddl.h>

namespace {

// Also in packaging/windows/installer.nsi.
constexpr wchar_t MarkName[] = L"Global\\zakon-kulona-running";

void holdRunningMark()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    // Full access for the system and administrators, waiting for everyone.
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:(A;;GA;;;SY)(A;;GA;;;BA)(A;;0x00100000;;;WD)",
                                                              SDDL_REVISION_1, &descriptor, nullptr))
        descriptor = nullptr;
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
    // Held open, never closed: the process's end closes it.
    CreateMutexExW(&attributes, MarkName, 0, SYNCHRONIZE);
    if (descriptor)
        LocalFree(descriptor);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(holdRunningMark)
