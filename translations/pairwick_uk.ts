<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Board</name>
    <message>
        <source>Box %1</source>
        <translation>Клітинка %1</translation>
    </message>
    <message>
        <source>taken off</source>
        <translation>прибрана з поля</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>закрита</translation>
    </message>
    <message>
        <source>shows %1</source>
        <translation>показує %1</translation>
    </message>
    <message>
        <source>%1, shows %2</source>
        <extracomment>&quot;Box 7, shows 3&quot;: a box&apos;s name, then what it shows</extracomment>
        <translation>%1, показує %2</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Продовжити</translation>
    </message>
    <message>
        <source>&amp;Start New Game</source>
        <translation>&amp;Нова гра</translation>
    </message>
    <message>
        <source>&amp;Pause Game</source>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>&amp;Change Contents</source>
        <translation>&amp;Змінити вміст</translation>
    </message>
    <message>
        <source>&amp;Abort Game</source>
        <translation>Перервати &amp;гру</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вийти</translation>
    </message>
</context>
<context>
    <name>Contents</name>
    <message>
        <source>Match Digits</source>
        <translation>Знайди пари цифр</translation>
    </message>
    <message>
        <source>Match Symbols</source>
        <translation>Знайди пари символів</translation>
    </message>
    <message>
        <source>tilde</source>
        <translation>тильду</translation>
    </message>
    <message>
        <source>exclamation mark</source>
        <translation>знак оклику</translation>
    </message>
    <message>
        <source>at sign</source>
        <translation>равлика</translation>
    </message>
    <message>
        <source>number sign</source>
        <translation>решітку</translation>
    </message>
    <message>
        <source>dollar sign</source>
        <translation>знак долара</translation>
    </message>
    <message>
        <source>percent sign</source>
        <translation>знак відсотка</translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation>амперсанд</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>зірочку</translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>знак плюс</translation>
    </message>
    <message>
        <source>backslash</source>
        <translation>обернену скісну риску</translation>
    </message>
    <message>
        <source>Match Shapes</source>
        <translation>Знайди пари фігур</translation>
    </message>
    <message>
        <source>a square</source>
        <translation>квадрат</translation>
    </message>
    <message>
        <source>an upright rectangle</source>
        <translation>вертикальний прямокутник</translation>
    </message>
    <message>
        <source>a diamond</source>
        <translation>ромб</translation>
    </message>
    <message>
        <source>a narrow rhombus</source>
        <translation>вузький ромб</translation>
    </message>
    <message>
        <source>a parallelogram</source>
        <translation>паралелограм</translation>
    </message>
    <message>
        <source>a trapezoid</source>
        <translation>трапецію</translation>
    </message>
    <message>
        <source>a kite</source>
        <translation>повітряного змія</translation>
    </message>
    <message>
        <source>a triangle</source>
        <translation>трикутник</translation>
    </message>
    <message>
        <source>a right triangle</source>
        <translation>прямокутний трикутник</translation>
    </message>
    <message>
        <source>a hexagon</source>
        <translation>шестикутник</translation>
    </message>
    <message>
        <source>Match Crossed Lines</source>
        <translation>Знайди пари схрещених ліній</translation>
    </message>
    <message>
        <source>a small plus</source>
        <translation>маленький плюс</translation>
    </message>
    <message>
        <source>a small cross</source>
        <translation>маленький хрестик</translation>
    </message>
    <message>
        <source>a small star</source>
        <translation>маленьку зірку</translation>
    </message>
    <message>
        <source>a large plus</source>
        <translation>великий плюс</translation>
    </message>
    <message>
        <source>a large cross</source>
        <translation>великий хрестик</translation>
    </message>
    <message>
        <source>a large star</source>
        <translation>велику зірку</translation>
    </message>
    <message>
        <source>a small plus in a large cross</source>
        <translation>маленький плюс у великому хрестику</translation>
    </message>
    <message>
        <source>a large plus with a small cross</source>
        <translation>великий плюс із маленьким хрестиком</translation>
    </message>
    <message>
        <source>a long upright line with a small cross</source>
        <translation>довгу вертикальну лінію з маленьким хрестиком</translation>
    </message>
    <message>
        <source>a long level line with a small cross</source>
        <translation>довгу горизонтальну лінію з маленьким хрестиком</translation>
    </message>
</context>
<context>
    <name>Faces</name>
    <message>
        <source>laughing face</source>
        <translation>личко, що сміється</translation>
    </message>
    <message>
        <source>straight face</source>
        <translation>серйозне личко</translation>
    </message>
    <message>
        <source>frowning face</source>
        <translation>насуплене личко</translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation>усміхнене личко</translation>
    </message>
    <message>
        <source>Left face</source>
        <translation>Ліве личко</translation>
    </message>
    <message>
        <source>Right face</source>
        <translation>Праве личко</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>The help file %1 in the game&apos;s folder cannot be read:
%2</source>
        <translation>Не вдається прочитати файл довідки %1 у теці гри:
%2</translation>
    </message>
    <message>
        <source>The help file %1 cannot be found: the game&apos;s own folder is unknown.</source>
        <translation>Не вдається знайти файл довідки %1: невідомо, де тека гри.</translation>
    </message>
    <message>
        <source>The help file %1 is missing from the game&apos;s folder:
%2</source>
        <translation>У теці гри немає файлу довідки %1:
%2</translation>
    </message>
    <message>
        <source>[The help file is longer than this window shows: the rest of it is left out.]</source>
        <translation>[Файл довідки довший, ніж уміщує це вікно: решту не показано.]</translation>
    </message>
    <message>
        <source>Pairwick Game Help</source>
        <translation>Pairwick Game — довідка</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
</context>
<context>
    <name>Message boxes</name>
    <message>
        <source>Did you fall asleep?</source>
        <translation>Агов, ти там не спиш?</translation>
    </message>
    <message>
        <source>Your mouse is very, very tired.</source>
        <translation>Твоя мишка дуже-дуже втомилася.</translation>
    </message>
</context>
<context>
    <name>Message line</name>
    <message>
        <source>Guess the matching box.</source>
        <translation>Угадай, де її пара.</translation>
    </message>
    <message>
        <source>Click on a green box.</source>
        <translation>Клацни зелену клітинку.</translation>
    </message>
    <message>
        <source>&lt;&lt;Game Paused&gt;&gt;</source>
        <translation>&lt;&lt;Гру призупинено&gt;&gt;</translation>
    </message>
    <message>
        <source>Game Finished</source>
        <translation>Гру завершено</translation>
    </message>
    <message>
        <source>You lost!</source>
        <translation>Гру програно!</translation>
    </message>
    <message>
        <source>You found a match!</source>
        <translation>Є пара!</translation>
    </message>
    <message>
        <source>Sorry, try again.</source>
        <translation>Шкода, спробуй ще раз.</translation>
    </message>
</context>
<context>
    <name>Ratings</name>
    <message>
        <source>You deserve an A!</source>
        <translation>Ти заслуговуєш на 12 балів!</translation>
    </message>
    <message>
        <source>My dad will give me 50 bucks if I get an A in this class!</source>
        <translation>Тато дасть мені 500 гривень, якщо я отримаю 12 балів з цього предмета!</translation>
    </message>
    <message>
        <source>How do you auto-select the contents of a text box?</source>
        <translation>А як автоматично виділити вміст текстового поля?</translation>
    </message>
    <message>
        <source>Hours of practice will make you better!</source>
        <translation>Кілька годин тренувань — і ти гратимеш краще!</translation>
    </message>
    <message>
        <source>Show me a good loser and I&apos;ll show you a REAL loser!</source>
        <translation>Покажи мені того, хто вміє гідно програвати, і я покажу тобі СПРАВЖНЬОГО невдаху!</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Game paused.</source>
        <translation>Гру призупинено.</translation>
    </message>
    <message>
        <source>Game resumed.</source>
        <translation>Гру продовжено.</translation>
    </message>
    <message>
        <source>Game aborted. The board is shown in order.</source>
        <translation>Гру перервано. Клітинки відкрито по порядку.</translation>
    </message>
    <message numerus="yes">
        <source>%n tries</source>
        <translation>
            <numerusform>%n хід</numerusform>
            <numerusform>%n ходи</numerusform>
            <numerusform>%n ходів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n пара</numerusform>
            <numerusform>%n пари</numerusform>
            <numerusform>%n пар</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунди</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n хвилина</numerusform>
            <numerusform>%n хвилини</numerusform>
            <numerusform>%n хвилин</numerusform>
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
        <translation>0 секунд</translation>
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
        <translation>Для Pairwick Game потрібен графічний дисплей, але не вдалося підключитися до жодного; без графічного середовища встанови пакунок xvfb і запусти гру так: xvfb-run -a %1</translation>
    </message>
    <message>
        <source>Pairwick Game could not start with the Qt platform plugin &apos;%1&apos;: nothing answered at WAYLAND_DISPLAY (%2), where a Wayland compositor should run.</source>
        <translation>Не вдалося запустити Pairwick Game з модулем платформи Qt «%1»: за адресою з WAYLAND_DISPLAY (%2), де має працювати композитор Wayland, ніхто не відповів.</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded.</source>
        <translation>Не вдалося запустити Pairwick Game: не завантажився модуль платформи Qt «%1».</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded (no display could be reached at %2).</source>
        <translation>Не вдалося запустити Pairwick Game: не завантажився модуль платформи Qt «%1» (не вдалося підключитися до дисплея %2).</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Пари:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Ходи:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Час:</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Пари: %1</translation>
    </message>
    <message>
        <source>Tries: %1</source>
        <translation>Ходи: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Час: %1</translation>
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
