; The per-user installer of the shipped folder: asks for the language first,
; installs into the user's own programs folder (no administrator rights), adds
; a Start-menu entry and an uninstaller, and records the chosen language as
; InstallerLanguage, which the program reads on its first start. Installer and
; uninstaller refuse, in the installer's language, while Korvane runs.
;
; makensis -DBUNDLE=<shipped folder> -DICON=<korvane.ico> -DOUTFILE=<setup.exe> -DVERSION=<x.y.z> korvane.nsi
;
; Silent install with a chosen language: setup.exe /S /LANG=<language id>,
; e.g. /LANG=1049 for Russian; without /LANG a silent install takes the
; system's language if it is one of the sixteen, else English.
; Silent uninstall: the uninstall entry's QuietUninstallString, which runs the
; uninstaller in place so that its exit code is the outcome (0 done, 2 refused).

; The program is 64-bit only, and so is the installer.
Target amd64-unicode
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define PRODUCT "Korvane"
!define COMPANY "Quorvel"
!define PRODUCT_KEY "Software\Quorvel\korvane"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\korvane"
; The class of the window the program's host registers (host/win32_window.cpp).
!define HOST_WINDOW_CLASS "KORVANE_HOST_WINDOW"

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
; The refusal while the program runs is shown once the chosen language is in
; force, which is only after .onInit (and un.onInit) have returned.
!define MUI_CUSTOMFUNCTION_GUIINIT refuseWhileRunning
!define MUI_CUSTOMFUNCTION_UNGUIINIT un.refuseWhileRunning

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${BUNDLE}\licenses\Korvane.txt"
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

!include /CHARSET=UTF8 "korvane_messages.nsh"

; The installer's languages (Windows language ids) and the program's codes
; for them, walked by both directions of the mapping below.
!macro LanguageTable entry
  !insertmacro ${entry} 1033 "en"
  !insertmacro ${entry} 1049 "ru"
  !insertmacro ${entry} 1057 "id"
  !insertmacro ${entry} 1029 "cs"
  !insertmacro ${entry} 1031 "de"
  !insertmacro ${entry} 1034 "es"
  !insertmacro ${entry} 1036 "fr"
  !insertmacro ${entry} 1040 "it"
  !insertmacro ${entry} 1043 "nl"
  !insertmacro ${entry} 1045 "pl"
  !insertmacro ${entry} 1046 "pt"
  !insertmacro ${entry} 1053 "sv"
  !insertmacro ${entry} 1055 "tr"
  !insertmacro ${entry} 2052 "zh"
  !insertmacro ${entry} 1041 "ja"
  !insertmacro ${entry} 1042 "ko"
!macroend

; The program's code of the installer's language.
Var languageCode

!macro CodeOfLanguage id code
  StrCmp $LANGUAGE ${id} 0 +3
  StrCpy $languageCode "${code}"
  Goto done
!macroend

!macro LanguageOfCode id code
  StrCmp $languageCode "${code}" 0 +3
  StrCpy $LANGUAGE ${id}
  Goto done
!macroend

Function chooseLanguageCode
  StrCpy $languageCode "en"
  !insertmacro LanguageTable CodeOfLanguage
  done:
FunctionEnd

; The uninstaller speaks the language the installer recorded.
Function un.chooseLanguage
  ReadRegStr $languageCode HKCU "${PRODUCT_KEY}" "InstallerLanguage"
  !insertmacro LanguageTable LanguageOfCode
  done:
FunctionEnd

; While the program runs its files are in use: say so and end with exit code
; 2, or look again when the user has closed it.
!macro RefuseWhileRunning
  look:
  FindWindow $0 "${HOST_WINDOW_CLASS}"
  ${If} $0 <> 0
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(programRunning)" /SD IDCANCEL IDRETRY look
    SetErrorLevel 2
    Quit
  ${EndIf}
!macroend

Function refuseWhileRunning
  !insertmacro RefuseWhileRunning
FunctionEnd

Function un.refuseWhileRunning
  !insertmacro RefuseWhileRunning
FunctionEnd

Function .onInit
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/LANG=" $1
  ${IfNot} ${Errors}
    StrCpy $LANGUAGE $1
  ${Else}
    ; The language page (skipped when silent: the system's language then, if
    ; it is one of the sixteen, else English).
    !insertmacro MUI_LANGDLL_DISPLAY
  ${EndIf}
  ; A silent run has no interface to wait for and shows no message.
  ${If} ${Silent}
    Call refuseWhileRunning
  ${EndIf}
FunctionEnd

Function un.onInit
  Call un.chooseLanguage
  ${If} ${Silent}
    Call un.refuseWhileRunning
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
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\korvane.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  ; In place (_?=): the uninstaller does not hand over to a copy of itself and
  ; return at once, so the caller sees its real exit code.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The user's settings in %APPDATA%\Quorvel\korvane stay: they are the user's.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  DeleteRegValue HKCU "${PRODUCT_KEY}" "InstallerLanguage"
  DeleteRegKey /ifempty HKCU "${PRODUCT_KEY}"
  DeleteRegKey /ifempty HKCU "Software\Quorvel"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ${If} "$EXEDIR" == "$INSTDIR"
    ; Run in place, the uninstaller's own file cannot go while it runs: it
    ; removes the rest and leaves the folder to a copy of itself, which NSIS
    ; starts from the temporary folder and which waits for this one to end.
    RMDir /r "$INSTDIR"
    Exec '"$INSTDIR\uninstall.exe" /S'
  ${Else}
    StrCpy $1 0
    ${Do}
      RMDir /r "$INSTDIR"
      ${IfNot} ${FileExists} "$INSTDIR\*.*"
        ${Break}
      ${EndIf}
      Sleep 100
      IntOp $1 $1 + 1
    ${LoopUntil} $1 >= 100
  ${EndIf}
SectionEnd
