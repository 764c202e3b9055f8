<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Board</name>
    <message>
        <source>Box %1</source>
        <translation>第 %1 格</translation>
    </message>
    <message>
        <source>taken off</source>
        <translation>已消除</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>未翻开</translation>
    </message>
    <message>
        <source>shows %1</source>
        <translation>显示%1</translation>
    </message>
    <message>
        <source>%1, shows %2</source>
        <extracomment>&quot;Box 7, shows 3&quot;: a box&apos;s name, then what it shows</extracomment>
        <translation>%1，显示%2</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>&amp;Resume Game</source>
        <translation>继续游戏(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Start New Game</source>
        <translation>新游戏(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Pause Game</source>
        <translation>暂停游戏(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Change Contents</source>
        <translation>更换图案(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Abort Game</source>
        <translation>中止游戏(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
</context>
<context>
    <name>Contents</name>
    <message>
        <source>Match Digits</source>
        <translation>数字配对</translation>
    </message>
    <message>
        <source>Match Symbols</source>
        <translation>符号配对</translation>
    </message>
    <message>
        <source>tilde</source>
        <translation>波浪号</translation>
    </message>
    <message>
        <source>exclamation mark</source>
        <translation>感叹号</translation>
    </message>
    <message>
        <source>at sign</source>
        <translation>at 符号</translation>
    </message>
    <message>
        <source>number sign</source>
        <translation>井号</translation>
    </message>
    <message>
        <source>dollar sign</source>
        <translation>美元符号</translation>
    </message>
    <message>
        <source>percent sign</source>
        <translation>百分号</translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation>和号</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>星号</translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>加号</translation>
    </message>
    <message>
        <source>backslash</source>
        <translation>反斜杠</translation>
    </message>
    <message>
        <source>Match Shapes</source>
        <translation>形状配对</translation>
    </message>
    <message>
        <source>a square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>an upright rectangle</source>
        <translation>竖长方形</translation>
    </message>
    <message>
        <source>a diamond</source>
        <translation>菱形</translation>
    </message>
    <message>
        <source>a narrow rhombus</source>
        <translation>窄菱形</translation>
    </message>
    <message>
        <source>a parallelogram</source>
        <translation>平行四边形</translation>
    </message>
    <message>
        <source>a trapezoid</source>
        <translation>梯形</translation>
    </message>
    <message>
        <source>a kite</source>
        <translation>筝形</translation>
    </message>
    <message>
        <source>a triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>a right triangle</source>
        <translation>直角三角形</translation>
    </message>
    <message>
        <source>a hexagon</source>
        <translation>六边形</translation>
    </message>
    <message>
        <source>Match Crossed Lines</source>
        <translation>交叉线配对</translation>
    </message>
    <message>
        <source>a small plus</source>
        <translation>小十字</translation>
    </message>
    <message>
        <source>a small cross</source>
        <translation>小叉</translation>
    </message>
    <message>
        <source>a small star</source>
        <translation>小米字</translation>
    </message>
    <message>
        <source>a large plus</source>
        <translation>大十字</translation>
    </message>
    <message>
        <source>a large cross</source>
        <translation>大叉</translation>
    </message>
    <message>
        <source>a large star</source>
        <translation>大米字</translation>
    </message>
    <message>
        <source>a small plus in a large cross</source>
        <translation>大叉里的小十字</translation>
    </message>
    <message>
        <source>a large plus with a small cross</source>
        <translation>带小叉的大十字</translation>
    </message>
    <message>
        <source>a long upright line with a small cross</source>
        <translation>带小叉的长竖线</translation>
    </message>
    <message>
        <source>a long level line with a small cross</source>
        <translation>带小叉的长横线</translation>
    </message>
</context>
<context>
    <name>Faces</name>
    <message>
        <source>laughing face</source>
        <translation>大笑</translation>
    </message>
    <message>
        <source>straight face</source>
        <translation>面无表情</translation>
    </message>
    <message>
        <source>frowning face</source>
        <translation>皱眉</translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation>微笑</translation>
    </message>
    <message>
        <source>Left face</source>
        <translation>左侧表情</translation>
    </message>
    <message>
        <source>Right face</source>
        <translation>右侧表情</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>The help file %1 in the game&apos;s folder cannot be read:
%2</source>
        <translation>无法读取游戏文件夹中的帮助文件 %1：
%2</translation>
    </message>
    <message>
        <source>The help file %1 cannot be found: the game&apos;s own folder is unknown.</source>
        <translation>找不到帮助文件 %1：无法确定游戏所在的文件夹。</translation>
    </message>
    <message>
        <source>The help file %1 is missing from the game&apos;s folder:
%2</source>
        <translation>游戏文件夹中缺少帮助文件 %1：
%2</translation>
    </message>
    <message>
        <source>[The help file is longer than this window shows: the rest of it is left out.]</source>
        <translation>（帮助文件超出了本窗口能显示的长度，其余部分已略去。）</translation>
    </message>
    <message>
        <source>Pairwick Game Help</source>
        <translation>Pairwick Game 帮助</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Message boxes</name>
    <message>
        <source>Did you fall asleep?</source>
        <translation>你是不是睡着了？</translation>
    </message>
    <message>
        <source>Your mouse is very, very tired.</source>
        <translation>你的鼠标已经累得快散架了。</translation>
    </message>
</context>
<context>
    <name>Message line</name>
    <message>
        <source>Guess the matching box.</source>
        <translation>找出与它配对的格子。</translation>
    </message>
    <message>
        <source>Click on a green box.</source>
        <translation>点击一个绿色格子。</translation>
    </message>
    <message>
        <source>&lt;&lt;Game Paused&gt;&gt;</source>
        <translation>&lt;&lt;游戏已暂停&gt;&gt;</translation>
    </message>
    <message>
        <source>Game Finished</source>
        <translation>游戏结束</translation>
    </message>
    <message>
        <source>You lost!</source>
        <translation>你输了！</translation>
    </message>
    <message>
        <source>You found a match!</source>
        <translation>配对成功！</translation>
    </message>
    <message>
        <source>Sorry, try again.</source>
        <translation>可惜，再试一次。</translation>
    </message>
</context>
<context>
    <name>Ratings</name>
    <message>
        <source>You deserve an A!</source>
        <translation>给你打满分！</translation>
    </message>
    <message>
        <source>My dad will give me 50 bucks if I get an A in this class!</source>
        <translation>我爸说了，这门课我要是考满分，就给我五十块钱！</translation>
    </message>
    <message>
        <source>How do you auto-select the contents of a text box?</source>
        <translation>怎么让文本框里的内容自动全选啊？</translation>
    </message>
    <message>
        <source>Hours of practice will make you better!</source>
        <translation>多练几个小时，你会进步的！</translation>
    </message>
    <message>
        <source>Show me a good loser and I&apos;ll show you a REAL loser!</source>
        <translation>输得起的人？那才是真正的输家！</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Game paused.</source>
        <translation>游戏已暂停。</translation>
    </message>
    <message>
        <source>Game resumed.</source>
        <translation>游戏继续。</translation>
    </message>
    <message>
        <source>Game aborted. The board is shown in order.</source>
        <translation>游戏已中止。所有格子已按顺序翻开。</translation>
    </message>
    <message numerus="yes">
        <source>%n tries</source>
        <translation>
            <numerusform>%n 步</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n 对</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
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
        <translation>%1，%2，用时 %3</translation>
    </message>
    <message>
        <source>0 seconds</source>
        <extracomment>The clock at 0:00, as a speaker says it (&quot;0 Sekunden&quot;)</extracomment>
        <translation>0 秒</translation>
    </message>
</context>
<context>
    <name>Speech after a try</name>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>Said with the try counted: &quot;Sorry, try again. 5 tries, 2 matches&quot;.</extracomment>
        <translation>%1%2，%3</translation>
    </message>
</context>
<context>
    <name>Speech at the end</name>
    <message>
        <source>%1. %2, %3</source>
        <extracomment>&quot;Game Finished. 12 tries, 1 minute 5 seconds&quot;</extracomment>
        <translation>%1。%2，用时 %3</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>&quot;You lost! 1000 tries, 12 minutes 5 seconds&quot;</extracomment>
        <translation>%1%2，用时 %3</translation>
    </message>
</context>
<context>
    <name>Start-up</name>
    <message>
        <source>Pairwick Game needs a graphical display and none could be reached; without a desktop, install the package xvfb and run it as: xvfb-run -a %1</source>
        <translation>Pairwick Game 需要图形显示环境，但无法连接到任何显示服务器；如果没有桌面环境，请安装 xvfb 软件包，然后用以下命令运行：xvfb-run -a %1</translation>
    </message>
    <message>
        <source>Pairwick Game could not start with the Qt platform plugin &apos;%1&apos;: nothing answered at WAYLAND_DISPLAY (%2), where a Wayland compositor should run.</source>
        <translation>Pairwick Game 无法使用 Qt 平台插件“%1”启动：WAYLAND_DISPLAY（%2）指向的位置应有 Wayland 合成器在运行，但没有任何响应。</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded.</source>
        <translation>Pairwick Game 无法启动：无法加载 Qt 平台插件“%1”。</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded (no display could be reached at %2).</source>
        <translation>Pairwick Game 无法启动：无法加载 Qt 平台插件“%1”（无法连接到显示服务器 %2）。</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>配对：</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>步数：</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>配对：%1</translation>
    </message>
    <message>
        <source>Tries: %1</source>
        <translation>步数：%1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>时间：%1</translation>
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
