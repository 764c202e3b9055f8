<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Board</name>
    <message>
        <source>Box %1</source>
        <translation>%1번 칸</translation>
    </message>
    <message>
        <source>taken off</source>
        <translation>치워짐</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>덮임</translation>
    </message>
    <message>
        <source>shows %1</source>
        <translation>%1 보임</translation>
    </message>
    <message>
        <source>%1, shows %2</source>
        <extracomment>&quot;Box 7, shows 3&quot;: a box&apos;s name, then what it shows</extracomment>
        <translation>%1, %2 보임</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>&amp;Resume Game</source>
        <translation>계속하기(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Start New Game</source>
        <translation>새 게임(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Pause Game</source>
        <translation>일시 정지(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Change Contents</source>
        <translation>내용 바꾸기(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Abort Game</source>
        <translation>게임 중단(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
</context>
<context>
    <name>Contents</name>
    <message>
        <source>Match Digits</source>
        <translation>숫자 짝 맞추기</translation>
    </message>
    <message>
        <source>Match Symbols</source>
        <translation>기호 짝 맞추기</translation>
    </message>
    <message>
        <source>tilde</source>
        <translation>물결표</translation>
    </message>
    <message>
        <source>exclamation mark</source>
        <translation>느낌표</translation>
    </message>
    <message>
        <source>at sign</source>
        <translation>골뱅이</translation>
    </message>
    <message>
        <source>number sign</source>
        <translation>샵</translation>
    </message>
    <message>
        <source>dollar sign</source>
        <translation>달러 기호</translation>
    </message>
    <message>
        <source>percent sign</source>
        <translation>퍼센트 기호</translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation>앤드 기호</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>별표</translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>더하기 기호</translation>
    </message>
    <message>
        <source>backslash</source>
        <translation>역슬래시</translation>
    </message>
    <message>
        <source>Match Shapes</source>
        <translation>도형 짝 맞추기</translation>
    </message>
    <message>
        <source>a square</source>
        <translation>정사각형</translation>
    </message>
    <message>
        <source>an upright rectangle</source>
        <translation>세로로 긴 직사각형</translation>
    </message>
    <message>
        <source>a diamond</source>
        <translation>마름모</translation>
    </message>
    <message>
        <source>a narrow rhombus</source>
        <translation>좁은 마름모</translation>
    </message>
    <message>
        <source>a parallelogram</source>
        <translation>평행사변형</translation>
    </message>
    <message>
        <source>a trapezoid</source>
        <translation>사다리꼴</translation>
    </message>
    <message>
        <source>a kite</source>
        <translation>연 모양</translation>
    </message>
    <message>
        <source>a triangle</source>
        <translation>삼각형</translation>
    </message>
    <message>
        <source>a right triangle</source>
        <translation>직각삼각형</translation>
    </message>
    <message>
        <source>a hexagon</source>
        <translation>육각형</translation>
    </message>
    <message>
        <source>Match Crossed Lines</source>
        <translation>교차선 짝 맞추기</translation>
    </message>
    <message>
        <source>a small plus</source>
        <translation>작은 십자</translation>
    </message>
    <message>
        <source>a small cross</source>
        <translation>작은 가위표</translation>
    </message>
    <message>
        <source>a small star</source>
        <translation>작은 별</translation>
    </message>
    <message>
        <source>a large plus</source>
        <translation>큰 십자</translation>
    </message>
    <message>
        <source>a large cross</source>
        <translation>큰 가위표</translation>
    </message>
    <message>
        <source>a large star</source>
        <translation>큰 별</translation>
    </message>
    <message>
        <source>a small plus in a large cross</source>
        <translation>큰 가위표 안의 작은 십자</translation>
    </message>
    <message>
        <source>a large plus with a small cross</source>
        <translation>작은 가위표를 겹친 큰 십자</translation>
    </message>
    <message>
        <source>a long upright line with a small cross</source>
        <translation>작은 가위표를 겹친 긴 세로선</translation>
    </message>
    <message>
        <source>a long level line with a small cross</source>
        <translation>작은 가위표를 겹친 긴 가로선</translation>
    </message>
</context>
<context>
    <name>Faces</name>
    <message>
        <source>laughing face</source>
        <translation>활짝 웃는 얼굴</translation>
    </message>
    <message>
        <source>straight face</source>
        <translation>무표정한 얼굴</translation>
    </message>
    <message>
        <source>frowning face</source>
        <translation>찡그린 얼굴</translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation>미소 짓는 얼굴</translation>
    </message>
    <message>
        <source>Left face</source>
        <translation>왼쪽 얼굴</translation>
    </message>
    <message>
        <source>Right face</source>
        <translation>오른쪽 얼굴</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>The help file %1 in the game&apos;s folder cannot be read:
%2</source>
        <translation>게임 폴더에 있는 도움말 파일(%1)을 읽을 수 없어요:
%2</translation>
    </message>
    <message>
        <source>The help file %1 cannot be found: the game&apos;s own folder is unknown.</source>
        <translation>도움말 파일(%1)을 찾을 수 없어요. 게임 폴더가 어디인지 알 수 없어요.</translation>
    </message>
    <message>
        <source>The help file %1 is missing from the game&apos;s folder:
%2</source>
        <translation>게임 폴더에 도움말 파일(%1)이 없어요:
%2</translation>
    </message>
    <message>
        <source>[The help file is longer than this window shows: the rest of it is left out.]</source>
        <translation>[도움말 파일이 이 창에 다 담기지 않아 나머지 부분은 생략했어요.]</translation>
    </message>
    <message>
        <source>Pairwick Game Help</source>
        <translation>Pairwick Game 도움말</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Message boxes</name>
    <message>
        <source>Did you fall asleep?</source>
        <translation>설마 잠든 거예요?</translation>
    </message>
    <message>
        <source>Your mouse is very, very tired.</source>
        <translation>마우스가 너무너무 지쳤어요.</translation>
    </message>
</context>
<context>
    <name>Message line</name>
    <message>
        <source>Guess the matching box.</source>
        <translation>짝을 맞춰 보세요.</translation>
    </message>
    <message>
        <source>Click on a green box.</source>
        <translation>초록색 칸을 클릭하세요.</translation>
    </message>
    <message>
        <source>&lt;&lt;Game Paused&gt;&gt;</source>
        <translation>&lt;&lt;일시 정지 중&gt;&gt;</translation>
    </message>
    <message>
        <source>Game Finished</source>
        <translation>게임 끝</translation>
    </message>
    <message>
        <source>You lost!</source>
        <translation>졌어요!</translation>
    </message>
    <message>
        <source>You found a match!</source>
        <translation>짝을 찾았어요!</translation>
    </message>
    <message>
        <source>Sorry, try again.</source>
        <translation>아쉬워요, 다시 해 보세요.</translation>
    </message>
</context>
<context>
    <name>Ratings</name>
    <message>
        <source>You deserve an A!</source>
        <translation>100점 만점에 100점이에요!</translation>
    </message>
    <message>
        <source>My dad will give me 50 bucks if I get an A in this class!</source>
        <translation>이 과목 100점 맞으면 아빠가 용돈 5만 원 준댔어요!</translation>
    </message>
    <message>
        <source>How do you auto-select the contents of a text box?</source>
        <translation>텍스트 상자 내용을 자동으로 전체 선택하려면 어떻게 해요?</translation>
    </message>
    <message>
        <source>Hours of practice will make you better!</source>
        <translation>몇 시간씩 연습하면 실력이 늘 거예요!</translation>
    </message>
    <message>
        <source>Show me a good loser and I&apos;ll show you a REAL loser!</source>
        <translation>잘 지는 사람이요? 그게 바로 ‘진짜’ 패배자예요!</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Game paused.</source>
        <translation>게임을 일시 정지했어요.</translation>
    </message>
    <message>
        <source>Game resumed.</source>
        <translation>게임을 계속해요.</translation>
    </message>
    <message>
        <source>Game aborted. The board is shown in order.</source>
        <translation>게임을 중단했어요. 모든 칸이 순서대로 열려 있어요.</translation>
    </message>
    <message numerus="yes">
        <source>%n tries</source>
        <translation>
            <numerusform>시도 %n번</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>찾은 짝 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n분</numerusform>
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
        <translation>0초</translation>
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
        <translation>Pairwick Game을 실행하려면 그래픽 디스플레이가 필요한데, 연결할 수 있는 디스플레이가 없어요. 데스크톱 없이 실행하려면 xvfb 패키지를 설치하고 이렇게 실행하세요: xvfb-run -a %1</translation>
    </message>
    <message>
        <source>Pairwick Game could not start with the Qt platform plugin &apos;%1&apos;: nothing answered at WAYLAND_DISPLAY (%2), where a Wayland compositor should run.</source>
        <translation>‘%1’ Qt 플랫폼 플러그인으로 Pairwick Game을 시작할 수 없어요. Wayland 컴포지터가 실행 중이어야 할 WAYLAND_DISPLAY(%2)에서 아무 응답이 없어요.</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded.</source>
        <translation>Pairwick Game을 시작할 수 없어요. ‘%1’ Qt 플랫폼 플러그인을 불러올 수 없어요.</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded (no display could be reached at %2).</source>
        <translation>Pairwick Game을 시작할 수 없어요. %2의 디스플레이에 연결할 수 없어서 ‘%1’ Qt 플랫폼 플러그인을 불러오지 못했어요.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>찾은 짝:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>시도:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>시간:</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>찾은 짝: %1</translation>
    </message>
    <message>
        <source>Tries: %1</source>
        <translation>시도: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>시간: %1</translation>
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
