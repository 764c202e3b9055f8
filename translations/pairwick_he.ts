<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>Board</name>
    <message>
        <source>Box %1</source>
        <translation>משבצת %1</translation>
    </message>
    <message>
        <source>taken off</source>
        <translation>הוסרה מהלוח</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>מכוסה</translation>
    </message>
    <message>
        <source>shows %1</source>
        <translation>מציגה %1</translation>
    </message>
    <message>
        <source>%1, shows %2</source>
        <extracomment>&quot;Box 7, shows 3&quot;: a box&apos;s name, then what it shows</extracomment>
        <translation>%1, מציגה %2</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;המשך משחק</translation>
    </message>
    <message>
        <source>&amp;Start New Game</source>
        <translation>&amp;משחק חדש</translation>
    </message>
    <message>
        <source>&amp;Pause Game</source>
        <translation>&amp;השהיית משחק</translation>
    </message>
    <message>
        <source>&amp;Change Contents</source>
        <translation>החלפת &amp;תוכן</translation>
    </message>
    <message>
        <source>&amp;Abort Game</source>
        <translation>&amp;ביטול משחק</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;יציאה</translation>
    </message>
</context>
<context>
    <name>Contents</name>
    <message>
        <source>Match Digits</source>
        <translation>זוגות של ספרות</translation>
    </message>
    <message>
        <source>Match Symbols</source>
        <translation>זוגות של סימנים</translation>
    </message>
    <message>
        <source>tilde</source>
        <translation>טילדה</translation>
    </message>
    <message>
        <source>exclamation mark</source>
        <translation>סימן קריאה</translation>
    </message>
    <message>
        <source>at sign</source>
        <translation>שטרודל</translation>
    </message>
    <message>
        <source>number sign</source>
        <translation>סולמית</translation>
    </message>
    <message>
        <source>dollar sign</source>
        <translation>סימן דולר</translation>
    </message>
    <message>
        <source>percent sign</source>
        <translation>סימן אחוז</translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation>אמפרסנד</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>כוכבית</translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>סימן פלוס</translation>
    </message>
    <message>
        <source>backslash</source>
        <translation>לוכסן הפוך</translation>
    </message>
    <message>
        <source>Match Shapes</source>
        <translation>זוגות של צורות</translation>
    </message>
    <message>
        <source>a square</source>
        <translation>ריבוע</translation>
    </message>
    <message>
        <source>an upright rectangle</source>
        <translation>מלבן עומד</translation>
    </message>
    <message>
        <source>a diamond</source>
        <translation>מעוין</translation>
    </message>
    <message>
        <source>a narrow rhombus</source>
        <translation>מעוין צר</translation>
    </message>
    <message>
        <source>a parallelogram</source>
        <translation>מקבילית</translation>
    </message>
    <message>
        <source>a trapezoid</source>
        <translation>טרפז</translation>
    </message>
    <message>
        <source>a kite</source>
        <translation>דלתון</translation>
    </message>
    <message>
        <source>a triangle</source>
        <translation>משולש</translation>
    </message>
    <message>
        <source>a right triangle</source>
        <translation>משולש ישר זווית</translation>
    </message>
    <message>
        <source>a hexagon</source>
        <translation>משושה</translation>
    </message>
    <message>
        <source>Match Crossed Lines</source>
        <translation>זוגות של קווים מוצלבים</translation>
    </message>
    <message>
        <source>a small plus</source>
        <translation>פלוס קטן</translation>
    </message>
    <message>
        <source>a small cross</source>
        <translation>איקס קטן</translation>
    </message>
    <message>
        <source>a small star</source>
        <translation>כוכב קטן</translation>
    </message>
    <message>
        <source>a large plus</source>
        <translation>פלוס גדול</translation>
    </message>
    <message>
        <source>a large cross</source>
        <translation>איקס גדול</translation>
    </message>
    <message>
        <source>a large star</source>
        <translation>כוכב גדול</translation>
    </message>
    <message>
        <source>a small plus in a large cross</source>
        <translation>פלוס קטן בתוך איקס גדול</translation>
    </message>
    <message>
        <source>a large plus with a small cross</source>
        <translation>פלוס גדול עם איקס קטן</translation>
    </message>
    <message>
        <source>a long upright line with a small cross</source>
        <translation>קו אנכי ארוך עם איקס קטן</translation>
    </message>
    <message>
        <source>a long level line with a small cross</source>
        <translation>קו אופקי ארוך עם איקס קטן</translation>
    </message>
</context>
<context>
    <name>Faces</name>
    <message>
        <source>laughing face</source>
        <translation>פרצוף צוחק</translation>
    </message>
    <message>
        <source>straight face</source>
        <translation>פרצוף רציני</translation>
    </message>
    <message>
        <source>frowning face</source>
        <translation>פרצוף זועף</translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation>פרצוף מחייך</translation>
    </message>
    <message>
        <source>Left face</source>
        <translation>פרצוף ימני</translation>
    </message>
    <message>
        <source>Right face</source>
        <translation>פרצוף שמאלי</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>The help file %1 in the game&apos;s folder cannot be read:
%2</source>
        <translation>אי אפשר לקרוא את קובץ העזרה %1 שבתיקיית המשחק:
%2</translation>
    </message>
    <message>
        <source>The help file %1 cannot be found: the game&apos;s own folder is unknown.</source>
        <translation>אי אפשר למצוא את קובץ העזרה %1: לא ידוע איפה תיקיית המשחק.</translation>
    </message>
    <message>
        <source>The help file %1 is missing from the game&apos;s folder:
%2</source>
        <translation>קובץ העזרה %1 חסר בתיקיית המשחק:
%2</translation>
    </message>
    <message>
        <source>[The help file is longer than this window shows: the rest of it is left out.]</source>
        <translation>[קובץ העזרה ארוך יותר ממה שהחלון הזה מציג: המשך הקובץ לא מוצג.]</translation>
    </message>
    <message>
        <source>Pairwick Game Help</source>
        <translation>עזרה – Pairwick Game</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;סגירה</translation>
    </message>
</context>
<context>
    <name>Message boxes</name>
    <message>
        <source>Did you fall asleep?</source>
        <translation>הלו, נרדמת?</translation>
    </message>
    <message>
        <source>Your mouse is very, very tired.</source>
        <translation>העכבר שלך עייף מאוד מאוד.</translation>
    </message>
</context>
<context>
    <name>Message line</name>
    <message>
        <source>Guess the matching box.</source>
        <translation>איפה המשבצת התואמת?</translation>
    </message>
    <message>
        <source>Click on a green box.</source>
        <translation>ללחוץ על משבצת ירוקה.</translation>
    </message>
    <message>
        <source>&lt;&lt;Game Paused&gt;&gt;</source>
        <translation>&lt;&lt;המשחק מושהה&gt;&gt;</translation>
    </message>
    <message>
        <source>Game Finished</source>
        <translation>המשחק הסתיים</translation>
    </message>
    <message>
        <source>You lost!</source>
        <translation>הפסדת!</translation>
    </message>
    <message>
        <source>You found a match!</source>
        <translation>יש זוג!</translation>
    </message>
    <message>
        <source>Sorry, try again.</source>
        <translation>חבל, אפשר לנסות שוב.</translation>
    </message>
</context>
<context>
    <name>Ratings</name>
    <message>
        <source>You deserve an A!</source>
        <translation>מגיע לך 100!</translation>
    </message>
    <message>
        <source>My dad will give me 50 bucks if I get an A in this class!</source>
        <translation>אבא שלי הבטיח לי 200 שקל אם אוציא 100 במקצוע הזה!</translation>
    </message>
    <message>
        <source>How do you auto-select the contents of a text box?</source>
        <translation>איך בוחרים אוטומטית את כל התוכן של תיבת טקסט?</translation>
    </message>
    <message>
        <source>Hours of practice will make you better!</source>
        <translation>עוד כמה שעות של תרגול, וזה כבר ישתפר!</translation>
    </message>
    <message>
        <source>Show me a good loser and I&apos;ll show you a REAL loser!</source>
        <translation>מי שיודע להפסיד בכבוד הוא פשוט לוזר אמיתי!</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Game paused.</source>
        <translation>המשחק מושהה.</translation>
    </message>
    <message>
        <source>Game resumed.</source>
        <translation>המשחק ממשיך.</translation>
    </message>
    <message>
        <source>Game aborted. The board is shown in order.</source>
        <translation>המשחק בוטל. הלוח מוצג לפי הסדר.</translation>
    </message>
    <message numerus="yes">
        <source>%n tries</source>
        <translation>
            <numerusform>%n ניסיון</numerusform>
            <numerusform>%n ניסיונות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n זוג</numerusform>
            <numerusform>%n זוגות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n שנייה</numerusform>
            <numerusform>%n שניות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n דקה</numerusform>
            <numerusform>%n דקות</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>&quot;1 minute 5 seconds&quot;</extracomment>
        <translation>%1 ו-%2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>&quot;5 tries, 2 matches, 1 minute 5 seconds&quot;</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>0 seconds</source>
        <extracomment>The clock at 0:00, as a speaker says it (&quot;0 Sekunden&quot;)</extracomment>
        <translation>0 שניות</translation>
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
        <translation>למשחק Pairwick Game דרושה תצוגה גרפית, ואי אפשר היה להתחבר לאף תצוגה; בלי שולחן עבודה יש להתקין את החבילה xvfb ולהריץ את המשחק כך: xvfb-run -a %1</translation>
    </message>
    <message>
        <source>Pairwick Game could not start with the Qt platform plugin &apos;%1&apos;: nothing answered at WAYLAND_DISPLAY (%2), where a Wayland compositor should run.</source>
        <translation>לא ניתן היה להפעיל את Pairwick Game עם תוסף הפלטפורמה &quot;%1&quot; של Qt: שום דבר לא ענה ב-WAYLAND_DISPLAY‏ (%2), שם אמור לפעול מרכיב תצוגה (compositor) של Wayland.</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded.</source>
        <translation>לא ניתן היה להפעיל את Pairwick Game: אי אפשר היה לטעון את תוסף הפלטפורמה &quot;%1&quot; של Qt.</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded (no display could be reached at %2).</source>
        <translation>לא ניתן היה להפעיל את Pairwick Game: אי אפשר היה לטעון את תוסף הפלטפורמה &quot;%1&quot; של Qt (אי אפשר היה להתחבר לתצוגה %2).</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Statistics</source>
        <translation>סטטיסטיקה</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>זוגות:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>ניסיונות:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>זמן:</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>זוגות: %1</translation>
    </message>
    <message>
        <source>Tries: %1</source>
        <translation>ניסיונות: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>זמן: %1</translation>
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
