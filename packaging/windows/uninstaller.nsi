; The uninstaller of Pairwick Game, Uninstall.exe in the install folder. It
; is made in a pass of its own: makensis makes from this script a small
; program that only writes its uninstaller beside itself, make-installer.sh
; runs it (under Wine) and the installer (installer.nsi) carries the file
; it wrote. So the uninstaller has a version resource of its own, which
; names it as the uninstaller (an uninstaller that makensis makes with the
; installer has the installer's); its window's caption is NSIS's
; "Pairwick Game Uninstall", in the player's language.
;
; It removes what the install put there: the files it installed, the
; folders the install made if they are then empty, the shortcuts and the
; entry of Add/Remove Programs; nothing the player put in the folder.
; /S uninstalls silently; /AllUsers or /CurrentUser say whose install it
; is, which it otherwise knows from the entry that names its folder.
!include "${__FILEDIR__}\installer-common.nsh"

OutFile "${PAIRWICK_MADE}\write-uninstaller.exe"

!insertmacro PAIRWICK_VERSION_INFO "Uninstaller" "Uninstall.exe"

Var PairwickMadeFolder

!define MUI_CUSTOMFUNCTION_UNGUIINIT un.PairwickGuiInit
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro PAIRWICK_LANGUAGES_AND_TEXTS
!include "${PAIRWICK_MADE}\files.nsh"

; The program made from this script writes the uninstaller and ends.
Function .onInit
  WriteUninstaller "$EXEDIR\Uninstall.exe"
  SetErrorLevel 0
  Quit
FunctionEnd

Section
SectionEnd

Function un.onInit
  !insertmacro PAIRWICK_CHOOSE_LANGUAGE
  !insertmacro PAIRWICK_READ_ACCOUNT
  ${un.GetParameters} $R0
  StrCpy $R1 ""
  ClearErrors
  ${un.GetOptions} $R0 "/CurrentUser" $R2
  ${IfNot} ${Errors}
    StrCpy $R1 "CurrentUser"
  ${EndIf}
  ClearErrors
  ${un.GetOptions} $R0 "/AllUsers" $R2
  ${IfNot} ${Errors}
    StrCpy $R1 "AllUsers"
  ${EndIf}
  ${If} $R1 == ""
    ReadRegStr $R2 HKCU "${PAIRWICK_UNINSTALL_KEY}" "InstallLocation"
    ReadRegStr $R3 HKLM "${PAIRWICK_UNINSTALL_KEY}" "InstallLocation"
    ${If} $R2 == $INSTDIR
      StrCpy $R1 "CurrentUser"
    ${ElseIf} $R3 == $INSTDIR
      StrCpy $R1 "AllUsers"
    ${Else}
      ; No entry names this folder: the user's own programs are the
      ; user's, any other folder all users'.
      StrLen $R4 $LOCALAPPDATA
      StrCpy $R5 $INSTDIR $R4
      ${If} $R5 == $LOCALAPPDATA
        StrCpy $R1 "CurrentUser"
      ${Else}
        StrCpy $R1 "AllUsers"
      ${EndIf}
    ${EndIf}
  ${EndIf}
  !insertmacro PAIRWICK_SET_MODE $R1
  ; An install for all users needs an administrator: a silent uninstall
  ; stops here, one with pages once it speaks the player's language.
  ${If} $PairwickMode == "AllUsers"
  ${AndIf} $PairwickAdmin = 0
  ${AndIf} ${Silent}
    SetErrorLevel ${PAIRWICK_STATUS_NOT_ADMIN}
    Quit
  ${EndIf}
FunctionEnd

Function un.PairwickGuiInit
  ${If} $PairwickMode == "AllUsers"
  ${AndIf} $PairwickAdmin = 0
    MessageBox MB_OK|MB_ICONSTOP "$(PAIRWICK_ADMIN_UNINSTALL)"
    SetErrorLevel ${PAIRWICK_STATUS_NOT_ADMIN}
    Quit
  ${EndIf}
FunctionEnd

Section "Uninstall"
  !insertmacro PAIRWICK_WAIT_FOR_GAME "$INSTDIR" ""
  ; The entry is this install's if it names this folder: another install
  ; for the same users keeps its own.
  ReadRegStr $R0 SHCTX "${PAIRWICK_UNINSTALL_KEY}" "InstallLocation"
  StrCpy $PairwickMadeFolder ""
  ${If} $R0 == $INSTDIR
    ReadRegStr $PairwickMadeFolder SHCTX "${PAIRWICK_UNINSTALL_KEY}" "Made folder"
  ${EndIf}

  !insertmacro PAIRWICK_REMOVE_FILES
  Delete "$INSTDIR\Uninstall.exe"
  Delete "$SMPROGRAMS\${PAIRWICK_SHORTCUT}"
  Delete "$DESKTOP\${PAIRWICK_SHORTCUT}"
  ${If} $R0 == $INSTDIR
    DeleteRegKey SHCTX "${PAIRWICK_UNINSTALL_KEY}"
  ${EndIf}
  RMDir "$INSTDIR"
  ; Run by the player, it runs from a copy of itself in the temporary
  ; folder, and removes the folders the install made; run in place (_?=)
  ; by a newer installer, it leaves them to that one, which installs into
  ; the same folder or removes them itself.
  ${If} $EXEDIR != $INSTDIR
    !insertmacro PAIRWICK_REMOVE_MADE_FOLDERS $INSTDIR $PairwickMadeFolder
  ${EndIf}
  ; What the earlier installer (CPack's) left under the publisher's key.
  DeleteRegKey /ifempty SHCTX "${PAIRWICK_VENDOR_KEY}\${PAIRWICK_TITLE}"
  DeleteRegKey /ifempty SHCTX "${PAIRWICK_VENDOR_KEY}"
SectionEnd
