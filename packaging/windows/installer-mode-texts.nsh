; The page that asks for whom to install, in the languages whose NSIS
; files have no words for it (Modern UI's MULTIUSER_* strings), and the
; few of Spanish's that are faulty there: given here, just before their
; language is read (PAIRWICK_LANGUAGE, which takes the strings already set
; and reads the rest from NSIS's own file). The other languages have
; NSIS's own words.

!macro PAIRWICK_MODE_TEXTS_Korean
  !define MULTIUSER_TEXT_INSTALLMODE_TITLE "사용자 선택"
  !define MULTIUSER_TEXT_INSTALLMODE_SUBTITLE "$(^NameDA)을 설치할 사용자를 선택하세요."
  !define MULTIUSER_INNERTEXT_INSTALLMODE_TOP "$(^NameDA)을 나만 쓰도록 설치할지, 이 컴퓨터의 모든 사용자가 쓰도록 설치할지 선택하세요. $(^ClickNext)"
  !define MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS "이 컴퓨터의 모든 사용자용으로 설치"
  !define MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER "나만 쓰도록 설치"
!macroend

!macro PAIRWICK_MODE_TEXTS_Turkish
  !define MULTIUSER_TEXT_INSTALLMODE_TITLE "Kullanıcı Seçimi"
  !define MULTIUSER_TEXT_INSTALLMODE_SUBTITLE "$(^NameDA) kimler için kurulsun?"
  !define MULTIUSER_INNERTEXT_INSTALLMODE_TOP "$(^NameDA) bu bilgisayarı kullanan herkes için ya da yalnızca bu kullanıcı hesabı için kurulabilir. $(^ClickNext)"
  !define MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS "Bu bilgisayarı kullanan herkes için kur"
  !define MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER "Yalnızca benim için kur"
!macroend

; NSIS's Spanish has "Instación" for "Instalación", "Ordenador" with a
; capital, "Ud." and no space before "Click Next": these three, in the
; usted of NSIS's Spanish pages around them and with "equipo", as the
; installer's own Spanish texts; the title and "Instalación solo para mí"
; are NSIS's.
!macro PAIRWICK_MODE_TEXTS_Spanish
  !define MULTIUSER_TEXT_INSTALLMODE_SUBTITLE "Elija para qué usuarios desea instalar $(^NameDA)."
  !define MULTIUSER_INNERTEXT_INSTALLMODE_TOP "Elija si desea instalar $(^NameDA) solo para usted o para todos los usuarios de este equipo. $(^ClickNext)"
  !define MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS "Instalación para todos los usuarios de este equipo"
!macroend

; One language: its page texts of the game's own first, if it has any
; here, then Modern UI's and NSIS's.
!macro PAIRWICK_LANGUAGE NAME
  !ifmacrodef PAIRWICK_MODE_TEXTS_${NAME}
    !insertmacro PAIRWICK_MODE_TEXTS_${NAME}
  !endif
  !insertmacro MUI_LANGUAGE "${NAME}"
!macroend
