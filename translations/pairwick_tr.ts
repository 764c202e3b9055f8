<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Board</name>
    <message>
        <source>Box %1</source>
        <translation>Kutu %1</translation>
    </message>
    <message>
        <source>taken off</source>
        <translation>kaldırıldı</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>kapalı</translation>
    </message>
    <message>
        <source>shows %1</source>
        <translation>üzerinde %1</translation>
    </message>
    <message>
        <source>%1, shows %2</source>
        <extracomment>&quot;Box 7, shows 3&quot;: a box&apos;s name, then what it shows</extracomment>
        <translation>%1, üzerinde %2</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>&amp;Resume Game</source>
        <translation>Oyuna &amp;Devam Et</translation>
    </message>
    <message>
        <source>&amp;Start New Game</source>
        <translation>Yeni &amp;Oyun</translation>
    </message>
    <message>
        <source>&amp;Pause Game</source>
        <translation>Oyunu &amp;Duraklat</translation>
    </message>
    <message>
        <source>&amp;Change Contents</source>
        <translation>İçeriği &amp;Değiştir</translation>
    </message>
    <message>
        <source>&amp;Abort Game</source>
        <translation>Oyunu &amp;Bırak</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
</context>
<context>
    <name>Contents</name>
    <message>
        <source>Match Digits</source>
        <translation>Rakamları Eşleştir</translation>
    </message>
    <message>
        <source>Match Symbols</source>
        <translation>İşaretleri Eşleştir</translation>
    </message>
    <message>
        <source>tilde</source>
        <translation>bir tilde</translation>
    </message>
    <message>
        <source>exclamation mark</source>
        <translation>bir ünlem işareti</translation>
    </message>
    <message>
        <source>at sign</source>
        <translation>bir et işareti</translation>
    </message>
    <message>
        <source>number sign</source>
        <translation>bir diyez işareti</translation>
    </message>
    <message>
        <source>dollar sign</source>
        <translation>bir dolar işareti</translation>
    </message>
    <message>
        <source>percent sign</source>
        <translation>bir yüzde işareti</translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation>bir ve işareti</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>bir yıldız işareti</translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>bir artı işareti</translation>
    </message>
    <message>
        <source>backslash</source>
        <translation>bir ters eğik çizgi</translation>
    </message>
    <message>
        <source>Match Shapes</source>
        <translation>Şekilleri Eşleştir</translation>
    </message>
    <message>
        <source>a square</source>
        <translation>bir kare</translation>
    </message>
    <message>
        <source>an upright rectangle</source>
        <translation>dikey bir dikdörtgen</translation>
    </message>
    <message>
        <source>a diamond</source>
        <translation>bir eşkenar dörtgen</translation>
    </message>
    <message>
        <source>a narrow rhombus</source>
        <translation>dar bir eşkenar dörtgen</translation>
    </message>
    <message>
        <source>a parallelogram</source>
        <translation>bir paralelkenar</translation>
    </message>
    <message>
        <source>a trapezoid</source>
        <translation>bir yamuk</translation>
    </message>
    <message>
        <source>a kite</source>
        <translation>bir uçurtma</translation>
    </message>
    <message>
        <source>a triangle</source>
        <translation>bir üçgen</translation>
    </message>
    <message>
        <source>a right triangle</source>
        <translation>bir dik üçgen</translation>
    </message>
    <message>
        <source>a hexagon</source>
        <translation>bir altıgen</translation>
    </message>
    <message>
        <source>Match Crossed Lines</source>
        <translation>Kesişen Çizgileri Eşleştir</translation>
    </message>
    <message>
        <source>a small plus</source>
        <translation>küçük bir artı</translation>
    </message>
    <message>
        <source>a small cross</source>
        <translation>küçük bir çarpı</translation>
    </message>
    <message>
        <source>a small star</source>
        <translation>küçük bir yıldız</translation>
    </message>
    <message>
        <source>a large plus</source>
        <translation>büyük bir artı</translation>
    </message>
    <message>
        <source>a large cross</source>
        <translation>büyük bir çarpı</translation>
    </message>
    <message>
        <source>a large star</source>
        <translation>büyük bir yıldız</translation>
    </message>
    <message>
        <source>a small plus in a large cross</source>
        <translation>büyük bir çarpının içinde küçük bir artı</translation>
    </message>
    <message>
        <source>a large plus with a small cross</source>
        <translation>büyük bir artı ile küçük bir çarpı</translation>
    </message>
    <message>
        <source>a long upright line with a small cross</source>
        <translation>uzun dikey bir çizgi ile küçük bir çarpı</translation>
    </message>
    <message>
        <source>a long level line with a small cross</source>
        <translation>uzun yatay bir çizgi ile küçük bir çarpı</translation>
    </message>
</context>
<context>
    <name>Faces</name>
    <message>
        <source>laughing face</source>
        <translation>kahkaha atan yüz</translation>
    </message>
    <message>
        <source>straight face</source>
        <translation>ifadesiz yüz</translation>
    </message>
    <message>
        <source>frowning face</source>
        <translation>somurtan yüz</translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation>gülümseyen yüz</translation>
    </message>
    <message>
        <source>Left face</source>
        <translation>Soldaki yüz</translation>
    </message>
    <message>
        <source>Right face</source>
        <translation>Sağdaki yüz</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>The help file %1 in the game&apos;s folder cannot be read:
%2</source>
        <translation>Oyunun klasöründeki %1 yardım dosyası okunamıyor:
%2</translation>
    </message>
    <message>
        <source>The help file %1 cannot be found: the game&apos;s own folder is unknown.</source>
        <translation>%1 yardım dosyası bulunamıyor: oyunun kendi klasörü bilinmiyor.</translation>
    </message>
    <message>
        <source>The help file %1 is missing from the game&apos;s folder:
%2</source>
        <translation>%1 yardım dosyası oyunun klasöründe yok:
%2</translation>
    </message>
    <message>
        <source>[The help file is longer than this window shows: the rest of it is left out.]</source>
        <translation>[Yardım dosyası bu pencerenin gösterebileceğinden uzun: geri kalanı gösterilmiyor.]</translation>
    </message>
    <message>
        <source>Pairwick Game Help</source>
        <translation>Pairwick Game Yardımı</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
</context>
<context>
    <name>Message boxes</name>
    <message>
        <source>Did you fall asleep?</source>
        <translation>Uyudun mu?</translation>
    </message>
    <message>
        <source>Your mouse is very, very tired.</source>
        <translation>Faren çok ama çok yoruldu.</translation>
    </message>
</context>
<context>
    <name>Message line</name>
    <message>
        <source>Guess the matching box.</source>
        <translation>Eşini bul.</translation>
    </message>
    <message>
        <source>Click on a green box.</source>
        <translation>Yeşil bir kutuya tıkla.</translation>
    </message>
    <message>
        <source>&lt;&lt;Game Paused&gt;&gt;</source>
        <translation>&lt;&lt;Oyun Duraklatıldı&gt;&gt;</translation>
    </message>
    <message>
        <source>Game Finished</source>
        <translation>Oyun Bitti</translation>
    </message>
    <message>
        <source>You lost!</source>
        <translation>Kaybettin!</translation>
    </message>
    <message>
        <source>You found a match!</source>
        <translation>Bir çift buldun!</translation>
    </message>
    <message>
        <source>Sorry, try again.</source>
        <translation>Olmadı, tekrar dene.</translation>
    </message>
</context>
<context>
    <name>Ratings</name>
    <message>
        <source>You deserve an A!</source>
        <translation>Yüz üzerinden yüzü hak ettin!</translation>
    </message>
    <message>
        <source>My dad will give me 50 bucks if I get an A in this class!</source>
        <translation>Bu dersten yüz alırsam babam bana bisiklet alacak!</translation>
    </message>
    <message>
        <source>How do you auto-select the contents of a text box?</source>
        <translation>Bir metin kutusunun içeriği kendiliğinden nasıl seçilir?</translation>
    </message>
    <message>
        <source>Hours of practice will make you better!</source>
        <translation>Saatlerce pratik yaparsan daha iyi olacaksın!</translation>
    </message>
    <message>
        <source>Show me a good loser and I&apos;ll show you a REAL loser!</source>
        <translation>Bana kaybetmeyi bilen birini göster, ben de sana GERÇEK bir kaybedeni göstereyim!</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Game paused.</source>
        <translation>Oyun duraklatıldı.</translation>
    </message>
    <message>
        <source>Game resumed.</source>
        <translation>Oyun devam ediyor.</translation>
    </message>
    <message>
        <source>Game aborted. The board is shown in order.</source>
        <translation>Oyun bırakıldı. Kutular sırayla açık duruyor.</translation>
    </message>
    <message numerus="yes">
        <source>%n tries</source>
        <translation>
            <numerusform>%n deneme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n çift</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n saniye</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>&quot;1 minute 5 seconds&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>&quot;5 tries, 2 matches, 1 minute 5 seconds&quot;</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>0 seconds</source>
        <extracomment>The clock at 0:00, as a speaker says it (&quot;0 Sekunden&quot;)</extracomment>
        <translation>0 saniye</translation>
    </message>
</context>
<context>
    <name>Speech after a try</name>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>Said with the try counted: &quot;Sorry, try again. 5 tries, 2 matches&quot;.</extracomment>
        <translation>%1 %2, %3</translation>
    </message>
</context>
<context>
    <name>Speech at the end</name>
    <message>
        <source>%1. %2, %3</source>
        <extracomment>&quot;Game Finished. 12 tries, 1 minute 5 seconds&quot;</extracomment>
        <translation>%1. %2, %3</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>&quot;You lost! 1000 tries, 12 minutes 5 seconds&quot;</extracomment>
        <translation>%1 %2, %3</translation>
    </message>
</context>
<context>
    <name>Start-up</name>
    <message>
        <source>Pairwick Game needs a graphical display and none could be reached; without a desktop, install the package xvfb and run it as: xvfb-run -a %1</source>
        <translation>Pairwick Game grafik bir ekran gerektiriyor, ancak hiçbir ekrana ulaşılamadı; masaüstü yoksa xvfb paketini kur ve oyunu şöyle başlat: xvfb-run -a %1</translation>
    </message>
    <message>
        <source>Pairwick Game could not start with the Qt platform plugin &apos;%1&apos;: nothing answered at WAYLAND_DISPLAY (%2), where a Wayland compositor should run.</source>
        <translation>Pairwick Game, “%1” Qt platform eklentisiyle başlatılamadı: bir Wayland birleştiricisinin çalışması gereken WAYLAND_DISPLAY (%2) yanıt vermedi.</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded.</source>
        <translation>Pairwick Game başlatılamadı: “%1” Qt platform eklentisi yüklenemedi.</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded (no display could be reached at %2).</source>
        <translation>Pairwick Game başlatılamadı: “%1” Qt platform eklentisi yüklenemedi (%2 üzerinde hiçbir ekrana ulaşılamadı).</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Statistics</source>
        <translation>İstatistikler</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Çift:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Deneme:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Süre:</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Çift: %1</translation>
    </message>
    <message>
        <source>Tries: %1</source>
        <translation>Deneme: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Süre: %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Pairwick Game</source>
        <translation>Pairwick Game</translation>
    </message>
</context>
</TS>
