; The per-user installer of the shipped folder: asks for the language first,
; installs into the user's own programs folder (no administrator rights), adds
; a Start-menu entry and an uninstaller, and records the chosen language as
; InstallerLanguage, which the program reads on its first start.
;
; makensis -DBUNDLE=<shipped folder> -DICON=<korvane.ico> -DOUTFILE=<setup.exe> -DVERSION=<x.y.z> korvane.nsi
;
; Silent install with a chosen language: setup.exe /S /LANG=<language id>,
; e.g. /LANG=1049 for Russian.

; The program is 64-bit only, and so is the installer.
Target amd64-unicode
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define PRODUCT "Korvane"
!define COMPANY "Quorvel"
!define PRODUCT_KEY "Software\Quorvel\korvane"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\korvane"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
; A folder of its own, never one the user picks: the uninstaller removes it whole.
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
SetCompressor /SOLID lzma

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "CompanyName" "${COMPANY}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} installer"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${COMPANY}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\korvane.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The program's sixteen interface languages, in its own order.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Indonesian"
!insertmacro MUI_LANGUAGE "Czech"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Swedish"
!insertmacro MUI_LANGUAGE "Turkish"
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "Korean"

; The program's code of the installer's language.
Var languageCode

!macro LanguageCode id code
  StrCmp $LANGUAGE ${id} 0 +3
  StrCpy $languageCode "${code}"
  Goto done
!macroend

Function chooseLanguageCode
  StrCpy $languageCode "en"
  !insertmacro LanguageCode 1049 "ru"
  !insertmacro LanguageCode 1057 "id"
  !insertmacro LanguageCode 1029 "cs"
  !insertmacro LanguageCode 1031 "de"
  !insertmacro LanguageCode 1034 "es"
  !insertmacro LanguageCode 1036 "fr"
  !insertmacro LanguageCode 1040 "it"
  !insertmacro LanguageCode 1043 "nl"
  !insertmacro LanguageCode 1045 "pl"
  !insertmacro LanguageCode 1046 "pt"
  !insertmacro LanguageCode 1053 "sv"
  !insertmacro LanguageCode 1055 "tr"
  !insertmacro LanguageCode 2052 "zh"
  !insertmacro LanguageCode 1041 "ja"
  !insertmacro LanguageCode 1042 "ko"
  done:
FunctionEnd

Function .onInit
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/LANG=" $1
  ${IfNot} ${Errors}
    StrCpy $LANGUAGE $1
  ${Else}
    ; The language page.
    !insertmacro MUI_LANGDLL_DISPLAY
  ${EndIf}
FunctionEnd

Section "Install"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File /r "${BUNDLE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\korvane.exe"

  Call chooseLanguageCode
  WriteRegStr HKCU "${PRODUCT_KEY}" "InstallerLanguage" "$languageCode"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${COMPANY}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\korvane.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The user's settings in %APPDATA%\Quorvel\korvane stay: they are the user's.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  RMDir /r "$INSTDIR"
  DeleteRegValue HKCU "${PRODUCT_KEY}" "InstallerLanguage"
  DeleteRegKey /ifempty HKCU "${PRODUCT_KEY}"
  DeleteRegKey /ifempty HKCU "Software\Quorvel"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
