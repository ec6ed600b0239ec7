; The Windows installer of "Закон Кулона", for a school's administrator.
; Built on Linux with Debian's NSIS by packaging/windows/make-installer.sh:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0 -DSIZE_KB=<its size> -DSTAGE=<the portable folder>
;            -DICON=<the program's .ico> -DOUTFILE=<setup.exe> installer.nsi
; with <the portable folder>.files.nsh and .unfiles.nsh beside the folder.
; Installs for every user of the PC into Program Files, with two Start-menu
; entries and an uninstaller in "Apps & features". Silent with /S, both ways:
;   zakon-kulona-1.0-setup.exe /S [/D=C:\Path]
;   "C:\Program Files\Zakon Kulona\uninstall.exe" /S [_?=C:\Program Files\Zakon Kulona]
;
; Before it changes anything, each refuses, with a message or under /S with
; its exit code alone:
;   3  the installer, on Windows older than 10 version 1809, where Qt 6 does
;      not run;
;   4  either, while a copy of the program runs, in any session of the PC
;      (unless, asked, the user closes it and retries);
;   5  the installer, when the version installed before could not be removed.
; NSIS's own: 0 done, 1 cancelled by the user, 2 stopped by an error. The
; uninstaller runs from a copy of itself and its caller ends at once with 0,
; unless it is run in place with _?=<its folder>; it then leaves itself
; behind.
;
; Over a version installed before, the installer first runs that version's
; own uninstaller, which knows its files, so that no file of it stays.

Unicode true
; A 64-bit installer: the 32-bit stub does not run where Windows has no 32-bit part.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include LogicLib.nsh
!include WinVer.nsh

!define APP_ID "zakon-kulona"
!define APP_NAME "Закон Кулона"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_ID}"
; Held by every running copy of the program (app/runningmark_win.cpp).
!define RUNNING_MARK "Global\zakon-kulona-running"
; Windows 10 version 1809, the oldest that Qt 6 supports.
!define OLDEST_BUILD 17763
!define EXIT_OLD_WINDOWS 3
!define EXIT_RUNNING 4
!define EXIT_OLD_VERSION 5

!define LICENCE_NOTE "«${APP_NAME}» — свободная программа: её можно запускать, изучать, изменять и передавать другим на условиях лицензии GNU GPL версии 3 или любой более поздней. Принимать условия не нужно."
!define OLD_WINDOWS_NOTE "«${APP_NAME}» работает в Windows 10 версии 1809 и более новых, а на этом компьютере Windows старше. Программа не установлена."
; $R0: what stops, "установку" or "удаление".
!define RUNNING_NOTE "«${APP_NAME}» сейчас открыт (может быть, у другого пользователя этого компьютера). Закройте программу и нажмите «Повтор». «Отмена» прекращает $R0, ничего не меняя."
!define OLD_VERSION_NOTE "Прежнюю версию «${APP_NAME}» в $OldDir не удалось удалить. Программа не установлена."

Name "${APP_NAME}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$PROGRAMFILES64\Zakon Kulona"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1049 "ProductName" "${APP_NAME}"
VIAddVersionKey /LANG=1049 "FileDescription" "${APP_NAME}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "2026 The Zakon Kulona developers, GPL-3.0-or-later"

; The program's licence, shown before anything is asked; /S skips it with
; every other page. Nothing in it is to be accepted for using the program.
LicenseData "${STAGE}/licences/zakon-kulona.txt"
Page license
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles
LoadLanguageFile "${NSISDIR}\Contrib\Language files\Russian.nlf"
LicenseText "${LICENCE_NOTE}" "Далее >"

; The version installed before, as its uninstaller entry gives it.
Var OldDir

; Until no copy of the program runs: asks to close it, and under /S or on
; "Отмена" ends with EXIT_RUNNING, nothing changed.
!macro PROGRAM_CLOSED un
Function ${un}ProgramClosed
    ${Do}
        ; SYNCHRONIZE; a mark that is there but not open to this user is
        ; "access denied" (5), none at all "not found".
        System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MARK}") p.r0 ?e'
        Pop $1
        ${If} $0 P<> 0
            System::Call 'kernel32::CloseHandle(p r0)'
        ${ElseIf} $1 <> 5
            ${Break}
        ${EndIf}
        MessageBox MB_ICONEXCLAMATION|MB_RETRYCANCEL "${RUNNING_NOTE}" /SD IDCANCEL IDRETRY retry
        SetErrorLevel ${EXIT_RUNNING}
        Quit
    retry:
    ${Loop}
FunctionEnd
!macroend
!insertmacro PROGRAM_CLOSED ""
!insertmacro PROGRAM_CLOSED "un."

Function .onInit
    SetShellVarContext all
    StrCpy $R0 "установку"
    ${IfNot} ${AtLeastBuild} ${OLDEST_BUILD}
        MessageBox MB_ICONSTOP|MB_OK "${OLD_WINDOWS_NOTE}" /SD IDOK
        SetErrorLevel ${EXIT_OLD_WINDOWS}
        Quit
    ${EndIf}
    Call ProgramClosed
    ReadRegStr $OldDir HKLM "${UNINSTALL_KEY}" "InstallLocation"
FunctionEnd

Function un.onInit
    SetShellVarContext all
    StrCpy $R0 "удаление"
    Call un.ProgramClosed
FunctionEnd

Section
    ; Once more: a copy may have been started while the pages were open.
    Call ProgramClosed
    ${If} $OldDir != ""
    ${AndIf} ${FileExists} "$OldDir\uninstall.exe"
        ClearErrors
        ExecWait '"$OldDir\uninstall.exe" /S _?=$OldDir' $0
        ${If} ${Errors}
        ${OrIf} $0 <> 0
            MessageBox MB_ICONSTOP|MB_OK "${OLD_VERSION_NOTE}" /SD IDOK
            SetErrorLevel ${EXIT_OLD_VERSION}
            Quit
        ${EndIf}
        ; Run in place, it leaves itself.
        Delete "$OldDir\uninstall.exe"
        RMDir "$OldDir"
    ${EndIf}

    ; The portable folder's files, listed one by one by make-installer.sh.
    !include "${STAGE}.files.nsh"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortCut "$SMPROGRAMS\${APP_NAME}.lnk" "$INSTDIR\${APP_ID}.exe" "" "$INSTDIR\${APP_ID}.exe" 0
    CreateShortCut "$SMPROGRAMS\${APP_NAME} — для проектора.lnk" "$INSTDIR\${APP_ID}.exe" "--zoom 200" \
        "$INSTDIR\${APP_ID}.exe" 0

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Zakon Kulona developers"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${APP_ID}.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
    Call un.ProgramClosed
    Delete "$SMPROGRAMS\${APP_NAME}.lnk"
    Delete "$SMPROGRAMS\${APP_NAME} — для проектора.lnk"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ; Only what was installed, so that an install into a folder that holds
    ; other files leaves them there; the folders go when they are empty.
    !include "${STAGE}.unfiles.nsh"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
SectionEnd
