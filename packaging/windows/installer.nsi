; The Windows installer of "Закон Кулона", for a school's administrator.
; Built on Linux with Debian's NSIS by scripts/windows.sh:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0 -DSIZE_KB=<its size> -DSTAGE=<the portable folder>
;            -DOUTFILE=<setup.exe> installer.nsi
; with <the portable folder>.files.nsh and .unfiles.nsh beside the folder.
; Installs for every user of the PC into Program Files, with two Start-menu
; entries and an uninstaller in "Apps & features". Silent with /S, both ways:
;   zakon-kulona-1.0-setup.exe /S [/D=C:\Path]
;   "C:\Program Files\Zakon Kulona\uninstall.exe" /S

Unicode true
; A 64-bit installer: the 32-bit stub does not run where Windows has no 32-bit part.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!define APP_ID "zakon-kulona"
!define APP_NAME "Закон Кулона"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_ID}"

Name "${APP_NAME}"
OutFile "${OUTFILE}"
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

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles
LoadLanguageFile "${NSISDIR}\Contrib\Language files\Russian.nlf"

Function .onInit
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetShellVarContext all
FunctionEnd

Section
    ; The portable folder's files, listed one by one by scripts/windows.sh.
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
    Delete "$SMPROGRAMS\${APP_NAME}.lnk"
    Delete "$SMPROGRAMS\${APP_NAME} — для проектора.lnk"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ; Only what was installed, so that an install into a folder that holds
    ; other files leaves them there; the folders go when they are empty.
    !include "${STAGE}.unfiles.nsh"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
SectionEnd
