; The Windows installer: per user (the default, no administrator needed) or for all
; users, a Start-menu entry, an uninstaller in Apps & features. makensis -INPUTCHARSET UTF8 -DVERSION=... -DSTAGE=... -DOUTFILE=...
; STAGE holds bin\ (the program, its DLLs and plugins) and share\titkosiras\ (the
; pictures, the language data, the dictionary and the demo pages): a program folder
; without Pic\ is an installed program, whose work folder is the user's own.
; The program is 64-bit, and so is the installer: Wine runs it without 32-bit support.
Target amd64-unicode
SetCompressor /SOLID lzma

!define APPNAME "Titkosírás megfejtő"
!define APPKEY "titkosiras"
!define UNINSTKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APPKEY}"
!define PUBLISHER "A Titkosírás megfejtő fejlesztői"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
; "Just me" is offered first, for an administrator too: it needs no elevation and
; keeps the program beside the user's own files.
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${APPKEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTKEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTKEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include x64.nsh
!include FileFunc.nsh

Name "${APPNAME}"
OutFile "${OUTFILE}"
BrandingText "${APPNAME} ${VERSION}"

!define MUI_ICON "${STAGE}\titkosiras.ico"
!define MUI_UNICON "${STAGE}\titkosiras.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\bin\titkosiras.exe"
; Room for the lines on the work folder above the "run" box.
!define MUI_FINISHPAGE_TEXT_LARGE
!define MUI_FINISHPAGE_TEXT "A program a Start menüben „${APPNAME}” néven indítható; az F1 megnyitja a súgóját.$\r$\n$\r$\nA munkádat (a fordulók oldalait, a mentett feladványokat és a megfejtések tárát) a program a saját %APPDATA%\titkosiras mappádban tartja. Ezt a mappát sem a frissítés, sem az eltávolítás nem törli."
!define MUI_UNCONFIRMPAGE_TEXT_TOP "A program fájljai törlődnek. A munkamappád (%APPDATA%\titkosiras: a fordulók oldalai, a mentett feladványok és a megfejtések tára) megmarad, a benne lévő munkáddal együtt."

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\share\titkosiras\LICENSE"
; NSIS has no Hungarian texts of its own for this page.
!define MULTIUSER_INSTALLMODEPAGE_TEXT_TOP "Válassza ki, kinek telepíti a programot."
!define MULTIUSER_INSTALLMODEPAGE_TEXT_ALLUSERS "Minden felhasználónak (a Program Files mappába, rendszergazdaként)"
!define MULTIUSER_INSTALLMODEPAGE_TEXT_CURRENTUSER "Csak nekem (a saját felhasználói mappámba)"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Hungarian"
LangString MULTIUSER_TEXT_INSTALLMODE_TITLE ${LANG_HUNGARIAN} "Telepítés módja"
LangString MULTIUSER_TEXT_INSTALLMODE_SUBTITLE ${LANG_HUNGARIAN} "Minden felhasználónak vagy csak önnek?"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_HUNGARIAN} "ProductName" "${APPNAME}"
VIAddVersionKey /LANG=${LANG_HUNGARIAN} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_HUNGARIAN} "FileDescription" "${APPNAME} telepítő"
VIAddVersionKey /LANG=${LANG_HUNGARIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_HUNGARIAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_HUNGARIAN} "LegalCopyright" "A LICENSE fájl szerint"

Function .onInit
  ${If} ${RunningX64}
    SetRegView 64
  ${EndIf}
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  SetRegView 64
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Program"
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\bin"
  File /r "${STAGE}\share"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\${APPNAME}.lnk" "$INSTDIR\bin\titkosiras.exe" "" "$INSTDIR\bin\titkosiras.exe" 0

  WriteRegStr SHCTX "${UNINSTKEY}" "DisplayName" "${APPNAME}"
  WriteRegStr SHCTX "${UNINSTKEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTKEY}" "DisplayIcon" "$INSTDIR\bin\titkosiras.exe,0"
  WriteRegStr SHCTX "${UNINSTKEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTKEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTKEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${UNINSTKEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTKEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  ; The size Apps & features shows, in kilobytes.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "${UNINSTKEY}" "EstimatedSize" "$0"
  WriteRegDWORD SHCTX "${UNINSTKEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTKEY}" "NoRepair" 1
SectionEnd

; The program's files only: the user's work folder (round pages, saved puzzles, the
; solution store) lies in the user's application data and is left as it is.
Section "Uninstall"
  Delete "$SMPROGRAMS\${APPNAME}.lnk"
  RMDir /r "$INSTDIR\bin"
  RMDir /r "$INSTDIR\share"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTKEY}"
SectionEnd
