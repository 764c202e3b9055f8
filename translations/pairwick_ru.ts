<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Board</name>
    <message>
        <source>Box %1</source>
        <translation>Клетка %1</translation>
    </message>
    <message>
        <source>taken off</source>
        <translation>убрана с поля</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>закрыта</translation>
    </message>
    <message>
        <source>shows %1</source>
        <translation>показывает %1</translation>
    </message>
    <message>
        <source>%1, shows %2</source>
        <extracomment>&quot;Box 7, shows 3&quot;: a box&apos;s name, then what it shows</extracomment>
        <translation>%1, показывает %2</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Продолжить</translation>
    </message>
    <message>
        <source>&amp;Start New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Pause Game</source>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>&amp;Change Contents</source>
        <translation>&amp;Изменить содержимое</translation>
    </message>
    <message>
        <source>&amp;Abort Game</source>
        <translation>Прервать &amp;игру</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
</context>
<context>
    <name>Contents</name>
    <message>
        <source>Match Digits</source>
        <translation>Найди пары цифр</translation>
    </message>
    <message>
        <source>Match Symbols</source>
        <translation>Найди пары знаков</translation>
    </message>
    <message>
        <source>tilde</source>
        <translation>тильду</translation>
    </message>
    <message>
        <source>exclamation mark</source>
        <translation>восклицательный знак</translation>
    </message>
    <message>
        <source>at sign</source>
        <translation>собачку</translation>
    </message>
    <message>
        <source>number sign</source>
        <translation>решётку</translation>
    </message>
    <message>
        <source>dollar sign</source>
        <translation>знак доллара</translation>
    </message>
    <message>
        <source>percent sign</source>
        <translation>знак процента</translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation>амперсанд</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>звёздочку</translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>знак плюс</translation>
    </message>
    <message>
        <source>backslash</source>
        <translation>обратную косую черту</translation>
    </message>
    <message>
        <source>Match Shapes</source>
        <translation>Найди пары фигур</translation>
    </message>
    <message>
        <source>a square</source>
        <translation>квадрат</translation>
    </message>
    <message>
        <source>an upright rectangle</source>
        <translation>вертикальный прямоугольник</translation>
    </message>
    <message>
        <source>a diamond</source>
        <translation>ромб</translation>
    </message>
    <message>
        <source>a narrow rhombus</source>
        <translation>узкий ромб</translation>
    </message>
    <message>
        <source>a parallelogram</source>
        <translation>параллелограмм</translation>
    </message>
    <message>
        <source>a trapezoid</source>
        <translation>трапецию</translation>
    </message>
    <message>
        <source>a kite</source>
        <translation>воздушного змея</translation>
    </message>
    <message>
        <source>a triangle</source>
        <translation>треугольник</translation>
    </message>
    <message>
        <source>a right triangle</source>
        <translation>прямоугольный треугольник</translation>
    </message>
    <message>
        <source>a hexagon</source>
        <translation>шестиугольник</translation>
    </message>
    <message>
        <source>Match Crossed Lines</source>
        <translation>Найди пары скрещённых линий</translation>
    </message>
    <message>
        <source>a small plus</source>
        <translation>маленький плюс</translation>
    </message>
    <message>
        <source>a small cross</source>
        <translation>маленький крестик</translation>
    </message>
    <message>
        <source>a small star</source>
        <translation>маленькую звезду</translation>
    </message>
    <message>
        <source>a large plus</source>
        <translation>большой плюс</translation>
    </message>
    <message>
        <source>a large cross</source>
        <translation>большой крестик</translation>
    </message>
    <message>
        <source>a large star</source>
        <translation>большую звезду</translation>
    </message>
    <message>
        <source>a small plus in a large cross</source>
        <translation>маленький плюс в большом крестике</translation>
    </message>
    <message>
        <source>a large plus with a small cross</source>
        <translation>большой плюс с маленьким крестиком</translation>
    </message>
    <message>
        <source>a long upright line with a small cross</source>
        <translation>длинную вертикальную линию с маленьким крестиком</translation>
    </message>
    <message>
        <source>a long level line with a small cross</source>
        <translation>длинную горизонтальную линию с маленьким крестиком</translation>
    </message>
</context>
<context>
    <name>Faces</name>
    <message>
        <source>laughing face</source>
        <translation>смеющаяся рожица</translation>
    </message>
    <message>
        <source>straight face</source>
        <translation>серьёзная рожица</translation>
    </message>
    <message>
        <source>frowning face</source>
        <translation>хмурая рожица</translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation>улыбающаяся рожица</translation>
    </message>
    <message>
        <source>Left face</source>
        <translation>Левая рожица</translation>
    </message>
    <message>
        <source>Right face</source>
        <translation>Правая рожица</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>The help file %1 in the game&apos;s folder cannot be read:
%2</source>
        <translation>Не удаётся прочитать файл справки %1 в папке игры:
%2</translation>
    </message>
    <message>
        <source>The help file %1 cannot be found: the game&apos;s own folder is unknown.</source>
        <translation>Не удаётся найти файл справки %1: неизвестно, где папка игры.</translation>
    </message>
    <message>
        <source>The help file %1 is missing from the game&apos;s folder:
%2</source>
        <translation>В папке игры нет файла справки %1:
%2</translation>
    </message>
    <message>
        <source>[The help file is longer than this window shows: the rest of it is left out.]</source>
        <translation>[Файл справки длиннее, чем помещается в этом окне: остальное не показано.]</translation>
    </message>
    <message>
        <source>Pairwick Game Help</source>
        <translation>Pairwick Game — справка</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>Message boxes</name>
    <message>
        <source>Did you fall asleep?</source>
        <translation>Эй, ты там спишь?</translation>
    </message>
    <message>
        <source>Your mouse is very, very tired.</source>
        <translation>Твоя мышка очень-очень устала.</translation>
    </message>
</context>
<context>
    <name>Message line</name>
    <message>
        <source>Guess the matching box.</source>
        <translation>Угадай парную клетку.</translation>
    </message>
    <message>
        <source>Click on a green box.</source>
        <translation>Нажми зелёную клетку.</translation>
    </message>
    <message>
        <source>&lt;&lt;Game Paused&gt;&gt;</source>
        <translation>&lt;&lt;Игра на паузе&gt;&gt;</translation>
    </message>
    <message>
        <source>Game Finished</source>
        <translation>Игра окончена</translation>
    </message>
    <message>
        <source>You lost!</source>
        <translation>Игра проиграна!</translation>
    </message>
    <message>
        <source>You found a match!</source>
        <translation>Есть пара!</translation>
    </message>
    <message>
        <source>Sorry, try again.</source>
        <translation>Увы, попробуй ещё раз.</translation>
    </message>
</context>
<context>
    <name>Ratings</name>
    <message>
        <source>You deserve an A!</source>
        <translation>Ставлю тебе пятёрку!</translation>
    </message>
    <message>
        <source>My dad will give me 50 bucks if I get an A in this class!</source>
        <translation>Папа обещал мне пятьсот рублей, если я получу пятёрку по этому предмету!</translation>
    </message>
    <message>
        <source>How do you auto-select the contents of a text box?</source>
        <translation>А как автоматически выделить содержимое текстового поля?</translation>
    </message>
    <message>
        <source>Hours of practice will make you better!</source>
        <translation>Пара часов тренировок — и дело пойдёт лучше!</translation>
    </message>
    <message>
        <source>Show me a good loser and I&apos;ll show you a REAL loser!</source>
        <translation>Покажи мне того, кто умеет красиво проигрывать, и я покажу тебе НАСТОЯЩЕГО неудачника!</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Game paused.</source>
        <translation>Игра на паузе.</translation>
    </message>
    <message>
        <source>Game resumed.</source>
        <translation>Игра продолжается.</translation>
    </message>
    <message>
        <source>Game aborted. The board is shown in order.</source>
        <translation>Игра прервана. Клетки открыты по порядку.</translation>
    </message>
    <message numerus="yes">
        <source>%n tries</source>
        <translation>
            <numerusform>%n ход</numerusform>
            <numerusform>%n хода</numerusform>
            <numerusform>%n ходов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n пара</numerusform>
            <numerusform>%n пары</numerusform>
            <numerusform>%n пар</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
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
        <translation>Для Pairwick Game нужен графический дисплей, но подключиться не удалось ни к одному; без рабочего стола установи пакет xvfb и запусти игру так: xvfb-run -a %1</translation>
    </message>
    <message>
        <source>Pairwick Game could not start with the Qt platform plugin &apos;%1&apos;: nothing answered at WAYLAND_DISPLAY (%2), where a Wayland compositor should run.</source>
        <translation>Не удалось запустить Pairwick Game с платформенным модулем Qt «%1»: по адресу из WAYLAND_DISPLAY (%2), где должен работать композитор Wayland, никто не ответил.</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded.</source>
        <translation>Не удалось запустить Pairwick Game: не удалось загрузить платформенный модуль Qt «%1».</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded (no display could be reached at %2).</source>
        <translation>Не удалось запустить Pairwick Game: не удалось загрузить платформенный модуль Qt «%1» (не удалось подключиться к дисплею %2).</translation>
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
        <translation>Пары:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Ходы:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Время:</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Пары: %1</translation>
    </message>
    <message>
        <source>Tries: %1</source>
        <translation>Ходы: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Время: %1</translation>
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
