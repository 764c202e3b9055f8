; The Windows installer of Pairwick Game: PairwickGame-VERSION-win64-setup.exe.
; Made by make-installer.sh, which names the build's installer-defines.nsh
; (PAIRWICK_DEFINES), the uninstaller it made first (PAIRWICK_UNINSTALLER)
; and the file to write (PAIRWICK_OUTFILE). docs/windows.md tells what it
; does for a player and a packager; in short:
; - for all users (Program Files, HKLM; an administrator) or for the
;   current user alone (%LOCALAPPDATA%\Programs, HKCU; anyone), chosen on
;   a page, or with /AllUsers or /CurrentUser; /S installs silently, /D=
;   (last, unquoted) names the folder;
; - over an installed version: into its folder, for the same users, with
;   its shortcuts; the old version is removed only once installing has
;   begun (by its own uninstaller), so that cancelling the pages leaves it
;   whole; the same version is installed again in place, to repair it;
; - a running game is found before anything is touched: the player is
;   asked to close it (Retry, Cancel); a silent run ends with status 4;
; - every page and text in the player's Windows display language, if the
;   game speaks it, else in English.
!include "${__FILEDIR__}\installer-common.nsh"

OutFile "${PAIRWICK_OUTFILE}"

!insertmacro PAIRWICK_VERSION_INFO "Setup" "${PAIRWICK_DOWNLOAD_NAME}-setup.exe"

; The folder given with /D= ("" without it: there is no InstallDir, so
; that .onInit can tell).
Var PairwickNamedFolder
; What is installed for these users ($PairwickMode), if anything: its
; folder, version, the outermost folder its install made ("Made folder"),
; whether its entry is this installer's own (InstallLocation: the earlier
; installer wrote none), and whether it has a desktop shortcut.
Var PairwickOldFolder
Var PairwickOldVersion
Var PairwickOldMade
Var PairwickOldOwn
Var PairwickOldDesktop
; The outermost folder this install makes, for its uninstaller.
Var PairwickMadeFolder
Var PairwickWelcomeText
Var PairwickModePage
Var PairwickModeAllUsers
Var PairwickModeCurrentUser

; The pages. The welcome page says what will happen (a new install, an
; update of the version installed, or a repair); the users and the folder
; are asked only for a new install; the last page offers to start the
; game (ticked) and a desktop shortcut (ticked if there was one).
!define MUI_CUSTOMFUNCTION_GUIINIT PairwickGuiInit
!define MUI_WELCOMEFINISHPAGE_BITMAP "${PAIRWICK_WORK}\welcome-96.bmp"
!define MUI_WELCOMEFINISHPAGE_BITMAP_STRETCH NoStretchNoCropNoAlign
!define MUI_PAGE_CUSTOMFUNCTION_PRE PairwickWelcomePre
!define MUI_WELCOMEPAGE_TEXT "$PairwickWelcomeText$\r$\n$\r$\n$_CLICK"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${PAIRWICK_LICENSE}"
Page custom PairwickModePageShow PairwickModePageLeave
!define MUI_PAGE_CUSTOMFUNCTION_PRE PairwickFolderPre
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_PRE PairwickFinishPre
!define MUI_PAGE_CUSTOMFUNCTION_SHOW PairwickFinishShow
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE PairwickFinishLeave
!define MUI_FINISHPAGE_RUN ""
!define MUI_FINISHPAGE_RUN_TEXT "$(PAIRWICK_START)"
!define MUI_FINISHPAGE_RUN_FUNCTION PairwickStartGame
!define MUI_FINISHPAGE_SHOWREADME ""
!define MUI_FINISHPAGE_SHOWREADME_TEXT "$(PAIRWICK_DESKTOP)"
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION PairwickDesktopShortcut
!insertmacro MUI_PAGE_FINISH

!insertmacro PAIRWICK_LANGUAGES_AND_TEXTS
!include "${PAIRWICK_MADE}\files.nsh"

; The screen's resolution, in dots an inch (96 is 100 %), in $R9.
!macro PAIRWICK_SCREEN_DPI
  System::Call 'user32::GetDC(p 0) p .R8'
  System::Call 'gdi32::GetDeviceCaps(p R8, i 90) i .R9'   ; LOGPIXELSY
  System::Call 'user32::ReleaseDC(p 0, p R8)'
!macroend

; The picture PAGE (welcome or finish) drawn for the screen's resolution,
; where Modern UI takes the page's picture from: 96, 144 or 192 dpi, the
; one nearest below (a screen of 120 dpi shows the 96 dpi picture as it
; is: smaller, but sharp).
!macro PAIRWICK_PAGE_PICTURE PAGE
  !insertmacro PAIRWICK_SCREEN_DPI
  ${If} $R9 >= 192
    File "/oname=$PLUGINSDIR\modern-wizard.bmp" "${PAIRWICK_WORK}\${PAGE}-192.bmp"
  ${ElseIf} $R9 >= 144
    File "/oname=$PLUGINSDIR\modern-wizard.bmp" "${PAIRWICK_WORK}\${PAGE}-144.bmp"
  ${Else}
    File "/oname=$PLUGINSDIR\modern-wizard.bmp" "${PAIRWICK_WORK}\${PAGE}-96.bmp"
  ${EndIf}
!macroend

; What is installed for the users of $PairwickMode, and the folder to
; install into: the one named with /D=, else the installed one's, else
; the users' own place for programs.
Function PairwickReadInstalled
  StrCpy $PairwickOldFolder ""
  StrCpy $PairwickOldVersion ""
  StrCpy $PairwickOldMade ""
  StrCpy $PairwickOldOwn 0
  StrCpy $PairwickOldDesktop 0
  ReadRegStr $R0 SHCTX "${PAIRWICK_UNINSTALL_KEY}" "UninstallString"
  ${If} $R0 != ""
    ReadRegStr $PairwickOldFolder SHCTX "${PAIRWICK_UNINSTALL_KEY}" "InstallLocation"
    ${If} $PairwickOldFolder != ""
      StrCpy $PairwickOldOwn 1
    ${Else}
      ; The earlier installer's entry names only its uninstaller.
      StrCpy $R1 $R0 1
      ${If} $R1 == '"'
        StrCpy $R0 $R0 "" 1
        StrCpy $R0 $R0 -1
      ${EndIf}
      ${GetParent} $R0 $PairwickOldFolder
    ${EndIf}
    ReadRegStr $PairwickOldVersion SHCTX "${PAIRWICK_UNINSTALL_KEY}" "DisplayVersion"
    ReadRegStr $PairwickOldMade SHCTX "${PAIRWICK_UNINSTALL_KEY}" "Made folder"
    ${If} ${FileExists} "$DESKTOP\${PAIRWICK_SHORTCUT}"
      StrCpy $PairwickOldDesktop 1
    ${EndIf}
  ${EndIf}
  ${If} $PairwickNamedFolder != ""
    StrCpy $INSTDIR $PairwickNamedFolder
  ${ElseIf} $PairwickOldFolder != ""
    StrCpy $INSTDIR $PairwickOldFolder
  ${ElseIf} $PairwickMode == "AllUsers"
    StrCpy $INSTDIR "$PROGRAMFILES64\${PAIRWICK_TITLE}"
  ${Else}
    ; FOLDERID_UserProgramFiles: %LOCALAPPDATA%\Programs.
    GetKnownFolderPath $R0 {5CD7AEE2-2219-4A67-B85D-6C9CE15660CB}
    ${If} $R0 == ""
      StrCpy $R0 "$LOCALAPPDATA\Programs"
    ${EndIf}
    StrCpy $INSTDIR "$R0\${PAIRWICK_TITLE}"
  ${EndIf}
FunctionEnd

; Whether installing repairs the install in place ($PairwickRepair 1):
; it is this version, in the install folder, entered by this installer.
Var PairwickRepair
Function PairwickCheckRepair
  StrCpy $PairwickRepair 0
  ${If} $PairwickOldOwn = 1
  ${AndIf} $PairwickOldVersion == "${PAIRWICK_VERSION}"
  ${AndIf} $PairwickOldFolder == $INSTDIR
    StrCpy $PairwickRepair 1
  ${EndIf}
FunctionEnd

; Why the installer stops before its first page, if it does (a text of
; its own; "" when it goes on), and with what status: told once the
; player's language is in use (.onGUIInit; .onInit still speaks the one
; NSIS chose), and at once by a silent install, which tells nothing.
Var PairwickRefusal
Var PairwickRefusalStatus

!macro PAIRWICK_REFUSE TEXT STATUS
  StrCpy $PairwickRefusal "${TEXT}"
  StrCpy $PairwickRefusalStatus ${STATUS}
  ${If} ${Silent}
    SetErrorLevel ${STATUS}
    Quit
  ${EndIf}
  Return
!macroend

Function .onInit
  !insertmacro PAIRWICK_CHOOSE_LANGUAGE
  StrCpy $PairwickRefusal ""
  ; Qt 6 runs on Windows 10 and later: an older Windows is told so, and a
  ; silent install stops with status 3, before anything is made.
  ${IfNot} ${AtLeastWin10}
    !insertmacro PAIRWICK_REFUSE PAIRWICK_OLD_WINDOWS ${PAIRWICK_STATUS_OLD_WINDOWS}
  ${EndIf}
  StrCpy $PairwickNamedFolder $INSTDIR
  !insertmacro PAIRWICK_READ_ACCOUNT
  ; For whom: as asked (/AllUsers, /CurrentUser); else for whom the game
  ; is installed (all users first, if this account may); else all users
  ; for an administrator (who may choose on the page), the current user
  ; for anyone else.
  ${GetParameters} $R0
  StrCpy $R1 ""
  ClearErrors
  ${GetOptions} $R0 "/CurrentUser" $R2
  ${IfNot} ${Errors}
    StrCpy $R1 "CurrentUser"
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/AllUsers" $R2
  ${IfNot} ${Errors}
    StrCpy $R1 "AllUsers"
  ${EndIf}
  ${If} $R1 == "AllUsers"
  ${AndIf} $PairwickAdmin = 0
    !insertmacro PAIRWICK_REFUSE PAIRWICK_ADMIN_INSTALL ${PAIRWICK_STATUS_NOT_ADMIN}
  ${EndIf}
  StrCpy $R3 0     ; the page for whom to install is shown
  ${If} $R1 != ""
    !insertmacro PAIRWICK_SET_MODE $R1
  ${Else}
    ReadRegStr $R2 HKLM "${PAIRWICK_UNINSTALL_KEY}" "UninstallString"
    ReadRegStr $R4 HKCU "${PAIRWICK_UNINSTALL_KEY}" "UninstallString"
    ${If} $R2 != ""
    ${AndIf} $PairwickAdmin = 1
      !insertmacro PAIRWICK_SET_MODE "AllUsers"
    ${ElseIf} $R4 != ""
      !insertmacro PAIRWICK_SET_MODE "CurrentUser"
    ${ElseIf} $PairwickAdmin = 1
      !insertmacro PAIRWICK_SET_MODE "AllUsers"
      StrCpy $R3 1
    ${Else}
      !insertmacro PAIRWICK_SET_MODE "CurrentUser"
    ${EndIf}
  ${EndIf}
  StrCpy $PairwickModePage $R3
  Call PairwickReadInstalled
FunctionEnd

Function PairwickGuiInit
  ${If} $PairwickRefusal == "PAIRWICK_OLD_WINDOWS"
    MessageBox MB_OK|MB_ICONSTOP "$(PAIRWICK_OLD_WINDOWS)"
  ${ElseIf} $PairwickRefusal == "PAIRWICK_ADMIN_INSTALL"
    MessageBox MB_OK|MB_ICONSTOP "$(PAIRWICK_ADMIN_INSTALL)"
  ${EndIf}
  ${If} $PairwickRefusal != ""
    SetErrorLevel $PairwickRefusalStatus
    Quit
  ${EndIf}
FunctionEnd

Function PairwickWelcomePre
  !insertmacro PAIRWICK_PAGE_PICTURE welcome
  Call PairwickCheckRepair
  ${If} $PairwickOldFolder == ""
    StrCpy $PairwickWelcomeText "$(PAIRWICK_NEW)"
  ${ElseIf} $PairwickRepair = 1
    StrCpy $PairwickWelcomeText "$(PAIRWICK_REPAIR)"
  ${Else}
    StrCpy $PairwickWelcomeText "$(PAIRWICK_UPDATE)"
  ${EndIf}
FunctionEnd

; For whom to install: all users, or the current user alone; shown to an
; administrator installing anew, without /AllUsers or /CurrentUser.
Function PairwickModePageShow
  ${If} $PairwickModePage != 1
    Abort
  ${EndIf}
  !insertmacro MUI_HEADER_TEXT "$(MULTIUSER_TEXT_INSTALLMODE_TITLE)" "$(MULTIUSER_TEXT_INSTALLMODE_SUBTITLE)"
  nsDialogs::Create 1018
  Pop $R0
  ${NSD_CreateLabel} 0 2u 100% 42u "$(MULTIUSER_INNERTEXT_INSTALLMODE_TOP)"
  Pop $R0
  ${NSD_CreateRadioButton} 15u 50u -15u 10u "$(MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS)"
  Pop $PairwickModeAllUsers
  ${NSD_CreateRadioButton} 15u 70u -15u 10u "$(MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER)"
  Pop $PairwickModeCurrentUser
  ${If} $PairwickMode == "AllUsers"
    ${NSD_Check} $PairwickModeAllUsers
  ${Else}
    ${NSD_Check} $PairwickModeCurrentUser
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function PairwickModePageLeave
  ${NSD_GetState} $PairwickModeAllUsers $R0
  ${If} $R0 = ${BST_CHECKED}
    !insertmacro PAIRWICK_SET_MODE "AllUsers"
  ${Else}
    !insertmacro PAIRWICK_SET_MODE "CurrentUser"
  ${EndIf}
  Call PairwickReadInstalled
FunctionEnd

; An update or a repair goes into the installed version's folder.
Function PairwickFolderPre
  ${If} $PairwickOldFolder != ""
    Abort
  ${EndIf}
FunctionEnd

Section "-Pairwick Game"
  ; Nothing is touched while the game runs, from this folder or the one of
  ; the version installed.
  !insertmacro PAIRWICK_WAIT_FOR_GAME "$INSTDIR" "$PairwickOldFolder"

  ; Which folders this install makes: in the installed version's folder
  ; the ones that install made; elsewhere the install folder and those
  ; above it that are not there yet ("C:\Spiele" of
  ; "C:\Spiele\Pairwick Game"). The uninstaller removes them again, each
  ; only if it is empty then, and no folder that was there before.
  ${If} $PairwickOldFolder == $INSTDIR
    StrCpy $PairwickMadeFolder $PairwickOldMade
  ${Else}
    StrCpy $PairwickMadeFolder ""
    StrCpy $R0 $INSTDIR
    ${DoUntil} $R0 == ""
      ${If} ${FileExists} "$R0\*.*"
        ${Break}
      ${EndIf}
      StrCpy $PairwickMadeFolder $R0
      ${GetParent} $R0 $R0
    ${Loop}
  ${EndIf}

  ; Another version installed goes now, by its own uninstaller, silently
  ; and in place (_?=: it waits for it to end, and it cannot delete itself
  ; then, so its file goes here, with its folder if it was elsewhere). The
  ; same version in the same folder is repaired: its files are written
  ; anew over themselves.
  Call PairwickCheckRepair
  ${If} $PairwickOldFolder != ""
  ${AndIf} $PairwickRepair = 0
    ${If} ${FileExists} "$PairwickOldFolder\Uninstall.exe"
      ExecWait '"$PairwickOldFolder\Uninstall.exe" /S _?=$PairwickOldFolder'
      Delete "$PairwickOldFolder\Uninstall.exe"
    ${EndIf}
    ${If} $PairwickOldFolder != $INSTDIR
      !insertmacro PAIRWICK_REMOVE_MADE_FOLDERS $PairwickOldFolder $PairwickOldMade
    ${EndIf}
    ; What the earlier installer (CPack's) kept under the publisher's key.
    DeleteRegValue SHCTX "${PAIRWICK_VENDOR_KEY}" "Uninstalled folder"
    DeleteRegValue SHCTX "${PAIRWICK_VENDOR_KEY}" "Uninstalled made folder"
    DeleteRegKey /ifempty SHCTX "${PAIRWICK_VENDOR_KEY}\${PAIRWICK_TITLE}"
    DeleteRegKey /ifempty SHCTX "${PAIRWICK_VENDOR_KEY}"
  ${EndIf}

  SetOutPath "$INSTDIR"
  !insertmacro PAIRWICK_INSTALL_FILES
  SetOutPath "$INSTDIR"
  File "/oname=Uninstall.exe" "${PAIRWICK_UNINSTALLER}"

  ; The Start menu's shortcut, in the users' Programs; the desktop's if
  ; the installed version had one (the last page may add or take it).
  CreateShortCut "$SMPROGRAMS\${PAIRWICK_SHORTCUT}" "$INSTDIR\${PAIRWICK_PROGRAM}"
  ${If} $PairwickOldDesktop = 1
    Call PairwickDesktopShortcut
  ${EndIf}

  ; The entry of Add/Remove Programs (Settings' Apps), for these users.
  WriteRegStr SHCTX "${PAIRWICK_UNINSTALL_KEY}" "DisplayName" "${PAIRWICK_TITLE}"
  WriteRegStr SHCTX "${PAIRWICK_UNINSTALL_KEY}" "DisplayVersion" "${PAIRWICK_VERSION}"
  WriteRegStr SHCTX "${PAIRWICK_UNINSTALL_KEY}" "Publisher" "${PAIRWICK_PUBLISHER}"
  WriteRegStr SHCTX "${PAIRWICK_UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PAIRWICK_PROGRAM}"
  WriteRegStr SHCTX "${PAIRWICK_UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${PAIRWICK_UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr SHCTX "${PAIRWICK_UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegStr SHCTX "${PAIRWICK_UNINSTALL_KEY}" "URLInfoAbout" "${PAIRWICK_HOMEPAGE}"
  WriteRegStr SHCTX "${PAIRWICK_UNINSTALL_KEY}" "HelpLink" "${PAIRWICK_HOMEPAGE}"
  ${GetTime} "" "L" $R0 $R1 $R2 $R3 $R4 $R5 $R6
  WriteRegStr SHCTX "${PAIRWICK_UNINSTALL_KEY}" "InstallDate" "$R2$R1$R0"
  ${GetSize} "$INSTDIR" "/S=0K" $R0 $R1 $R2
  IntFmt $R0 "0x%08X" $R0
  WriteRegDWORD SHCTX "${PAIRWICK_UNINSTALL_KEY}" "EstimatedSize" $R0
  WriteRegDWORD SHCTX "${PAIRWICK_UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${PAIRWICK_UNINSTALL_KEY}" "NoRepair" 1
  WriteRegStr SHCTX "${PAIRWICK_UNINSTALL_KEY}" "Made folder" "$PairwickMadeFolder"
SectionEnd

Function PairwickFinishPre
  !insertmacro PAIRWICK_PAGE_PICTURE finish
FunctionEnd

; "Create a desktop shortcut" is ticked as it was: ticked if the installed
; version had one.
Function PairwickFinishShow
  ${If} $PairwickOldDesktop = 1
    ${NSD_Check} $mui.FinishPage.ShowReadme
  ${Else}
    ${NSD_Uncheck} $mui.FinishPage.ShowReadme
  ${EndIf}
FunctionEnd

; Unticked, the desktop shortcut goes (ticked, Modern UI makes it next).
Function PairwickFinishLeave
  ${NSD_GetState} $mui.FinishPage.ShowReadme $R0
  ${If} $R0 <> ${BST_CHECKED}
    Delete "$DESKTOP\${PAIRWICK_SHORTCUT}"
  ${EndIf}
FunctionEnd

Function PairwickDesktopShortcut
  CreateShortCut "$DESKTOP\${PAIRWICK_SHORTCUT}" "$INSTDIR\${PAIRWICK_PROGRAM}"
FunctionEnd

Function PairwickStartGame
  Exec '"$INSTDIR\${PAIRWICK_PROGRAM}"'
FunctionEnd
