; The installer of the Windows folder: makensis -DSOURCE_DIR=<folder> -DOUT_FILE=<setup.exe>
; (tools/windows/build.sh --installer runs it). It installs for the current user, under
; %LOCALAPPDATA%\Programs, because the program keeps program.ini and its working copies in its
; own folder and so needs that folder writable; no administrator rights are asked for.
; A 64-bit installer for a 64-bit program.
Target amd64-unicode
!include "MUI2.nsh"

Name "avrpilot"
OutFile "${OUT_FILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\avrpilot"
InstallDirRegKey HKCU "Software\avrpilot" "InstallDir"
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\avrpilot"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "English"

Section "avrpilot"
  SetOutPath "$INSTDIR"
  File /r "${SOURCE_DIR}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateDirectory "$SMPROGRAMS\avrpilot"
  CreateShortcut "$SMPROGRAMS\avrpilot\avrpilot.lnk" "$INSTDIR\avrpilot.exe"
  CreateShortcut "$SMPROGRAMS\avrpilot\Uninstall avrpilot.lnk" "$INSTDIR\uninstall.exe"
  WriteRegStr HKCU "Software\avrpilot" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "avrpilot"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes what the installer put there; program.ini and the working copies the program wrote
; are the user's and stay.
Section "Uninstall"
  Delete "$SMPROGRAMS\avrpilot\avrpilot.lnk"
  Delete "$SMPROGRAMS\avrpilot\Uninstall avrpilot.lnk"
  RMDir "$SMPROGRAMS\avrpilot"
  RMDir /r "$INSTDIR\platforms"
  RMDir /r "$INSTDIR\sqldrivers"
  RMDir /r "$INSTDIR\styles"
  RMDir /r "$INSTDIR\translations"
  RMDir /r "$INSTDIR\fonts"
  RMDir /r "$INSTDIR\licenses"
  Delete "$INSTDIR\data\catalog.db"
  RMDir "$INSTDIR\data"
  Delete "$INSTDIR\tools\avrdude.exe"
  Delete "$INSTDIR\tools\avrdude.conf"
  RMDir "$INSTDIR\tools"
  Delete "$INSTDIR\avrpilot.exe"
  Delete "$INSTDIR\*.dll"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\avrpilot"
SectionEnd
