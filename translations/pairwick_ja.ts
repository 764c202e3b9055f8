<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Board</name>
    <message>
        <source>Box %1</source>
        <translation>マス%1</translation>
    </message>
    <message>
        <source>taken off</source>
        <translation>取り除かれています</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>閉じています</translation>
    </message>
    <message>
        <source>shows %1</source>
        <translation>%1が出ています</translation>
    </message>
    <message>
        <source>%1, shows %2</source>
        <extracomment>&quot;Box 7, shows 3&quot;: a box&apos;s name, then what it shows</extracomment>
        <translation>%1、%2が出ています</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>&amp;Resume Game</source>
        <translation>再開(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Start New Game</source>
        <translation>新しいゲーム(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Pause Game</source>
        <translation>一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Change Contents</source>
        <translation>絵柄の切り替え(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Abort Game</source>
        <translation>ゲームを中止(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
</context>
<context>
    <name>Contents</name>
    <message>
        <source>Match Digits</source>
        <translation>数字のペアを探そう</translation>
    </message>
    <message>
        <source>Match Symbols</source>
        <translation>記号のペアを探そう</translation>
    </message>
    <message>
        <source>tilde</source>
        <translation>チルダ</translation>
    </message>
    <message>
        <source>exclamation mark</source>
        <translation>感嘆符</translation>
    </message>
    <message>
        <source>at sign</source>
        <translation>アットマーク</translation>
    </message>
    <message>
        <source>number sign</source>
        <translation>シャープ記号</translation>
    </message>
    <message>
        <source>dollar sign</source>
        <translation>ドル記号</translation>
    </message>
    <message>
        <source>percent sign</source>
        <translation>パーセント記号</translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation>アンパサンド</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>アスタリスク</translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>プラス記号</translation>
    </message>
    <message>
        <source>backslash</source>
        <translation>バックスラッシュ</translation>
    </message>
    <message>
        <source>Match Shapes</source>
        <translation>図形のペアを探そう</translation>
    </message>
    <message>
        <source>a square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>an upright rectangle</source>
        <translation>縦長の長方形</translation>
    </message>
    <message>
        <source>a diamond</source>
        <translation>ひし形</translation>
    </message>
    <message>
        <source>a narrow rhombus</source>
        <translation>細いひし形</translation>
    </message>
    <message>
        <source>a parallelogram</source>
        <translation>平行四辺形</translation>
    </message>
    <message>
        <source>a trapezoid</source>
        <translation>台形</translation>
    </message>
    <message>
        <source>a kite</source>
        <translation>たこ形</translation>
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
        <translation>六角形</translation>
    </message>
    <message>
        <source>Match Crossed Lines</source>
        <translation>交差線のペアを探そう</translation>
    </message>
    <message>
        <source>a small plus</source>
        <translation>小さいプラス</translation>
    </message>
    <message>
        <source>a small cross</source>
        <translation>小さいバツ</translation>
    </message>
    <message>
        <source>a small star</source>
        <translation>小さい星</translation>
    </message>
    <message>
        <source>a large plus</source>
        <translation>大きいプラス</translation>
    </message>
    <message>
        <source>a large cross</source>
        <translation>大きいバツ</translation>
    </message>
    <message>
        <source>a large star</source>
        <translation>大きい星</translation>
    </message>
    <message>
        <source>a small plus in a large cross</source>
        <translation>大きいバツの中に小さいプラス</translation>
    </message>
    <message>
        <source>a large plus with a small cross</source>
        <translation>大きいプラスと小さいバツ</translation>
    </message>
    <message>
        <source>a long upright line with a small cross</source>
        <translation>長い縦線と小さいバツ</translation>
    </message>
    <message>
        <source>a long level line with a small cross</source>
        <translation>長い横線と小さいバツ</translation>
    </message>
</context>
<context>
    <name>Faces</name>
    <message>
        <source>laughing face</source>
        <translation>大笑いの顔</translation>
    </message>
    <message>
        <source>straight face</source>
        <translation>真顔</translation>
    </message>
    <message>
        <source>frowning face</source>
        <translation>しかめっ面</translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation>笑顔</translation>
    </message>
    <message>
        <source>Left face</source>
        <translation>左の顔</translation>
    </message>
    <message>
        <source>Right face</source>
        <translation>右の顔</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>The help file %1 in the game&apos;s folder cannot be read:
%2</source>
        <translation>ゲームのフォルダーにあるヘルプファイル「%1」を読み込めません:
%2</translation>
    </message>
    <message>
        <source>The help file %1 cannot be found: the game&apos;s own folder is unknown.</source>
        <translation>ヘルプファイル「%1」が見つかりません。ゲームのフォルダーがわかりません。</translation>
    </message>
    <message>
        <source>The help file %1 is missing from the game&apos;s folder:
%2</source>
        <translation>ゲームのフォルダーにヘルプファイル「%1」がありません:
%2</translation>
    </message>
    <message>
        <source>[The help file is longer than this window shows: the rest of it is left out.]</source>
        <translation>[ヘルプファイルが長すぎて、このウィンドウには全部を表示できません。残りは省略しました。]</translation>
    </message>
    <message>
        <source>Pairwick Game Help</source>
        <translation>Pairwick Game ヘルプ</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Message boxes</name>
    <message>
        <source>Did you fall asleep?</source>
        <translation>もしかして寝ちゃった？</translation>
    </message>
    <message>
        <source>Your mouse is very, very tired.</source>
        <translation>マウスが、とってもとっても疲れてるよ。</translation>
    </message>
</context>
<context>
    <name>Message line</name>
    <message>
        <source>Guess the matching box.</source>
        <translation>もう1つはどこかな？</translation>
    </message>
    <message>
        <source>Click on a green box.</source>
        <translation>緑のマスをクリックしよう。</translation>
    </message>
    <message>
        <source>&lt;&lt;Game Paused&gt;&gt;</source>
        <translation>&lt;&lt;一時停止中&gt;&gt;</translation>
    </message>
    <message>
        <source>Game Finished</source>
        <translation>ゲーム終了</translation>
    </message>
    <message>
        <source>You lost!</source>
        <translation>あなたの負け！</translation>
    </message>
    <message>
        <source>You found a match!</source>
        <translation>ペアを見つけた！</translation>
    </message>
    <message>
        <source>Sorry, try again.</source>
        <translation>残念、もう一度。</translation>
    </message>
</context>
<context>
    <name>Ratings</name>
    <message>
        <source>You deserve an A!</source>
        <translation>100点満点、花丸をあげよう！</translation>
    </message>
    <message>
        <source>My dad will give me 50 bucks if I get an A in this class!</source>
        <translation>今度のテストで100点取ったら、お父さんが1000円くれるんだって！</translation>
    </message>
    <message>
        <source>How do you auto-select the contents of a text box?</source>
        <translation>テキストボックスの中身を自動で全選択するには、どうすればいいの？</translation>
    </message>
    <message>
        <source>Hours of practice will make you better!</source>
        <translation>何時間も練習すれば、きっと上達するよ！</translation>
    </message>
    <message>
        <source>Show me a good loser and I&apos;ll show you a REAL loser!</source>
        <translation>潔く負けられる人？それこそホンモノの負け犬だよ！</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Game paused.</source>
        <translation>ゲームを一時停止しました。</translation>
    </message>
    <message>
        <source>Game resumed.</source>
        <translation>ゲームを再開しました。</translation>
    </message>
    <message>
        <source>Game aborted. The board is shown in order.</source>
        <translation>ゲームを中止しました。盤面を順番どおりに表示しています。</translation>
    </message>
    <message numerus="yes">
        <source>%n tries</source>
        <translation>
            <numerusform>%n手</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%nペア</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n分</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>&quot;1 minute 5 seconds&quot;</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>&quot;5 tries, 2 matches, 1 minute 5 seconds&quot;</extracomment>
        <translation>%1、%2、%3</translation>
    </message>
    <message>
        <source>0 seconds</source>
        <extracomment>The clock at 0:00, as a speaker says it (&quot;0 Sekunden&quot;)</extracomment>
        <translation>0秒</translation>
    </message>
</context>
<context>
    <name>Speech after a try</name>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>Said with the try counted: &quot;Sorry, try again. 5 tries, 2 matches&quot;.</extracomment>
        <translation>%1%2、%3</translation>
    </message>
</context>
<context>
    <name>Speech at the end</name>
    <message>
        <source>%1. %2, %3</source>
        <extracomment>&quot;Game Finished. 12 tries, 1 minute 5 seconds&quot;</extracomment>
        <translation>%1。%2、%3</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>&quot;You lost! 1000 tries, 12 minutes 5 seconds&quot;</extracomment>
        <translation>%1%2、%3</translation>
    </message>
</context>
<context>
    <name>Start-up</name>
    <message>
        <source>Pairwick Game needs a graphical display and none could be reached; without a desktop, install the package xvfb and run it as: xvfb-run -a %1</source>
        <translation>Pairwick Game にはグラフィカルなディスプレイが必要ですが、接続できるディスプレイがありませんでした。デスクトップがない環境では、xvfb パッケージをインストールして次のように実行してください: xvfb-run -a %1</translation>
    </message>
    <message>
        <source>Pairwick Game could not start with the Qt platform plugin &apos;%1&apos;: nothing answered at WAYLAND_DISPLAY (%2), where a Wayland compositor should run.</source>
        <translation>Pairwick Game を Qt プラットフォームプラグイン「%1」で起動できませんでした。Wayland コンポジターが動いているはずの WAYLAND_DISPLAY (%2) から応答がありません。</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded.</source>
        <translation>Pairwick Game を起動できませんでした。Qt プラットフォームプラグイン「%1」を読み込めません。</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded (no display could be reached at %2).</source>
        <translation>Pairwick Game を起動できませんでした。Qt プラットフォームプラグイン「%1」を読み込めません (%2 のディスプレイに接続できません)。</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Statistics</source>
        <translation>成績</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>ペア数:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>手数:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時間:</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>ペア数: %1</translation>
    </message>
    <message>
        <source>Tries: %1</source>
        <translation>手数: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>時間: %1</translation>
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
