; What the installer (installer.nsi) and its uninstaller (uninstaller.nsi)
; share: how they are made, where the game's entry is, how the player's
; language is chosen, how a running game is found, which folders an
; install made. Each script names its own pages before it inserts the
; languages (PAIRWICK_LANGUAGES_AND_TEXTS), as Modern UI asks.
!include "${PAIRWICK_DEFINES}"
!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "WinVer.nsh"
!include "FileFunc.nsh"

Target amd64-unicode
SetCompressor /SOLID lzma
; The files keep no time of their own in the installer: two installers made
; from the same folder are the same file, and installed files have the
; install's time.
SetDateSave off
; Sharp at every scale: Windows hands the installer the screen's own
; resolution (the system's), its fonts are drawn at it, and the pages'
; pictures are chosen for it (installer.nsi).
ManifestDPIAware true
; An administrator is asked to confirm, and may install for all users; any
; other user runs it as they are, and installs for themselves alone.
RequestExecutionLevel highest
Name "${PAIRWICK_TITLE}"
BrandingText "${PAIRWICK_TITLE} ${PAIRWICK_VERSION}"
!define MUI_ICON "${PAIRWICK_ICON}"
!define MUI_UNICON "${PAIRWICK_ICON}"
!define MUI_ABORTWARNING

; The version resource of the installer or the uninstaller: what Windows'
; Properties show of it, the same but for what it is and its file name.
!macro PAIRWICK_VERSION_INFO WHAT FILE_NAME
  VIProductVersion "${PAIRWICK_VERSION}.0"
  VIFileVersion "${PAIRWICK_VERSION}.0"
  VIAddVersionKey /LANG=0 "ProductName" "${PAIRWICK_TITLE}"
  VIAddVersionKey /LANG=0 "ProductVersion" "${PAIRWICK_VERSION}"
  VIAddVersionKey /LANG=0 "FileVersion" "${PAIRWICK_VERSION}"
  VIAddVersionKey /LANG=0 "FileDescription" "${PAIRWICK_TITLE} ${PAIRWICK_VERSION} ${WHAT}"
  VIAddVersionKey /LANG=0 "CompanyName" "${PAIRWICK_PUBLISHER}"
  VIAddVersionKey /LANG=0 "LegalCopyright" "${PAIRWICK_COPYRIGHT}"
  VIAddVersionKey /LANG=0 "OriginalFilename" "${FILE_NAME}"
!macroend

!define PAIRWICK_UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PAIRWICK_TITLE}"
; The key the earlier installer (made by CPack) kept under the publisher's
; name; nothing is kept there now, and what that one left goes.
!define PAIRWICK_VENDOR_KEY "Software\${PAIRWICK_PUBLISHER}"
!define PAIRWICK_PROGRAM "pairwick-game.exe"
!define PAIRWICK_SHORTCUT "${PAIRWICK_TITLE}.lnk"

; Statuses of a run that changes nothing, besides NSIS's own (1: the player
; cancelled, 2: the script stopped).
!define PAIRWICK_STATUS_OLD_WINDOWS 3
!define PAIRWICK_STATUS_GAME_RUNNING 4
!define PAIRWICK_STATUS_NOT_ADMIN 5

; "AllUsers" or "CurrentUser": whose install this is. All users' is in
; Program Files, its entry in HKLM, its shortcuts in the Start menu and on
; the desktop of all users; the current user's in the user's own Programs
; folder (%LOCALAPPDATA%\Programs), HKCU and the user's own shortcuts.
; SHCTX, $SMPROGRAMS and $DESKTOP follow it (SetShellVarContext).
Var PairwickMode
; The account: "Admin", "Power", "User" or "Guest" (UserInfo), and
; whether it may install for all users (1) or not (0).
Var PairwickAccount
Var PairwickAdmin

!macro PAIRWICK_READ_ACCOUNT
  UserInfo::GetAccountType
  Pop $PairwickAccount
  StrCpy $PairwickAdmin 0
  ${If} $PairwickAccount == "Admin"
  ${OrIf} $PairwickAccount == "Power"
    StrCpy $PairwickAdmin 1
  ${EndIf}
!macroend

!macro PAIRWICK_SET_MODE MODE
  StrCpy $PairwickMode "${MODE}"
  ${If} $PairwickMode == "AllUsers"
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
!macroend

; The player's language: the one of Windows' display language, if the game
; speaks it, else English; the same choice as the game's own. A language
; the game has without a region (de, fr, ja, ...) is taken for each of its
; regions (German of Austria as of Germany); one with a region (pt_BR,
; zh_CN) only for that region: Portuguese of Portugal and Chinese of
; Taiwan get English, as in the game.
!macro PAIRWICK_PICK_LANGUAGE LANG MATCH
  IntOp $R1 ${LANG} & 0x3FF
  ${If} $R0 = ${LANG}
  ${OrIf} "${MATCH}" == "primary"
  ${AndIf} $R1 = $R2
    StrCpy $LANGUAGE ${LANG}
  ${EndIf}
!macroend

!macro PAIRWICK_CHOOSE_LANGUAGE
  Push $R0
  Push $R1
  Push $R2
  System::Call 'kernel32::GetUserDefaultUILanguage() i .R0'
  IntOp $R0 $R0 & 0xFFFF
  IntOp $R2 $R0 & 0x3FF
  StrCpy $LANGUAGE ${LANG_ENGLISH}
  !insertmacro PAIRWICK_PICK_LANGUAGES
  Pop $R2
  Pop $R1
  Pop $R0
!macroend

; Every page and text in every language: Modern UI's and NSIS's own, then
; the game's (installer-texts.nsh). Korean and Turkish have no words of
; NSIS's own for the page that asks for whom to install, and Spanish's
; has three that are faulty: theirs are here.
!macro PAIRWICK_LANGUAGES_AND_TEXTS
  !define MULTIUSER_INSTALLMODEPAGE
  !include "${__FILEDIR__}\installer-mode-texts.nsh"
  !insertmacro PAIRWICK_INSERT_LANGUAGES
  !include "${__FILEDIR__}\installer-texts.nsh"
!macroend

; Whether the game runs from FOLDER: Windows lets no program open a
; running program's file for writing (it opens it for reading, and opening
; it changes nothing). 1 or 0 on the stack.
!macro PAIRWICK_GAME_RUNS_IN FOLDER
  Push $R0
  Push $R1
  StrCpy $R0 0
  ${If} ${FileExists} "${FOLDER}\${PAIRWICK_PROGRAM}"
    ClearErrors
    FileOpen $R1 "${FOLDER}\${PAIRWICK_PROGRAM}" a
    ${If} ${Errors}
      StrCpy $R0 1
    ${Else}
      FileClose $R1
    ${EndIf}
  ${EndIf}
  Pop $R1
  Exch $R0
!macroend

; Until the game is closed in FOLDER (and in OTHER, unless it is ""): the
; player is asked to close it, Retry looks again, Cancel ends the run
; with status 4 before anything is changed. A silent run does not wait:
; it ends so at once.
!macro PAIRWICK_WAIT_FOR_GAME FOLDER OTHER
  Push $R2
  ${Do}
    !insertmacro PAIRWICK_GAME_RUNS_IN "${FOLDER}"
    Pop $R2
    ${If} $R2 = 0
    ${AndIf} "${OTHER}" != ""
      !insertmacro PAIRWICK_GAME_RUNS_IN "${OTHER}"
      Pop $R2
    ${EndIf}
    ${If} $R2 = 0
      ${Break}
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(PAIRWICK_GAME_RUNNING)" /SD IDCANCEL IDRETRY +3
      SetErrorLevel ${PAIRWICK_STATUS_GAME_RUNNING}
      Quit
  ${Loop}
  Pop $R2
!macroend

; Removes FOLDER and the folders above it up to MADE, each only if it is
; empty, and nothing when MADE is neither FOLDER nor a folder above it:
; what an install made, and no folder that was there before it.
!macro PAIRWICK_REMOVE_MADE_FOLDERS FOLDER MADE
  Push $R0
  Push $R1
  Push $R2
  Push $R3
  Push $R4
  StrCpy $R0 "${FOLDER}"
  StrCpy $R1 "${MADE}"
  StrLen $R2 $R1
  StrCpy $R3 $R0 $R2
  StrCpy $R4 $R0 1 $R2
  ${If} $R1 != ""
  ${AndIf} $R3 == $R1
  ${AndIf} $R4 == "\"
  ${OrIf} $R0 == $R1
  ${AndIf} $R1 != ""
    ${Do}
      RMDir $R0
      ${If} $R0 == $R1
        ${Break}
      ${EndIf}
      ${GetParent} $R0 $R0
    ${LoopUntil} $R0 == ""
  ${EndIf}
  Pop $R4
  Pop $R3
  Pop $R2
  Pop $R1
  Pop $R0
!macroend
