// Whole games in virtual time: picks, matches and misses with their timing,
// the clock, the rating of a won game and the two ways to lose one.
#include "tests/support/harness.h"

#include <QTest>

namespace {

// Plays games by clicking boxes in virtual time and checks timing, messages, faces and endings.
// The helpers look up where pairs lie on the dealt board: miss and match make one try each, and
// playToLastPair leaves nine pairs found, so that a test makes the tenth match itself and then
// steps the clock. While a message box is open, the hook set in init records the message line and
// the faces in opened for the test to read afterwards. The waits rest on three delays: 500 ms
// until a try settles, 500 more until a won game finishes, and 2000 until the prompt returns.
struct OpenBox {
    std::string text, message, faces;
};

} // namespace

class PlayTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Harness> h;
    std::vector<OpenBox> opened;   // what was on show while each message box was open
    frmPairwickGame& g() { return *h->game; }

    std::pair<int, int> boxesOf(int pair) { return h->boxesOf(pair); }

    // The default 600 ms pass the half second after which a miss is blanked or a match taken off,
    // so the next try meets a settled board. With 0 the try is still on show and its comment can
    // be checked.
    void tryBoxes(int a, int b, std::int64_t waitAfter = 600)
    {
        h->clickBox(a);
        h->clickBox(b);
        h->advance(waitAfter);
    }

    // A miss between two pairs still on the board.
    void miss(int pairA, int pairB) { tryBoxes(boxesOf(pairA).first, boxesOf(pairB).first); }

    void match(int pair, std::int64_t waitAfter = 600)
    {
        const auto [a, b] = boxesOf(pair);
        tryBoxes(a, b, waitAfter);
    }

    void startGame()
    {
        h->clickButton(g().cmdStart);
        QCOMPARE(h->phase(), std::string("Playing"));
    }

    // A won game of exactly this many tries; the last pair is left to the caller.
    void playToLastPair(int tries)
    {
        // The misses come first, while pairs 9 and 10 are both still on the board. For tries = 14
        // there are 4 misses and 9 matches, 13 tries in all, and the caller's match of pair 10 is
        // the 14th. A won game takes at least 10 tries, one for each pair.
        for (int i = 0; i < tries - 10; ++i) miss(9, 10);
        for (int pair = 1; pair <= 9; ++pair) match(pair);
        QCOMPARE(int(g().intNumTries), tries - 1);
    }

    void expectBoardFaceUp()
    {
        for (int k = 1; k <= 20; ++k) {
            QVERIFY(g().picBox(k).visible());
            QVERIFY(!h->boxIsBlank(k));
        }
        QVERIFY(g().frameBoxArray.visible());
        QCOMPARE(g().cmdStart.caption(), std::string("&Start New Game"));
        QCOMPARE(g().cmdChange.caption(), std::string("&Change Contents"));
        for (core::Timer* t : g().Timers())
            QVERIFY2(!t->enabled(), t->name().c_str());
    }

private slots:
    void init()
    {
        h = std::make_unique<Harness>();
        // The test object lives through the whole run while the harness is replaced, so the
        // records of an earlier test must be dropped by hand.
        opened.clear();
        h->messages.whileOpen = [this](const std::string& text) {
            // Recorded while the box is open, because the face may change once it closes: after 38
            // tries it goes from Frown to Flatmouth.
            opened.push_back({text, g().lblCheerleader.caption(), h->faces()});
            // No timer may run behind a message box.
            for (core::Timer* t : g().Timers())
                QVERIFY(!t->enabled());
        };
    }
    void cleanup() { h.reset(); }

    void ratingBands_data()
    {
        QTest::addColumn<int>("tries");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("faceOpen");
        QTest::addColumn<QString>("faceAfter");
        const QString a = "You deserve an A!", b = "My dad will give me 50 bucks if I get an A in this class!",
                      c = "How do you auto-select the contents of a text box?", d = "Hours of practice will make you better!",
                      e = "Show me a good loser and I'll show you a REAL loser!";
        // The rows stand on both edges of the bands 10 to 13, 14 to 20, 21 to 28 and 29 to 37, and
        // on the start of the last one at 38, so a limit moved by one fails a row.
        QTest::newRow("10") << 10 << a << "Laugh" << "Smile";
        QTest::newRow("13") << 13 << a << "Laugh" << "Smile";
        QTest::newRow("14") << 14 << b << "Smile" << "Smile";
        QTest::newRow("20") << 20 << b << "Smile" << "Smile";
        QTest::newRow("21") << 21 << c << "Smile" << "Smile";
        QTest::newRow("28") << 28 << c << "Smile" << "Smile";
        QTest::newRow("29") << 29 << d << "Flatmouth" << "Flatmouth";
        QTest::newRow("37") << 37 << d << "Flatmouth" << "Flatmouth";
        QTest::newRow("38") << 38 << e << "Frown" << "Flatmouth";
    }
    void ratingBands()
    {
        QFETCH(int, tries);
        QFETCH(QString, text);
        QFETCH(QString, faceOpen);
        QFETCH(QString, faceAfter);
        startGame();
        playToLastPair(tries);
        match(10, 0);
        QCOMPARE(g().lblCheerleader.caption(), std::string("You found a match!"));
        QCOMPARE(h->faces(), std::string("Laugh"));
        QCOMPARE(g().lblNumMatches.caption(), std::string("10"));
        QCOMPARE(g().lblNumTries.caption(), std::to_string(tries));
        // 500 ms until the pair is taken off and 500 ms more until the finish puts up its message
        // box.
        h->advance(1000);
        QCOMPARE(opened.size(), size_t(1));
        QCOMPARE(opened[0].text, text.toStdString());
        QCOMPARE(opened[0].message, std::string("Game Finished"));
        QCOMPARE(opened[0].faces, faceOpen.toStdString());
        QCOMPARE(h->messages.shown[0].title, std::string("Pairwick Game"));
        QCOMPARE(h->faces(), faceAfter.toStdString());
        QCOMPARE(g().lblCheerleader.caption(), std::string("Game Finished"));
        QVERIFY(g().lblCheerleader.foreColor() == message_colour::Blue);
        QCOMPARE(h->phase(), std::string("Game over"));
        expectBoardFaceUp();
    }

    // Each message as a real game puts it up, in its own colour: the
    // colours here are the rules', not read from the game.
    void eachMessageInItsColour_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::newRow("start") << "start" << "Click on a green box." << 0 << 100 << 2;
        QTest::newRow("first pick") << "first pick" << "Guess the matching box." << 0 << 100 << 2;
        QTest::newRow("match") << "match" << "You found a match!" << 0 << 0 << 128;
        QTest::newRow("miss") << "miss" << "Sorry, try again." << 140 << 0 << 56;
        QTest::newRow("pause") << "pause" << "<<Game Paused>>" << 0 << 0 << 0;
        QTest::newRow("won") << "won" << "Game Finished" << 0 << 0 << 255;
        QTest::newRow("lost at the clock") << "time" << "You lost!" << 192 << 0 << 0;
        QTest::newRow("lost at the tries") << "tries" << "You lost!" << 192 << 0 << 0;
        QTest::newRow("abort") << "abort" << "Pairwick Game" << 0 << 0 << 255;
    }
    void eachMessageInItsColour()
    {
        QFETCH(QString, situation);
        QFETCH(QString, text);
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        h->messages.whileOpen = nullptr;
        startGame();
        // The branches stop while their message is on show. For "start" none applies, since
        // startGame has already put up the prompt.
        if (situation == "first pick") h->clickBox(1);
        if (situation == "match") match(1, 0);
        if (situation == "miss") tryBoxes(boxesOf(1).first, boxesOf(2).first, 0);
        if (situation == "pause") h->clickButton(this->g().cmdStart);
        if (situation == "won") {
            playToLastPair(12);
            match(10, 1000);
        }
        if (situation == "time") h->advance(3600 * 1000);
        // 1000 misses at 600 ms take 600 seconds of game time, far from the 3600 at which the
        // clock loses the game, so it is the count of tries that ends it. The loss comes with the
        // last miss of the loop.
        if (situation == "tries")
            for (int i = 0; i < 1000; ++i) miss(1, 2);
        if (situation == "abort") h->clickButton(this->g().cmdChange);
        QCOMPARE(this->g().lblCheerleader.caption(), text.toStdString());
        // The parentheses keep the commas inside the braces from splitting the macro's argument.
        QVERIFY(this->g().lblCheerleader.foreColor() == (core::Color{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)}));
        const QImage shown = h->grab("lblCheerleader");
        bool painted = false;
        for (int y = 0; y < shown.height() && !painted; ++y)
            for (int x = 0; x < shown.width() && !painted; ++x) painted = shown.pixel(x, y) == qRgb(r, g, b);
        QVERIFY2(painted, "no pixel of the message line is painted in its colour");
    }

    // Counted from the second click, the pair goes at 500 ms, which starts tmrWonGame, and the
    // message box comes at 1000 ms. The steps of 499 and 1 check both moments from either side.
    void matchTimingChain()
    {
        startGame();
        playToLastPair(10);
        const auto [a, b] = boxesOf(10);
        h->clickBox(a);
        QCOMPARE(g().lblCheerleader.caption(), std::string("Guess the matching box."));
        h->clickBox(b);
        QVERIFY(!h->boxIsBlank(a) && !h->boxIsBlank(b));
        h->advance(499);
        QVERIFY(g().picBox(a).visible() && g().picBox(b).visible());
        h->advance(1);
        QVERIFY(!g().picBox(a).visible() && !g().picBox(b).visible());
        QVERIFY(g().tmrWonGame.enabled());
        h->advance(499);
        QVERIFY(h->messages.shown.empty());
        h->advance(1);
        QCOMPARE(h->messages.shown.size(), size_t(1));
    }

    void missTimingAndThePromptsReturn()
    {
        startGame();
        const int a = boxesOf(1).first, b = boxesOf(2).first;
        h->clickBox(a);
        h->clickBox(b);
        QCOMPARE(g().lblCheerleader.caption(), std::string("Sorry, try again."));
        QCOMPARE(h->faces(), std::string("Frown"));
        h->advance(499);
        QVERIFY(!h->boxIsBlank(a) && !h->boxIsBlank(b));
        h->advance(1);
        QVERIFY(h->boxIsBlank(a) && h->boxIsBlank(b));
        // Both delays count from the second click: at 500 + 1499 = 1999 ms the comment still
        // shows, and the next millisecond brings the prompt. Counted from the blanking, the prompt
        // would come at 2500 ms.
        h->advance(1499);
        QCOMPARE(g().lblCheerleader.caption(), std::string("Sorry, try again."));
        h->advance(1);
        QCOMPARE(g().lblCheerleader.caption(), std::string("Click on a green box."));
        QCOMPARE(h->faces(), std::string("Flatmouth"));

        match(3, 2000);
        QCOMPARE(g().lblCheerleader.caption(), std::string("Click on a green box."));
        QCOMPARE(h->faces(), std::string("Smile"));
    }

    void aClickInsideTheHalfSecondSettlesFirst()
    {
        startGame();
        // After a miss: both boxes blank at once, the click is the next first pick.
        const int a = boxesOf(1).first, b = boxesOf(2).first, c = boxesOf(3).first;
        h->clickBox(a);
        h->clickBox(b);
        h->advance(200);
        h->clickBox(c);
        QVERIFY(h->boxIsBlank(a) && h->boxIsBlank(b) && !h->boxIsBlank(c));
        // The click did the timer's work early. Left enabled, the timer would fire 300 ms later,
        // when c is already the standing first pick.
        QVERIFY(!g().tmrHideContents.enabled());
        QVERIFY(g().blnFirstPicked);
        QCOMPARE(int(g().intFirstBox), c);
        QCOMPARE(g().lblCheerleader.caption(), std::string("Guess the matching box."));
        // The first pick cancelled the prompt's return: nothing changes two seconds on.
        h->advance(3000);
        QCOMPARE(g().lblCheerleader.caption(), std::string("Guess the matching box."));
        h->clickBox(boxesOf(3).second);   // a match
        h->advance(100);
        const int d = boxesOf(4).first;
        h->clickBox(d);
        QVERIFY(!g().picBox(boxesOf(3).first).visible() && !g().picBox(boxesOf(3).second).visible());
        QVERIFY(!g().tmrHideBoxes.enabled());
        QCOMPARE(int(g().intFirstBox), d);
        QVERIFY(!h->boxIsBlank(d));
        // The miss and the match count. The clicks on c and d that settled them were first picks,
        // and a lone pick is no try.
        QCOMPARE(int(g().intNumTries), 2);
    }

    void theGuard()
    {
        // Before a game.
        h->clickBox(1);
        QCOMPARE(int(g().intPickedBox), 0);
        startGame();
        h->clickBox(5);
        const QImage shown = h->boxImage(5);
        h->clickBox(5);                      // the standing first pick
        // A second click on the same box must not match the box with itself: the pick stands, no
        // try is counted and the picture stays.
        QVERIFY(g().blnFirstPicked);
        QCOMPARE(int(g().intNumTries), 0);
        QCOMPARE(h->boxImage(5), shown);
        // After the game ended.
        h->clickButton(g().cmdChange);       // abort
        h->clickButton(g().cmdStart);
        g().EndGame();
        const QImage board = h->grab("frameBoxArray");
        h->clickBox(3);
        QCOMPARE(h->grab("frameBoxArray"), board);
        QCOMPARE(int(g().intNumTries), 0);
    }

    void aClickOnTheJustFoundPairIsNoPick()
    {
        startGame();
        miss(1, 2);
        const auto [a, b] = boxesOf(4);
        tryBoxes(a, b, 100);
        h->clickBox(b);                      // still on show, 100 ms after the match
        // The click takes the pair off 400 ms early and does no more: box b goes with the pair, so
        // it cannot become a first pick.
        QVERIFY(!g().picBox(a).visible() && !g().picBox(b).visible());
        QVERIFY(!g().blnFirstPicked);
        QCOMPARE(int(g().intNumTries), 2);
        QCOMPARE(g().lblCheerleader.caption(), std::string("You found a match!"));
        // The next try is a fair one.
        match(5);
        // These are pairs 4 and 5. Had the click on b stood as a first pick, the first box of pair
        // 5 would have made a miss with it and the count would be 1.
        QCOMPARE(int(g().intNumMatches), 2);
    }

    void aClickOnTheTenthPairStillWins()
    {
        startGame();
        playToLastPair(10);
        const auto [a, b] = boxesOf(10);
        tryBoxes(a, b, 300);
        // The click 300 ms after the match takes the pair off at once and so starts tmrWonGame 200
        // ms early. The message box comes 500 ms after the click, 800 ms after the match.
        h->clickBox(a);
        QVERIFY(!g().picBox(a).visible());
        QVERIFY(g().tmrWonGame.enabled());
        QCOMPARE(int(g().intNumTries), 10);
        h->advance(499);
        QVERIFY(h->messages.shown.empty());
        h->advance(1);
        QCOMPARE(h->messages.shown.size(), size_t(1));
        QCOMPARE(h->messages.shown[0].text, std::string("You deserve an A!"));
    }

    void pauseAfterTheTenthMatchStillFinishesTheGame()
    {
        startGame();
        playToLastPair(10);
        match(10, 200);
        h->clickButton(g().cmdStart);        // pause
        QCOMPARE(h->phase(), std::string("Paused"));
        // 200 + 800 ms make up the usual second from the match to the finish: the pause does not
        // hold it up, and the game goes from Paused straight to Game over.
        h->advance(800);
        QCOMPARE(h->messages.shown.size(), size_t(1));
        QCOMPARE(h->phase(), std::string("Game over"));
        expectBoardFaceUp();
    }

    void pauseAfterAMissBlanksTheHiddenBoard()
    {
        startGame();
        const int a = boxesOf(1).first, b = boxesOf(2).first;
        tryBoxes(a, b, 100);
        h->clickButton(g().cmdStart);
        // 100 + 400 ms reach the half second while the board is hidden, so the miss is blanked
        // during the pause and the resumed board does not give the two boxes away.
        h->advance(400);
        h->clickButton(g().cmdStart);        // resume
        QVERIFY(h->boxIsBlank(a) && h->boxIsBlank(b));
        QVERIFY(g().frameBoxArray.visible());
    }

    void pauseWithAFirstPickStanding()
    {
        startGame();
        const int a = boxesOf(6).first;
        h->clickBox(a);
        h->clickButton(g().cmdStart);
        h->advance(5000);
        h->clickButton(g().cmdStart);
        QVERIFY(!h->boxIsBlank(a));
        // The pick outlives the pause, so the prompt after the resume asks for its partner and not
        // for a new first box.
        QCOMPARE(g().lblCheerleader.caption(), std::string("Guess the matching box."));
    }

    void abortAfterTheTenthMatchDropsTheGame()
    {
        startGame();
        playToLastPair(10);
        match(10, 700);                      // hidden; the finish is 300 ms away
        h->clickButton(g().cmdChange);
        // This goes far past the 300 ms: an abort must stop tmrWonGame, or a message box for the
        // dropped game would come up in Idle.
        h->advance(10000);
        QVERIFY(h->messages.shown.empty());
        QCOMPARE(h->phase(), std::string("Idle"));
        QCOMPARE(g().lblCheerleader.caption(), std::string("Pairwick Game"));
    }

    void theThousandthTryLoses_data()
    {
        QTest::addColumn<bool>("findsTheTenthPair");
        QTest::newRow("a miss") << false;
        QTest::newRow("the tenth pair") << true;
    }
    void theThousandthTryLoses()
    {
        QFETCH(bool, findsTheTenthPair);
        startGame();
        if (findsTheTenthPair) {
            playToLastPair(10);
            // playToLastPair(10) leaves 9 tries; writing 999 makes the next match the 1000th. The
            // limit on tries comes before the tenth pair, so the game is lost, not won.
            g().intNumTries = 999;           // as after 990 misses
            match(10, 0);
        } else {
            g().intNumTries = 999;
            miss(1, 2);
        }
        QCOMPARE(opened.size(), size_t(1));
        QCOMPARE(opened[0].text, std::string("Your mouse is very, very tired."));
        QCOMPARE(opened[0].message, std::string("You lost!"));
        QCOMPARE(opened[0].faces, std::string("Frown"));
        QCOMPARE(g().lblNumTries.caption(), std::string("1000"));
        QVERIFY(g().lblCheerleader.foreColor() == message_colour::Red);
        h->advance(5000);                    // no won-game finish follows
        QCOMPARE(h->messages.shown.size(), size_t(1));
        QCOMPARE(h->phase(), std::string("Game over"));
        expectBoardFaceUp();
    }

    void theClock()
    {
        startGame();
        // Times count from the start of the game: 754000 ms are 754 = 12 * 60 + 34 seconds. The
        // loop advances by the difference from the last reading, 59000 ms for the second one.
        const std::pair<std::int64_t, const char*> readings[] = {
            {1000, "0:01"}, {60000, "1:00"}, {754000, "12:34"}, {3599000, "59:59"}};
        std::int64_t elapsed = 0;
        for (const auto& [at, caption] : readings) {
            h->advance(at - elapsed);
            elapsed = at;
            QCOMPARE(g().lblGameTime.caption(), std::string(caption));
        }
        QVERIFY(h->messages.shown.empty());
        h->advance(1000);                    // the 3600th second
        QCOMPARE(opened.size(), size_t(1));
        QCOMPARE(opened[0].text, std::string("Did you fall asleep?"));
        QCOMPARE(opened[0].message, std::string("You lost!"));
        QCOMPARE(opened[0].faces, std::string("Frown"));
        // The tick that makes 3600 seconds ends the game and leaves the label at 59:59, although
        // the counter has gone on.
        QCOMPARE(g().lblGameTime.caption(), std::string("59:59"));
        QCOMPARE(int(g().intGameSeconds), 3600);
        QCOMPARE(h->phase(), std::string("Game over"));
        expectBoardFaceUp();
    }

    void aNewGameAfterTheEndStartsFromZero()
    {
        startGame();
        playToLastPair(12);
        match(10, 1000);
        h->clickButton(g().cmdStart);
        QCOMPARE(h->phase(), std::string("Playing"));
        QCOMPARE(g().lblNumTries.caption(), std::string("0"));
        QCOMPARE(g().lblNumMatches.caption(), std::string("0"));
        QCOMPARE(g().lblGameTime.caption(), std::string("0:00"));
        // All ten pairs were found in the last game, so this covers boxes that had been taken off
        // and then shown face up at its end.
        for (int k = 1; k <= 20; ++k) QVERIFY(g().picBox(k).visible() && h->boxIsBlank(k));
        QCOMPARE(g().lblCheerleader.caption(), std::string("Click on a green box."));
        QCOMPARE(h->faces(), std::string("Smile"));
        h->advance(1000);
        QCOMPARE(g().lblGameTime.caption(), std::string("0:01"));
    }
};

QTEST_MAIN(PlayTest)
#include "test_play.moc"
