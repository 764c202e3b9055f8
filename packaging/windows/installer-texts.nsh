; The installer's own texts, in every language the game speaks: those of
; its finish page's boxes, its welcome page, the question when the game is
; running, and its refusals. NSIS's own pages are in NSIS's own words
; (its language files); these sit beside them, in the same language. Each
; uses the words of the language's glossary (docs/translating.md) and the
; names Windows gives its own buttons (Retry, Cancel); where the game
; addresses the player (du, tu, ты, ...) and NSIS does otherwise (Sie,
; vous, Вы, ...), a text is worded so that it needs neither, or takes the
; game's. A text missing in one language stops the build (makensis -WX).
;
; The welcome page adds NSIS's "Click Next to continue." to the three
; welcome texts. $PairwickOldVersion is the installed version, $INSTDIR
; its folder. The finish page's two boxes have access keys of their own
; beside that page's Back and Finish. French has a no-break space before
; ":" and inside « », as the game's catalogue.

; English
LangString PAIRWICK_START ${LANG_ENGLISH} "&Start Pairwick Game"
LangString PAIRWICK_DESKTOP ${LANG_ENGLISH} "Create a &desktop shortcut"
LangString PAIRWICK_GAME_RUNNING ${LANG_ENGLISH} "Pairwick Game is still running. Close the game, then choose Retry.$\r$\n$\r$\nCancel stops here and changes nothing."
LangString PAIRWICK_OLD_WINDOWS ${LANG_ENGLISH} "Pairwick Game needs Windows 10 or later. This computer has an older Windows, so nothing was installed."
LangString PAIRWICK_NEW ${LANG_ENGLISH} "Setup will install Pairwick Game ${PAIRWICK_VERSION} on this computer."
LangString PAIRWICK_UPDATE ${LANG_ENGLISH} "Pairwick Game $PairwickOldVersion is installed in $INSTDIR.$\r$\n$\r$\nSetup will replace it with version ${PAIRWICK_VERSION}, in the same folder and with the same shortcuts."
LangString PAIRWICK_REPAIR ${LANG_ENGLISH} "Pairwick Game ${PAIRWICK_VERSION} is already installed in $INSTDIR.$\r$\n$\r$\nSetup will install it again in the same folder, with the same shortcuts, to repair it."
LangString PAIRWICK_ADMIN_INSTALL ${LANG_ENGLISH} "Only an administrator can install Pairwick Game for all users of this computer."
LangString PAIRWICK_ADMIN_UNINSTALL ${LANG_ENGLISH} "Pairwick Game is installed for all users of this computer: only an administrator can uninstall it."

; Čeština
LangString PAIRWICK_START ${LANG_CZECH} "&Spustit hru Pairwick Game"
LangString PAIRWICK_DESKTOP ${LANG_CZECH} "Vytvořit zástupce na &ploše"
LangString PAIRWICK_GAME_RUNNING ${LANG_CZECH} "Hra Pairwick Game stále běží. Je třeba ji zavřít a potom zvolit „Opakovat“.$\r$\n$\r$\nTlačítko „Storno“ vše hned ukončí a nic nezmění."
LangString PAIRWICK_OLD_WINDOWS ${LANG_CZECH} "Hra Pairwick Game potřebuje Windows 10 nebo novější. Tento počítač má starší Windows, a proto se nic nenainstalovalo."
LangString PAIRWICK_NEW ${LANG_CZECH} "Instalační program nainstaluje hru Pairwick Game ${PAIRWICK_VERSION} do tohoto počítače."
LangString PAIRWICK_UPDATE ${LANG_CZECH} "Hra Pairwick Game $PairwickOldVersion je nainstalována ve složce $INSTDIR.$\r$\n$\r$\nInstalační program ji nahradí verzí ${PAIRWICK_VERSION} ve stejné složce a se stejnými zástupci."
LangString PAIRWICK_REPAIR ${LANG_CZECH} "Hra Pairwick Game ${PAIRWICK_VERSION} už je nainstalována ve složce $INSTDIR.$\r$\n$\r$\nNainstaluje se znovu do stejné složky, se stejnými zástupci, a tím se opraví."
LangString PAIRWICK_ADMIN_INSTALL ${LANG_CZECH} "Hru Pairwick Game může pro všechny uživatele tohoto počítače nainstalovat jen správce."
LangString PAIRWICK_ADMIN_UNINSTALL ${LANG_CZECH} "Hra Pairwick Game je nainstalována pro všechny uživatele tohoto počítače: odinstalovat ji může jen správce."

; Deutsch
LangString PAIRWICK_START ${LANG_GERMAN} "Pairwick Game &starten"
LangString PAIRWICK_DESKTOP ${LANG_GERMAN} "&Desktopverknüpfung erstellen"
LangString PAIRWICK_GAME_RUNNING ${LANG_GERMAN} "Pairwick Game läuft noch. Bitte das Spiel beenden und dann „Wiederholen“ wählen.$\r$\n$\r$\nMit „Abbrechen“ bleibt alles, wie es ist."
LangString PAIRWICK_OLD_WINDOWS ${LANG_GERMAN} "Pairwick Game braucht Windows 10 oder neuer. Auf diesem Computer läuft ein älteres Windows, daher wurde nichts installiert."
LangString PAIRWICK_NEW ${LANG_GERMAN} "Pairwick Game ${PAIRWICK_VERSION} wird auf diesem Computer installiert."
LangString PAIRWICK_UPDATE ${LANG_GERMAN} "Pairwick Game $PairwickOldVersion ist in $INSTDIR installiert.$\r$\n$\r$\nEs wird im selben Ordner und mit denselben Verknüpfungen durch Version ${PAIRWICK_VERSION} ersetzt."
LangString PAIRWICK_REPAIR ${LANG_GERMAN} "Pairwick Game ${PAIRWICK_VERSION} ist bereits in $INSTDIR installiert.$\r$\n$\r$\nEs wird im selben Ordner und mit denselben Verknüpfungen neu installiert und so repariert."
LangString PAIRWICK_ADMIN_INSTALL ${LANG_GERMAN} "Nur ein Administrator kann Pairwick Game für alle Benutzer dieses Computers installieren."
LangString PAIRWICK_ADMIN_UNINSTALL ${LANG_GERMAN} "Pairwick Game ist für alle Benutzer dieses Computers installiert: Nur ein Administrator kann es deinstallieren."

; Español
LangString PAIRWICK_START ${LANG_SPANISH} "&Iniciar Pairwick Game"
LangString PAIRWICK_DESKTOP ${LANG_SPANISH} "Crear un acceso &directo en el escritorio"
LangString PAIRWICK_GAME_RUNNING ${LANG_SPANISH} "Pairwick Game sigue abierto. Hay que cerrar el juego y luego elegir Reintentar.$\r$\n$\r$\nCon Cancelar, todo se detiene aquí y no se cambia nada."
LangString PAIRWICK_OLD_WINDOWS ${LANG_SPANISH} "Pairwick Game necesita Windows 10 o posterior. Este equipo tiene una versión anterior de Windows, así que no se ha instalado nada."
LangString PAIRWICK_NEW ${LANG_SPANISH} "Se instalará Pairwick Game ${PAIRWICK_VERSION} en este equipo."
LangString PAIRWICK_UPDATE ${LANG_SPANISH} "Pairwick Game $PairwickOldVersion está instalado en $INSTDIR.$\r$\n$\r$\nSe sustituirá por la versión ${PAIRWICK_VERSION}, en la misma carpeta y con los mismos accesos directos."
LangString PAIRWICK_REPAIR ${LANG_SPANISH} "Pairwick Game ${PAIRWICK_VERSION} ya está instalado en $INSTDIR.$\r$\n$\r$\nSe volverá a instalar en la misma carpeta, con los mismos accesos directos, para repararlo."
LangString PAIRWICK_ADMIN_INSTALL ${LANG_SPANISH} "Solo un administrador puede instalar Pairwick Game para todos los usuarios de este equipo."
LangString PAIRWICK_ADMIN_UNINSTALL ${LANG_SPANISH} "Pairwick Game está instalado para todos los usuarios de este equipo: solo un administrador puede desinstalarlo."

; Français
LangString PAIRWICK_START ${LANG_FRENCH} "&Lancer Pairwick Game"
LangString PAIRWICK_DESKTOP ${LANG_FRENCH} "Créer un &raccourci sur le Bureau"
LangString PAIRWICK_GAME_RUNNING ${LANG_FRENCH} "Pairwick Game est encore ouvert. Il faut fermer le jeu, puis cliquer sur « Réessayer ».$\r$\n$\r$\n« Annuler » arrête tout ici, sans rien modifier."
LangString PAIRWICK_OLD_WINDOWS ${LANG_FRENCH} "Pairwick Game nécessite Windows 10 ou une version plus récente. Cet ordinateur a une version plus ancienne de Windows : rien n'a été installé."
LangString PAIRWICK_NEW ${LANG_FRENCH} "Pairwick Game ${PAIRWICK_VERSION} va être installé sur cet ordinateur."
LangString PAIRWICK_UPDATE ${LANG_FRENCH} "Pairwick Game $PairwickOldVersion est installé dans $INSTDIR.$\r$\n$\r$\nIl sera remplacé par la version ${PAIRWICK_VERSION}, dans le même dossier et avec les mêmes raccourcis."
LangString PAIRWICK_REPAIR ${LANG_FRENCH} "Pairwick Game ${PAIRWICK_VERSION} est déjà installé dans $INSTDIR.$\r$\n$\r$\nIl sera réinstallé dans le même dossier, avec les mêmes raccourcis, ce qui le réparera."
LangString PAIRWICK_ADMIN_INSTALL ${LANG_FRENCH} "Seul un administrateur peut installer Pairwick Game pour tous les utilisateurs de cet ordinateur."
LangString PAIRWICK_ADMIN_UNINSTALL ${LANG_FRENCH} "Pairwick Game est installé pour tous les utilisateurs de cet ordinateur : seul un administrateur peut le désinstaller."

; עברית
LangString PAIRWICK_START ${LANG_HEBREW} "&הפעלת Pairwick Game"
LangString PAIRWICK_DESKTOP ${LANG_HEBREW} "&יצירת קיצור דרך בשולחן העבודה"
LangString PAIRWICK_GAME_RUNNING ${LANG_HEBREW} "המשחק Pairwick Game עדיין פועל. יש לסגור את המשחק ואז לבחור $\"נסה שוב$\".$\r$\n$\r$\nבחירה ב$\"ביטול$\" תפסיק את הפעולה בלי לשנות דבר."
LangString PAIRWICK_OLD_WINDOWS ${LANG_HEBREW} "המשחק Pairwick Game דורש Windows 10 ומעלה. במחשב הזה יש גרסה ישנה יותר של Windows, ולכן לא הותקן דבר."
LangString PAIRWICK_NEW ${LANG_HEBREW} "אשף ההתקנה יתקין את Pairwick Game ${PAIRWICK_VERSION} במחשב הזה."
LangString PAIRWICK_UPDATE ${LANG_HEBREW} "הגרסה $PairwickOldVersion של Pairwick Game מותקנת בתיקייה:$\r$\n$INSTDIR$\r$\n$\r$\nהיא תוחלף בגרסה ${PAIRWICK_VERSION}, באותה תיקייה ועם אותם קיצורי דרך."
LangString PAIRWICK_REPAIR ${LANG_HEBREW} "הגרסה ${PAIRWICK_VERSION} של Pairwick Game כבר מותקנת בתיקייה:$\r$\n$INSTDIR$\r$\n$\r$\nהיא תותקן שוב באותה תיקייה, עם אותם קיצורי דרך, כדי לתקן אותה."
LangString PAIRWICK_ADMIN_INSTALL ${LANG_HEBREW} "רק מנהל מערכת יכול להתקין את Pairwick Game לכל המשתמשים במחשב הזה."
LangString PAIRWICK_ADMIN_UNINSTALL ${LANG_HEBREW} "המשחק Pairwick Game מותקן לכל המשתמשים במחשב הזה, ורק מנהל מערכת יכול להסיר אותו."

; Italiano
LangString PAIRWICK_START ${LANG_ITALIAN} "&Avvia Pairwick Game"
LangString PAIRWICK_DESKTOP ${LANG_ITALIAN} "Crea un collegamento sul &desktop"
LangString PAIRWICK_GAME_RUNNING ${LANG_ITALIAN} "Pairwick Game è ancora aperto. Chiudi il gioco, poi scegli 'Riprova'.$\r$\n$\r$\nScegli 'Annulla' per fermarti qui senza cambiare nulla."
LangString PAIRWICK_OLD_WINDOWS ${LANG_ITALIAN} "Pairwick Game richiede Windows 10 o versioni successive. Questo computer ha una versione di Windows precedente, quindi non è stato installato nulla."
LangString PAIRWICK_NEW ${LANG_ITALIAN} "Pairwick Game ${PAIRWICK_VERSION} verrà installato su questo computer."
LangString PAIRWICK_UPDATE ${LANG_ITALIAN} "Pairwick Game $PairwickOldVersion è installato in $INSTDIR.$\r$\n$\r$\nVerrà sostituito dalla versione ${PAIRWICK_VERSION}, nella stessa cartella e con gli stessi collegamenti."
LangString PAIRWICK_REPAIR ${LANG_ITALIAN} "Pairwick Game ${PAIRWICK_VERSION} è già installato in $INSTDIR.$\r$\n$\r$\nVerrà installato di nuovo nella stessa cartella, con gli stessi collegamenti, per ripararlo."
LangString PAIRWICK_ADMIN_INSTALL ${LANG_ITALIAN} "Solo un amministratore può installare Pairwick Game per tutti gli utenti di questo computer."
LangString PAIRWICK_ADMIN_UNINSTALL ${LANG_ITALIAN} "Pairwick Game è installato per tutti gli utenti di questo computer: solo un amministratore può disinstallarlo."

; 日本語
LangString PAIRWICK_START ${LANG_JAPANESE} "Pairwick Game を起動する(&S)"
LangString PAIRWICK_DESKTOP ${LANG_JAPANESE} "デスクトップにショートカットを作成する(&D)"
LangString PAIRWICK_GAME_RUNNING ${LANG_JAPANESE} "Pairwick Game はまだ実行中です。ゲームを終了してから「再試行」を選んでください。$\r$\n$\r$\n「キャンセル」を選ぶと、何も変更せずにここで中止します。"
LangString PAIRWICK_OLD_WINDOWS ${LANG_JAPANESE} "Pairwick Game には Windows 10 以降が必要です。このコンピューターの Windows はそれより古いため、何もインストールしませんでした。"
LangString PAIRWICK_NEW ${LANG_JAPANESE} "Pairwick Game ${PAIRWICK_VERSION} をこのコンピューターにインストールします。"
LangString PAIRWICK_UPDATE ${LANG_JAPANESE} "Pairwick Game $PairwickOldVersion が $INSTDIR にインストールされています。$\r$\n$\r$\nフォルダとショートカットはそのままで、バージョン ${PAIRWICK_VERSION} に置き換えます。"
LangString PAIRWICK_REPAIR ${LANG_JAPANESE} "Pairwick Game ${PAIRWICK_VERSION} はすでに $INSTDIR にインストールされています。$\r$\n$\r$\n修復のため、フォルダとショートカットはそのままで、もう一度インストールします。"
LangString PAIRWICK_ADMIN_INSTALL ${LANG_JAPANESE} "このコンピューターのすべてのユーザーに Pairwick Game をインストールできるのは、管理者だけです。"
LangString PAIRWICK_ADMIN_UNINSTALL ${LANG_JAPANESE} "Pairwick Game はこのコンピューターのすべてのユーザー用にインストールされています。アンインストールできるのは管理者だけです。"

; 한국어
LangString PAIRWICK_START ${LANG_KOREAN} "Pairwick Game 실행(&S)"
LangString PAIRWICK_DESKTOP ${LANG_KOREAN} "바탕 화면에 바로 가기 만들기(&D)"
LangString PAIRWICK_GAME_RUNNING ${LANG_KOREAN} "Pairwick Game이 아직 실행 중입니다. 게임을 끝낸 다음 ‘다시 시도’를 누르세요.$\r$\n$\r$\n‘취소’를 누르면 아무것도 바꾸지 않고 여기서 끝냅니다."
LangString PAIRWICK_OLD_WINDOWS ${LANG_KOREAN} "Pairwick Game을 실행하려면 Windows 10 이상이 필요합니다. 이 컴퓨터의 Windows는 그보다 오래된 버전이므로 아무것도 설치하지 않았습니다."
LangString PAIRWICK_NEW ${LANG_KOREAN} "이 컴퓨터에 Pairwick Game ${PAIRWICK_VERSION} 버전을 설치합니다."
LangString PAIRWICK_UPDATE ${LANG_KOREAN} "Pairwick Game $PairwickOldVersion 버전이 설치되어 있습니다.$\r$\n설치 폴더: $INSTDIR$\r$\n$\r$\n폴더와 바로 가기는 그대로 두고 ${PAIRWICK_VERSION} 버전으로 바꿉니다."
LangString PAIRWICK_REPAIR ${LANG_KOREAN} "Pairwick Game ${PAIRWICK_VERSION} 버전이 이미 설치되어 있습니다.$\r$\n설치 폴더: $INSTDIR$\r$\n$\r$\n복구를 위해 폴더와 바로 가기는 그대로 두고 다시 설치합니다."
LangString PAIRWICK_ADMIN_INSTALL ${LANG_KOREAN} "관리자만 이 컴퓨터의 모든 사용자용으로 Pairwick Game을 설치할 수 있습니다."
LangString PAIRWICK_ADMIN_UNINSTALL ${LANG_KOREAN} "Pairwick Game은 이 컴퓨터의 모든 사용자용으로 설치되어 있으므로 관리자만 제거할 수 있습니다."

; Nederlands
LangString PAIRWICK_START ${LANG_DUTCH} "Pairwick Game &starten"
LangString PAIRWICK_DESKTOP ${LANG_DUTCH} "Snelkoppeling op het &bureaublad maken"
LangString PAIRWICK_GAME_RUNNING ${LANG_DUTCH} "Pairwick Game is nog geopend. Sluit het spel en kies dan “Opnieuw”.$\r$\n$\r$\nKies “Annuleren” om te stoppen zonder iets te veranderen."
LangString PAIRWICK_OLD_WINDOWS ${LANG_DUTCH} "Pairwick Game heeft Windows 10 of nieuwer nodig. Op deze computer staat een oudere versie van Windows, dus er is niets geïnstalleerd."
LangString PAIRWICK_NEW ${LANG_DUTCH} "Pairwick Game ${PAIRWICK_VERSION} wordt op deze computer geïnstalleerd."
LangString PAIRWICK_UPDATE ${LANG_DUTCH} "Pairwick Game $PairwickOldVersion is geïnstalleerd in $INSTDIR.$\r$\n$\r$\nHet wordt in dezelfde map en met dezelfde snelkoppelingen vervangen door versie ${PAIRWICK_VERSION}."
LangString PAIRWICK_REPAIR ${LANG_DUTCH} "Pairwick Game ${PAIRWICK_VERSION} is al geïnstalleerd in $INSTDIR.$\r$\n$\r$\nHet wordt in dezelfde map en met dezelfde snelkoppelingen opnieuw geïnstalleerd en zo hersteld."
LangString PAIRWICK_ADMIN_INSTALL ${LANG_DUTCH} "Alleen een beheerder kan Pairwick Game voor alle gebruikers van deze computer installeren."
LangString PAIRWICK_ADMIN_UNINSTALL ${LANG_DUTCH} "Pairwick Game is voor alle gebruikers van deze computer geïnstalleerd: alleen een beheerder kan het verwijderen."

; Polski
LangString PAIRWICK_START ${LANG_POLISH} "&Uruchom grę Pairwick Game"
LangString PAIRWICK_DESKTOP ${LANG_POLISH} "Utwórz skrót na &pulpicie"
LangString PAIRWICK_GAME_RUNNING ${LANG_POLISH} "Gra Pairwick Game jest nadal uruchomiona. Zamknij grę, a potem wybierz „Ponów próbę”.$\r$\n$\r$\nWybierz „Anuluj”, aby zakończyć bez wprowadzania żadnych zmian."
LangString PAIRWICK_OLD_WINDOWS ${LANG_POLISH} "Gra Pairwick Game wymaga systemu Windows 10 lub nowszego. Na tym komputerze jest starsza wersja systemu Windows, dlatego niczego nie zainstalowano."
LangString PAIRWICK_NEW ${LANG_POLISH} "Instalator zainstaluje grę Pairwick Game ${PAIRWICK_VERSION} na tym komputerze."
LangString PAIRWICK_UPDATE ${LANG_POLISH} "Gra Pairwick Game $PairwickOldVersion jest zainstalowana w folderze $INSTDIR.$\r$\n$\r$\nInstalator zastąpi ją wersją ${PAIRWICK_VERSION} w tym samym folderze i z tymi samymi skrótami."
LangString PAIRWICK_REPAIR ${LANG_POLISH} "Gra Pairwick Game ${PAIRWICK_VERSION} jest już zainstalowana w folderze $INSTDIR.$\r$\n$\r$\nInstalator naprawi ją, instalując ją ponownie w tym samym folderze i z tymi samymi skrótami."
LangString PAIRWICK_ADMIN_INSTALL ${LANG_POLISH} "Tylko administrator może zainstalować grę Pairwick Game dla wszystkich użytkowników tego komputera."
LangString PAIRWICK_ADMIN_UNINSTALL ${LANG_POLISH} "Gra Pairwick Game jest zainstalowana dla wszystkich użytkowników tego komputera: odinstalować ją może tylko administrator."

; Português do Brasil
LangString PAIRWICK_START ${LANG_PORTUGUESEBR} "&Iniciar o Pairwick Game"
LangString PAIRWICK_DESKTOP ${LANG_PORTUGUESEBR} "Criar um atalho na área de &trabalho"
LangString PAIRWICK_GAME_RUNNING ${LANG_PORTUGUESEBR} "O Pairwick Game ainda está aberto. Feche o jogo e depois escolha Repetir.$\r$\n$\r$\nPara sair sem mudar nada, escolha Cancelar."
LangString PAIRWICK_OLD_WINDOWS ${LANG_PORTUGUESEBR} "O Pairwick Game precisa do Windows 10 ou posterior. Este computador tem uma versão mais antiga do Windows, por isso nada foi instalado."
LangString PAIRWICK_NEW ${LANG_PORTUGUESEBR} "O Pairwick Game ${PAIRWICK_VERSION} será instalado neste computador."
LangString PAIRWICK_UPDATE ${LANG_PORTUGUESEBR} "O Pairwick Game $PairwickOldVersion está instalado em $INSTDIR.$\r$\n$\r$\nEle será substituído pela versão ${PAIRWICK_VERSION}, na mesma pasta e com os mesmos atalhos."
LangString PAIRWICK_REPAIR ${LANG_PORTUGUESEBR} "O Pairwick Game ${PAIRWICK_VERSION} já está instalado em $INSTDIR.$\r$\n$\r$\nEle será instalado de novo na mesma pasta, com os mesmos atalhos, para repará-lo."
LangString PAIRWICK_ADMIN_INSTALL ${LANG_PORTUGUESEBR} "Somente um administrador pode instalar o Pairwick Game para todos os usuários deste computador."
LangString PAIRWICK_ADMIN_UNINSTALL ${LANG_PORTUGUESEBR} "O Pairwick Game está instalado para todos os usuários deste computador: somente um administrador pode desinstalá-lo."

; Русский
LangString PAIRWICK_START ${LANG_RUSSIAN} "&Запустить игру Pairwick Game"
LangString PAIRWICK_DESKTOP ${LANG_RUSSIAN} "Создать &ярлык на рабочем столе"
LangString PAIRWICK_GAME_RUNNING ${LANG_RUSSIAN} "Игра Pairwick Game всё ещё запущена. Нужно закрыть игру, а затем нажать «Повторить».$\r$\n$\r$\nЕсли нажать «Отмена», программа завершит работу, ничего не изменив."
LangString PAIRWICK_OLD_WINDOWS ${LANG_RUSSIAN} "Для игры Pairwick Game нужна Windows 10 или новее. На этом компьютере более старая версия Windows, поэтому ничего не установлено."
LangString PAIRWICK_NEW ${LANG_RUSSIAN} "Программа установит игру Pairwick Game ${PAIRWICK_VERSION} на этот компьютер."
LangString PAIRWICK_UPDATE ${LANG_RUSSIAN} "Игра Pairwick Game $PairwickOldVersion установлена в папку $INSTDIR.$\r$\n$\r$\nЕё заменит версия ${PAIRWICK_VERSION} — в той же папке и с теми же ярлыками."
LangString PAIRWICK_REPAIR ${LANG_RUSSIAN} "Игра Pairwick Game ${PAIRWICK_VERSION} уже установлена в папку $INSTDIR.$\r$\n$\r$\nДля восстановления она будет установлена заново — в ту же папку и с теми же ярлыками."
LangString PAIRWICK_ADMIN_INSTALL ${LANG_RUSSIAN} "Установить игру Pairwick Game для всех пользователей этого компьютера может только администратор."
LangString PAIRWICK_ADMIN_UNINSTALL ${LANG_RUSSIAN} "Игра Pairwick Game установлена для всех пользователей этого компьютера, поэтому удалить её может только администратор."

; Svenska
LangString PAIRWICK_START ${LANG_SWEDISH} "Starta &Pairwick Game"
LangString PAIRWICK_DESKTOP ${LANG_SWEDISH} "Skapa en &genväg på skrivbordet"
LangString PAIRWICK_GAME_RUNNING ${LANG_SWEDISH} "Pairwick Game körs fortfarande. Stäng spelet och klicka sedan på ”Försök igen”.$\r$\n$\r$\nKlickar du på ”Avbryt” avbryts allt här utan att något ändras."
LangString PAIRWICK_OLD_WINDOWS ${LANG_SWEDISH} "Pairwick Game kräver Windows 10 eller senare. Den här datorn har en äldre version av Windows, så ingenting installerades."
LangString PAIRWICK_NEW ${LANG_SWEDISH} "Guiden installerar Pairwick Game ${PAIRWICK_VERSION} på den här datorn."
LangString PAIRWICK_UPDATE ${LANG_SWEDISH} "Pairwick Game $PairwickOldVersion är installerat i $INSTDIR.$\r$\n$\r$\nDet ersätts med version ${PAIRWICK_VERSION}, i samma mapp och med samma genvägar."
LangString PAIRWICK_REPAIR ${LANG_SWEDISH} "Pairwick Game ${PAIRWICK_VERSION} är redan installerat i $INSTDIR.$\r$\n$\r$\nDet installeras om i samma mapp, med samma genvägar, och repareras på så sätt."
LangString PAIRWICK_ADMIN_INSTALL ${LANG_SWEDISH} "Bara en administratör kan installera Pairwick Game för alla användare på den här datorn."
LangString PAIRWICK_ADMIN_UNINSTALL ${LANG_SWEDISH} "Pairwick Game är installerat för alla användare på den här datorn, så bara en administratör kan avinstallera det."

; Türkçe
LangString PAIRWICK_START ${LANG_TURKISH} "Pairwick Game &oyununu başlat"
LangString PAIRWICK_DESKTOP ${LANG_TURKISH} "&Masaüstü kısayolu oluştur"
LangString PAIRWICK_GAME_RUNNING ${LANG_TURKISH} "Pairwick Game hâlâ çalışıyor. Oyunu kapat, ardından “Yeniden Dene” düğmesine tıkla.$\r$\n$\r$\n“İptal” düğmesi hiçbir şeyi değiştirmeden işlemi durdurur."
LangString PAIRWICK_OLD_WINDOWS ${LANG_TURKISH} "Pairwick Game için Windows 10 veya daha yenisi gerekir. Bu bilgisayarda daha eski bir Windows olduğu için hiçbir şey kurulmadı."
LangString PAIRWICK_NEW ${LANG_TURKISH} "Pairwick Game ${PAIRWICK_VERSION} bu bilgisayara kurulacak."
LangString PAIRWICK_UPDATE ${LANG_TURKISH} "Pairwick Game $PairwickOldVersion bu klasörde kurulu: $INSTDIR$\r$\n$\r$\nYerine, aynı klasöre ve aynı kısayollarla ${PAIRWICK_VERSION} sürümü kurulacak."
LangString PAIRWICK_REPAIR ${LANG_TURKISH} "Pairwick Game ${PAIRWICK_VERSION} zaten bu klasörde kurulu: $INSTDIR$\r$\n$\r$\nOnarım için aynı klasöre, aynı kısayollarla yeniden kurulacak."
LangString PAIRWICK_ADMIN_INSTALL ${LANG_TURKISH} "Pairwick Game oyununu bu bilgisayarın tüm kullanıcıları için yalnızca bir yönetici kurabilir."
LangString PAIRWICK_ADMIN_UNINSTALL ${LANG_TURKISH} "Pairwick Game bu bilgisayarın tüm kullanıcıları için kurulu olduğundan yalnızca bir yönetici kaldırabilir."

; Українська
LangString PAIRWICK_START ${LANG_UKRAINIAN} "&Запустити гру Pairwick Game"
LangString PAIRWICK_DESKTOP ${LANG_UKRAINIAN} "Створити &ярлик на робочому столі"
LangString PAIRWICK_GAME_RUNNING ${LANG_UKRAINIAN} "Гра Pairwick Game досі працює. Потрібно закрити гру, а потім натиснути «Повторити».$\r$\n$\r$\nЯкщо натиснути «Скасувати», програма завершить роботу, нічого не змінивши."
LangString PAIRWICK_OLD_WINDOWS ${LANG_UKRAINIAN} "Для гри Pairwick Game потрібна Windows 10 або новіша. На цьому комп’ютері старіша версія Windows, тож нічого не встановлено."
LangString PAIRWICK_NEW ${LANG_UKRAINIAN} "Програма встановить гру Pairwick Game ${PAIRWICK_VERSION} на цей комп’ютер."
LangString PAIRWICK_UPDATE ${LANG_UKRAINIAN} "Гру Pairwick Game $PairwickOldVersion встановлено в теці $INSTDIR.$\r$\n$\r$\nЇї замінить версія ${PAIRWICK_VERSION} — у тій самій теці й з тими самими ярликами."
LangString PAIRWICK_REPAIR ${LANG_UKRAINIAN} "Гру Pairwick Game ${PAIRWICK_VERSION} уже встановлено в теці $INSTDIR.$\r$\n$\r$\nЩоб її відновити, гру буде встановлено ще раз — у ту саму теку й з тими самими ярликами."
LangString PAIRWICK_ADMIN_INSTALL ${LANG_UKRAINIAN} "Встановити гру Pairwick Game для всіх користувачів цього комп’ютера може лише адміністратор."
LangString PAIRWICK_ADMIN_UNINSTALL ${LANG_UKRAINIAN} "Гру Pairwick Game встановлено для всіх користувачів цього комп’ютера, тому видалити її може лише адміністратор."

; 简体中文
LangString PAIRWICK_START ${LANG_SIMPCHINESE} "运行 Pairwick Game(&R)"
LangString PAIRWICK_DESKTOP ${LANG_SIMPCHINESE} "创建桌面快捷方式(&D)"
LangString PAIRWICK_GAME_RUNNING ${LANG_SIMPCHINESE} "Pairwick Game 仍在运行。请退出游戏，然后选择“重试”。$\r$\n$\r$\n选择“取消”将直接退出，不做任何更改。"
LangString PAIRWICK_OLD_WINDOWS ${LANG_SIMPCHINESE} "Pairwick Game 需要 Windows 10 或更高版本。本机的 Windows 版本较旧，因此没有安装任何内容。"
LangString PAIRWICK_NEW ${LANG_SIMPCHINESE} "安装程序将把 Pairwick Game ${PAIRWICK_VERSION} 安装到本机。"
LangString PAIRWICK_UPDATE ${LANG_SIMPCHINESE} "Pairwick Game $PairwickOldVersion 已安装在 $INSTDIR。$\r$\n$\r$\n安装程序将用 ${PAIRWICK_VERSION} 版替换它，文件夹和快捷方式保持不变。"
LangString PAIRWICK_REPAIR ${LANG_SIMPCHINESE} "Pairwick Game ${PAIRWICK_VERSION} 已安装在 $INSTDIR。$\r$\n$\r$\n安装程序将在同一文件夹中重新安装以进行修复，快捷方式保持不变。"
LangString PAIRWICK_ADMIN_INSTALL ${LANG_SIMPCHINESE} "只有管理员才能为本机的所有用户安装 Pairwick Game。"
LangString PAIRWICK_ADMIN_UNINSTALL ${LANG_SIMPCHINESE} "Pairwick Game 是为本机的所有用户安装的，只有管理员才能卸载它。"
