// The phases of a session and the three commands in each of them; pause and
// resume in time; the shuffle of a new board.
#include "tests/support/harness.h"
#include "app/random.h"

#include <QTest>

#include <map>

namespace {

// Drives the game form through a harness whose clock moves on demand, and checks what shows after
// commands, pauses and shuffles. The table pairs the four phases with the three commands:
// phaseMachine_data hands out row indexes, reach brings the form into the row's starting phase,
// and phaseMachine presses one button and compares the form with the row. Other tests set flags,
// timers or random numbers directly and then step the clock or shuffle. init builds a new harness
// before each test row, so nothing carries over.
enum class Command { Start, Change, Help };

// The strings in from and to must be spelled as the harness reports a phase, since they are
// compared with h->phase(). The fields from startCaption on are what must hold after the command.
struct PhaseRow {
    const char* from;
    Command command;
    const char* to;
    const char* startCaption;
    const char* changeCaption;
    bool boardShown;
    bool clockRuns;
    const char* message;
    core::Color colour;
    const char* face;
    const char* matches;     // statistics after the command
    const char* tries;
    const char* time;
    bool launchesHelp;
};

using namespace message_colour;

// Before each command the last try was a miss, the frowning face is on show
// and, but in Idle, the statistics read 3 / 7 / 1:05: so every face and
// every reset shows.
const PhaseRow kPhaseTable[] = {
    {"Idle", Command::Start, "Playing", "&Pause Game", "&Abort Game", true, true, "Click on a green box.", Green, "Smile", "0", "0", "0:00", false},
    {"Idle", Command::Change, "Idle", "&Start New Game", "&Change Contents", true, false, "Pairwick Game", Blue, "Frown", "0", "0", "0:00", false},
    {"Idle", Command::Help, "Idle", "&Start New Game", "&Change Contents", true, false, "Pairwick Game", Blue, "Frown", "0", "0", "0:00", true},
    {"Playing", Command::Start, "Paused", "&Resume Game", "&Abort Game", false, false, "<<Game Paused>>", Black, "Flatmouth", "3", "7", "1:05", false},
    {"Playing", Command::Change, "Idle", "&Start New Game", "&Change Contents", true, false, "Pairwick Game", Blue, "Smile", "0", "0", "0:00", false},
    {"Playing", Command::Help, "Paused", "&Resume Game", "&Abort Game", false, false, "<<Game Paused>>", Black, "Flatmouth", "3", "7", "1:05", true},
    {"Paused", Command::Start, "Playing", "&Pause Game", "&Abort Game", true, true, "Click on a green box.", Green, "Flatmouth", "3", "7", "1:05", false},
    {"Paused", Command::Change, "Idle", "&Start New Game", "&Change Contents", true, false, "Pairwick Game", Blue, "Smile", "0", "0", "0:00", false},
    {"Paused", Command::Help, "Paused", "&Resume Game", "&Abort Game", false, false, "<<Game Paused>>", Black, "Flatmouth", "3", "7", "1:05", true},
    {"Game over", Command::Start, "Playing", "&Pause Game", "&Abort Game", true, true, "Click on a green box.", Green, "Smile", "0", "0", "0:00", false},
    {"Game over", Command::Change, "Idle", "&Start New Game", "&Change Contents", true, false, "Pairwick Game", Blue, "Smile", "0", "0", "0:00", false},
    {"Game over", Command::Help, "Idle", "&Start New Game", "&Change Contents", true, false, "Pairwick Game", Blue, "Smile", "0", "0", "0:00", true},
};

const char* commandName(Command c) { return c == Command::Start ? "Start" : c == Command::Change ? "Change" : "Help"; }

} // namespace

class PhasesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Harness> h;
    frmPairwickGame& g() { return *h->game; }

    // Expects a fresh form, which starts in Idle. One press of cmdStart leads to Playing and a
    // second one to Paused. Game over is Playing ended by a direct call of EndGame, so that no
    // message box has been shown when phaseMachine checks for none.
    void reach(const std::string& phase)
    {
        if (phase != "Idle") g().cmdStart.click();
        if (phase == "Paused") g().cmdStart.click();
        if (phase == "Game over") g().EndGame();
        // As if the last try had missed, with some results on show (Idle
        // always shows zeros).
        g().blnLastTryMatched = false;
        // The frown is set in Idle too: the rows for Change and Help there expect it unchanged,
        // while Start must turn it into a smile.
        g().ShowFace(g().strFaceFrown);
        QCOMPARE(h->phase(), phase);
        if (phase == "Idle") return;
        g().intNumMatches = 3;
        g().intNumTries = 7;
        // 65 seconds read as 1:05. Counters and labels are both set, because a pause must keep the
        // readings and a reset must clear them.
        g().intGameSeconds = 65;
        g().lblNumMatches.setCaption("3");
        g().lblNumTries.setCaption("7");
        g().lblGameTime.setCaption("1:05");
        QCOMPARE(h->phase(), phase);
    }

private slots:
    void init() { h = std::make_unique<Harness>(); }
    void cleanup() { h.reset(); }

    void phaseMachine_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kPhaseTable)); ++i)
            QTest::addRow("%s, %s", kPhaseTable[i].from, commandName(kPhaseTable[i].command)) << i;
    }
    void phaseMachine()
    {
        QFETCH(int, row);
        const PhaseRow& r = kPhaseTable[row];
        reach(r.from);
        const ContentKind kindBefore = g().strContentKind;
        ui::Button& button = r.command == Command::Start ? g().cmdStart : r.command == Command::Change ? g().cmdChange : g().cmdHelp;
        h->clickButton(button);

        QCOMPARE(h->phase(), std::string(r.to));
        QCOMPARE(g().cmdStart.caption(), std::string(r.startCaption));
        QCOMPARE(g().cmdChange.caption(), std::string(r.changeCaption));
        QCOMPARE(g().frameBoxArray.visible(), r.boardShown);
        QCOMPARE(g().tmrGameTime.enabled(), r.clockRuns);
        QCOMPARE(g().lblCheerleader.caption(), std::string(r.message));
        QVERIFY(g().lblCheerleader.foreColor() == r.colour);
        QCOMPARE(h->faces(), std::string(r.face));
        QCOMPARE(g().lblNumMatches.caption(), std::string(r.matches));
        QCOMPARE(g().lblNumTries.caption(), std::string(r.tries));
        QCOMPARE(g().lblGameTime.caption(), std::string(r.time));
        QCOMPARE(h->launcher.launches.size(), size_t(r.launchesHelp ? 1 : 0));
        QVERIFY(h->messages.shown.empty());
        // No command may leave the prompt's return pending, or it would replace the message
        // checked above up to two seconds later.
        QVERIFY(!g().tmrCheerleader.enabled());

        // Idle shows the ordered board face up; a new game a blank one.
        const std::string to = r.to;
        if (to == "Idle") {
            // In the ordered board boxes 1 to 10 hold pairs 1 to 10 and boxes 11 to 20 hold them
            // again: box 13 holds 13 - 10 = 3.
            for (int k = 1; k <= 20; ++k) QCOMPARE(int(g().intBoard(k)), k <= 10 ? k : k - 10);
            for (int k = 1; k <= 20; ++k) QVERIFY(!h->boxIsBlank(k));
        }
        // A resume is left out, since it goes on with the same board, where a standing first pick
        // stays face up. A start from Idle or Game over deals a new one.
        if (to == "Playing" && std::string(r.from) != "Paused")
            for (int k = 1; k <= 20; ++k) QVERIFY(h->boxIsBlank(k));
        // Change moves to another kind of content from Idle or Game over. In Playing and Paused
        // the same button aborts the game, and the kind must stay.
        const bool changesKind = r.command == Command::Change && (std::string(r.from) == "Idle" || std::string(r.from) == "Game over");
        QCOMPARE(g().strContentKind == kindBefore, !changesKind);
    }

    void oneClickStartsExactlyOneGame()
    {
        // Keyboard focus goes to a widget in the active window, so hasFocus below would be false
        // before the window is active.
        QVERIFY(QTest::qWaitForWindowActive(h->window()));
        h->clickButton(g().cmdStart);
        QCOMPARE(h->phase(), std::string("Playing"));
        QCOMPARE(h->random.seedings, 1);
        QVERIFY(g().picExpression2.hasFocus());
        QCOMPARE(h->clock.dueIn(g().tmrGameTime), 1000);
    }

    void pauseAndResumeKeepTheSecondsAndRestartTheInterval()
    {
        h->clickButton(g().cmdStart);
        // Ticks fall at 1000, 2000 and 3000 ms, so 3400 ms give 3 seconds with 400 ms left over.
        h->advance(3400);
        QCOMPARE(int(g().intGameSeconds), 3);
        QCOMPARE(g().lblGameTime.caption(), std::string("0:03"));
        h->clickButton(g().cmdStart);           // pause, 400 ms into the fourth second
        h->advance(60000);
        QCOMPARE(int(g().intGameSeconds), 3);
        h->clickButton(g().cmdStart);           // resume
        // The 400 ms from before the pause are dropped: had they been kept, the fourth second
        // would be full 600 ms after the resume. It comes at 1000 ms, hence no change at 999.
        h->advance(999);
        QCOMPARE(int(g().intGameSeconds), 3);
        h->advance(1);
        QCOMPARE(int(g().intGameSeconds), 4);
        QCOMPARE(g().lblGameTime.caption(), std::string("0:04"));
    }

    void promptReturnsTwoSecondsAfterAComment()
    {
        h->clickButton(g().cmdStart);
        g().ShowMessage("Sorry, try again.", Crimson);
        // The flag decides the face that comes with the prompt: Flatmouth after a miss, as
        // expected below, where a match would bring Smile.
        g().blnLastTryMatched = false;
        g().tmrCheerleader.setEnabled(true);
        h->advance(1999);
        QCOMPARE(g().lblCheerleader.caption(), std::string("Sorry, try again."));
        h->advance(1);
        QCOMPARE(g().lblCheerleader.caption(), std::string("Click on a green box."));
        QVERIFY(g().lblCheerleader.foreColor() == Green);
        QCOMPARE(h->faces(), std::string("Flatmouth"));
        QVERIFY(!g().tmrCheerleader.enabled());

        // A prompt that comes sooner cancels the pending one.
        g().ShowMessage("You found a match!", Navy);
        g().tmrCheerleader.setEnabled(true);
        h->advance(1500);
        g().blnFirstPicked = true;
        // The handler is called by hand 1500 ms into the two seconds. It must switch its timer
        // off, or the timer would fire 500 ms later and replace the marker. With blnFirstPicked
        // set, the prompt asks for the second box.
        g().tmrCheerleader_Timer();
        QCOMPARE(g().lblCheerleader.caption(), std::string("Guess the matching box."));
        g().ShowMessage("marker", Navy);
        h->advance(5000);
        QCOMPARE(g().lblCheerleader.caption(), std::string("marker"));
    }

    void messagesKeepTheirColour_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::newRow("title") << "Pairwick Game" << 0 << 0 << 255;
        QTest::newRow("paused") << "<<Game Paused>>" << 0 << 0 << 0;
        QTest::newRow("match") << "You found a match!" << 0 << 0 << 128;
        QTest::newRow("miss") << "Sorry, try again." << 140 << 0 << 56;
        QTest::newRow("lost") << "You lost!" << 192 << 0 << 0;
    }
    void messagesKeepTheirColour()
    {
        QFETCH(QString, text);
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        const core::Color colour{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)};
        // The local g, the green part, hides the method of that name, so the form is reached
        // through this.
        this->g().ShowMessage(text.toStdString(), colour);
        QCOMPARE(this->g().lblCheerleader.caption(), text.toStdString());
        QVERIFY(this->g().lblCheerleader.foreColor() == colour);
        // The painted text is in that colour.
        const QImage shown = h->grab("lblCheerleader");
        bool found = false;
        for (int y = 0; y < shown.height() && !found; ++y)
            for (int x = 0; x < shown.width() && !found; ++x) found = shown.pixel(x, y) == qRgb(r, g, b);
        QVERIFY(found);
    }

    void shuffleDealsEveryPairTwice()
    {
        SystemRandom random;
        // A second form on the harness's services, except for its random source. random is
        // declared first, so it outlives the form that uses it.
        frmPairwickGame other(core::Services{h->clock, h->messages, h->launcher, h->helpWindow, random, h->texts, "."});
        for (int round = 0; round < 2000; ++round) {
            other.ShuffleBoard();
            // Slot 0 stays unused so that a pair number indexes directly. The range check below
            // leaves the test on a bad value before it can index outside the array.
            int count[11] = {};
            for (int k = 1; k <= 20; ++k) {
                QVERIFY(other.intBoard(k) >= 1 && other.intBoard(k) <= 10);
                ++count[other.intBoard(k)];
            }
            for (int p = 1; p <= 10; ++p) QCOMPARE(count[p], 2);
        }
    }

    void shuffleSortsBoardAlongWithKeys()
    {
        // Keys for boxes 1..20; equal keys keep the ordered board's order.
        h->random.numbers = {0.9f, 0.1f, 0.5f, 0.5f, 0.0f, 0.3f, 0.7f, 0.2f, 0.6f, 0.8f,
                             0.05f, 0.95f, 0.5f, 0.15f, 0.4f, 0.65f, 0.35f, 0.25f, 0.75f, 0.85f};
        // Sorted: 0.0(5) 0.05(11->1) 0.1(2) 0.15(14->4) 0.2(8) 0.25(18->8) 0.3(6) 0.35(17->7) 0.4(15->5)
        //         0.5(3) 0.5(4) 0.5(13->3) 0.6(9) 0.65(16->6) 0.7(7) 0.75(19->9) 0.8(10) 0.85(20->10) 0.9(1) 0.95(12->2)
        const int expected[20] = {5, 1, 2, 4, 8, 8, 6, 7, 5, 3, 4, 3, 9, 6, 7, 9, 10, 10, 1, 2};
        // Box 1 goes from pair 1 to pair 5, so its picture would change if the shuffle drew the
        // board.
        const QImage before = h->boxImage(1);
        g().ShuffleBoard();
        for (int k = 1; k <= 20; ++k) QCOMPARE(int(g().intBoard(k)), expected[k - 1]);
        QCOMPARE(h->boxImage(1), before);      // nothing drawn
        QCOMPARE(h->random.seedings, 1);
    }

    void equalKeysKeepTheirBoxesInBoardOrder()
    {
        // Boxes 2, 3 and 9 draw the same key and hold three different
        // pairs: a sort that exchanged equal keys would deal 3 before 2.
        h->random.numbers = {0.9f, 0.5f, 0.5f, 0.6f, 0.0f, 0.3f, 0.7f, 0.2f, 0.5f, 0.8f,
                             0.05f, 0.95f, 0.45f, 0.15f, 0.4f, 0.65f, 0.35f, 0.25f, 0.75f, 0.85f};
        // Place 9 is pair 3 from box 13 with key 0.45; places 10 to 12 are the equal keys in box
        // order, 2, 3, 9. The test above cannot tell a reversal of its equal keys, since 3, 4, 3
        // reads the same backwards.
        const int expected[20] = {5, 1, 4, 8, 8, 6, 7, 5, 3, 2, 3, 9, 4, 6, 7, 9, 10, 10, 1, 2};
        g().ShuffleBoard();
        for (int k = 1; k <= 20; ++k) QCOMPARE(int(g().intBoard(k)), expected[k - 1]);
    }

    void aPauseKeepsItsMessagePastThePromptsReturn_data()
    {
        QTest::addColumn<bool>("match");
        QTest::newRow("after a miss") << false;
        QTest::newRow("after a match") << true;
    }
    void aPauseKeepsItsMessagePastThePromptsReturn()
    {
        QFETCH(bool, match);
        h->clickButton(g().cmdStart);
        // b ends as the last box that fits: with match set it is the one partner of box 1, without
        // it box 20, or 19 when 20 is the partner.
        int a = 1, b = 2;
        for (int k = 2; k <= 20; ++k)
            if ((g().intBoard(k) == g().intBoard(1)) == match) b = k;
        h->clickBox(a);
        h->clickBox(b);
        h->advance(300);
        g().cmdStart.click();   // pause within the comment's two seconds
        // This passes both the half second that settles the try and the two seconds of the
        // comment, so a prompt that ignored the pause would show by now.
        h->advance(5000);
        QCOMPARE(g().lblCheerleader.caption(), std::string("<<Game Paused>>"));
        QVERIFY(g().lblCheerleader.foreColor() == (core::Color{0, 0, 0}));
        QCOMPARE(h->faces(), std::string(match ? "Smile" : "Flatmouth"));
    }

    // The focus goes to the right face after every command that moves it,
    // and stays where it was after one that does not.
    void theFocusGoesToTheRightFace_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("focus");
        // picExpression2 stands for a command that moves the focus, cmdExit for one that leaves it
        // where the test put it.
        QTest::newRow("start") << "Idle" << "start" << "picExpression2";
        QTest::newRow("resume") << "Paused" << "start" << "picExpression2";
        QTest::newRow("pause") << "Playing" << "start" << "cmdExit";
        QTest::newRow("help in Idle") << "Idle" << "help" << "picExpression2";
        QTest::newRow("help in play") << "Playing" << "help" << "picExpression2";
        QTest::newRow("box in play") << "Playing" << "box" << "picExpression2";
        QTest::newRow("box in Idle") << "Idle" << "box" << "cmdExit";
        QTest::newRow("change in Idle") << "Idle" << "change" << "cmdExit";
    }
    void theFocusGoesToTheRightFace()
    {
        QFETCH(QString, from);
        QFETCH(QString, action);
        QFETCH(QString, focus);
        QVERIFY(QTest::qWaitForWindowActive(h->window()));
        // These presses can move the focus as well, so it is put on cmdExit after them, not
        // before.
        if (from != "Idle") g().cmdStart.click();
        if (from == "Paused") g().cmdStart.click();
        QCOMPARE(h->phase(), from.toStdString());
        g().cmdExit.setFocus();   // somewhere else, so that a move shows
        if (action == "start") g().cmdStart.click();
        else if (action == "help") g().cmdHelp.click();
        else if (action == "change") g().cmdChange.click();
        else h->clickBox(7);
        QCOMPARE(h->focused(), focus.toStdString());
    }
};

QTEST_MAIN(PhasesTest)
#include "test_phases.moc"
