// Play from the keyboard and with a screen reader: keys on a focused box,
// the focus moving about the board, the focus frame a keyboard player sees
// (and a mouse player never does), the boxes' press action, and what is
// announced as it comes.
#include "tests/support/harness.h"
#include "ui/picture_widget.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <set>

namespace {

constexpr QRgb kFocusFrame = qRgb(128, 0, 128);

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Harness> h;
    frmPairwickGame& g() { return *h->game; }

    // A key pressed and let go where the focus is, as the keyboard sends it.
    void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
    {
        QWidget* target = QApplication::focusWidget();
        QVERIFY(target);
        QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(target, &release);
    }

    std::string boxName(int k) { return "picBox(" + std::to_string(k) + ")"; }

    // A new game on the ordered board (pair p in boxes p and p + 10), the
    // focus on box k as Tab would put it there.
    void startOrderedGame(int k = 1)
    {
        for (int i = 1; i <= 20; ++i) h->random.numbers.push_back(static_cast<float>(i) / 32);
        h->clickButton(g().cmdStart);
        QCOMPARE(g().intBoard(3), std::int16_t(3));
        QCOMPARE(g().intBoard(13), std::int16_t(3));
        g().picBox(k).setFocus();
        QCOMPARE(h->focused(), boxName(k));
    }

    bool showsFocusFrame(int k)
    {
        const QImage shown = h->grab(boxName(k).c_str());
        // Two pixels wide inside the border, all round.
        return shown.pixel(1, 1) == kFocusFrame && shown.pixel(2, 2) == kFocusFrame && shown.pixel(66, 33) == kFocusFrame
               && shown.pixel(33, 65) == kFocusFrame;
    }

private slots:
    void init()
    {
        h = std::make_unique<Harness>();
        QApplication::setActiveWindow(h->window());
        QVERIFY(QTest::qWaitForWindowActive(h->window()));
    }
    void cleanup() { h.reset(); }

    void spaceReturnAndEnterPickTheFocusedBox_data()
    {
        QTest::addColumn<int>("qtKey");     // a Cyrillic letter is its capital's code
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void spaceReturnAndEnterPickTheFocusedBox()
    {
        QFETCH(int, qtKey);
        QFETCH(int, modifiers);
        startOrderedGame(3);
        key(qtKey, Qt::KeyboardModifiers(modifiers));
        QVERIFY(!h->boxIsBlank(3));
        QCOMPARE(g().lblCheerleader.caption(), std::string("Guess the matching box."));
        QCOMPARE(h->focused(), boxName(3));   // a mouse pick moves it to the right face
        g().picBox(13).setFocus();
        key(qtKey, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(g().lblCheerleader.caption(), std::string("You found a match!"));
        QCOMPARE(g().intNumTries, std::int16_t(1));
        QCOMPARE(h->focused(), boxName(13));
    }

    void keysDoNothingBeforeAGameOrWithModifiers()
    {
        g().picBox(3).setFocus();
        key(Qt::Key_Space);
        QCOMPARE(h->phase(), std::string("Idle"));
        QCOMPARE(h->focused(), boxName(3));
        startOrderedGame(3);
        key(Qt::Key_Space, Qt::ControlModifier);
        key(Qt::Key_Return, Qt::AltModifier);
        QVERIFY(h->boxIsBlank(3));
        QCOMPARE(g().blnFirstPicked, false);
    }

    void aHeldKeyPicksOnce()
    {
        startOrderedGame(3);
        key(Qt::Key_Space);
        key(Qt::Key_Right);
        key(Qt::Key_Space, Qt::NoModifier, true);   // the same key, still held
        QVERIFY(h->boxIsBlank(4));
        QCOMPARE(g().intNumTries, std::int16_t(0));
        key(Qt::Key_Left, Qt::NoModifier, true);    // a held arrow goes on moving
        QCOMPARE(h->focused(), boxName(3));
    }

    // The rules of a click hold: the standing pick takes no second pick, a
    // key settles what the last try left pending, and a box of the pair
    // just found is no pick.
    void aKeyPickFollowsTheRulesOfAClick()
    {
        startOrderedGame(1);
        key(Qt::Key_Space);
        key(Qt::Key_Space);
        QCOMPARE(g().blnFirstPicked, true);
        QCOMPARE(g().intNumTries, std::int16_t(0));
        key(Qt::Key_Right);
        key(Qt::Key_Space);                        // 1 and 2: a miss
        QCOMPARE(g().intNumTries, std::int16_t(1));
        key(Qt::Key_Right);
        key(Qt::Key_Space);                        // before the half second: 1 and 2 blanked first
        QVERIFY(h->boxIsBlank(1) && h->boxIsBlank(2));
        QVERIFY(!h->boxIsBlank(3));
        key(Qt::Key_Down, Qt::KeypadModifier);     // keypad arrows move as well
        key(Qt::Key_Down);
        key(Qt::Key_Space);                        // 3 and 13: a match, then a key on 13 at once
        QCOMPARE(h->focused(), boxName(13));
        key(Qt::Key_Space);
        QVERIFY(!g().picBox(3).visible() && !g().picBox(13).visible());
        QCOMPARE(g().blnFirstPicked, false);
        QCOMPARE(h->focused(), boxName(8));        // the nearest box left; 12 and 14 are as near, 8 comes first
    }

    // From a box, a key, with some boxes taken off: where the focus goes.
    void arrowsHomeAndEndMoveAboutTheBoard_data()
    {
        QTest::addColumn<QList<int>>("takenOff");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("qtKey");     // a Cyrillic letter is its capital's code
        QTest::addColumn<int>("to");
        const QList<int> none, some{2, 3, 12, 1, 20, 15};
        QTest::newRow("right") << none << 7 << int(Qt::Key_Right) << 8;
        QTest::newRow("left") << none << 7 << int(Qt::Key_Left) << 6;
        QTest::newRow("up") << none << 7 << int(Qt::Key_Up) << 2;
        QTest::newRow("down") << none << 7 << int(Qt::Key_Down) << 12;
        QTest::newRow("right edge") << none << 10 << int(Qt::Key_Right) << 10;
        QTest::newRow("left edge") << none << 11 << int(Qt::Key_Left) << 11;
        QTest::newRow("top edge") << none << 4 << int(Qt::Key_Up) << 4;
        QTest::newRow("bottom edge") << none << 17 << int(Qt::Key_Down) << 17;
        QTest::newRow("home") << none << 14 << int(Qt::Key_Home) << 1;
        QTest::newRow("end") << none << 14 << int(Qt::Key_End) << 20;
        QTest::newRow("right over two") << some << 4 << int(Qt::Key_Left) << 4;
        QTest::newRow("left over two to the edge") << some << 5 << int(Qt::Key_Left) << 4;
        QTest::newRow("down over one") << some << 7 << int(Qt::Key_Down) << 17;
        QTest::newRow("up with all gone above") << some << 13 << int(Qt::Key_Up) << 8;
        QTest::newRow("up over one") << some << 17 << int(Qt::Key_Up) << 7;
        QTest::newRow("down to nothing") << some << 10 << int(Qt::Key_Down) << 10;
        QTest::newRow("home over one") << some << 9 << int(Qt::Key_Home) << 4;
        QTest::newRow("end over one") << some << 9 << int(Qt::Key_End) << 19;
    }
    void arrowsHomeAndEndMoveAboutTheBoard()
    {
        QFETCH(QList<int>, takenOff);
        QFETCH(int, from);
        QFETCH(int, qtKey);
        QFETCH(int, to);
        startOrderedGame(from);
        for (int k : takenOff) g().picBox(k).setVisible(false);
        g().picBox(from).setFocus();
        key(qtKey);
        QCOMPARE(h->focused(), boxName(to));
    }

    // The focus on a pair when it goes: to the nearest box left, and with
    // the last pair to the right face, where a command puts it (not to a
    // button whose caption is about to change).
    void theFocusLeavesAPairAsItGoes()
    {
        startOrderedGame(1);
        for (int pair = 1; pair <= 10; ++pair) {
            g().picBox(pair).setFocus();
            key(Qt::Key_Space);
            g().picBox(pair + 10).setFocus();
            key(Qt::Key_Space);
            h->advance(500);
            QVERIFY(!g().picBox(pair + 10).visible());
            if (pair == 1) QCOMPARE(h->focused(), boxName(6));   // 12 and 16 are as near; 6 comes first
        }
        QCOMPARE(h->focused(), std::string("picExpression2"));
    }

    void aFocusedBoxShowsAFrameOnlyWhileTheWindowIsActive()
    {
        const QImage before = h->grab("picBox(7)");
        QVERIFY(!showsFocusFrame(7));
        g().picBox(7).setFocus();
        QVERIFY(showsFocusFrame(7));
        const QImage focused = h->grab("picBox(7)");
        QCOMPARE(focused.pixel(33, 33), before.pixel(33, 33));   // the contents stay as they are
        QCOMPARE(focused.pixel(0, 0), before.pixel(0, 0));       // and so does the border
        QCOMPARE(focused.pixel(3, 3), before.pixel(3, 3));

        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(h->grab("picBox(7)"), before);
        QApplication::setActiveWindow(h->window());
        QVERIFY(QTest::qWaitForWindowActive(h->window()));
        QVERIFY(showsFocusFrame(7));
        // A box keeps its frame after a mouse press that leaves it the focus
        // (a face would not).
        QTest::mouseClick(h->widget("lblCheerleader"), Qt::LeftButton);
        QCOMPARE(h->focused(), std::string("picBox(7)"));
        QVERIFY(showsFocusFrame(7));

        g().picExpression2.setFocus();
        QCOMPARE(h->grab("picBox(7)"), before);
    }

    // A mouse player's board: no frame on any box, whatever they click.
    void aMousePlayerSeesNoFocusFrame()
    {
        h->clickBox(4);   // before a game: no pick, and no focus taken
        h->clickButton(g().cmdStart);
        h->clickBox(4);
        h->clickBox(9);
        for (int k = 1; k <= 20; ++k) QVERIFY2(!showsFocusFrame(k), boxName(k).c_str());
    }

    // After a command the focus stands on the right face. A keyboard player
    // sees it there; a mouse player, whose last press was of a button,
    // still sees nothing.
    void aKeyboardPlayerSeesTheFocusOnAFace()
    {
        const auto faceShowsFocus = [this] {
            const QImage face = h->grab("picExpression2");
            return face.pixel(0, 0) == kFocusFrame && face.pixel(1, 1) == kFocusFrame && face.pixel(31, 16) == kFocusFrame &&
                   face.pixel(16, 30) == kFocusFrame;
        };
        QTest::keyClick(h->window(), Qt::Key_S, Qt::AltModifier);   // Start New Game
        QCOMPARE(h->focused(), std::string("picExpression2"));
        QVERIFY(faceShowsFocus());
        QVERIFY(h->grab("picExpression1") != h->grab("picExpression2"));
        QTest::keyClick(h->window(), Qt::Key_P, Qt::AltModifier);   // Pause Game, then Resume
        QTest::keyClick(h->window(), Qt::Key_R, Qt::AltModifier);
        QCOMPARE(h->focused(), std::string("picExpression2"));
        QVERIFY(faceShowsFocus());
        const auto [a, b] = h->boxesOf(3);
        h->clickBox(a);   // the mouse: the focus moves to the face, unseen
        QCOMPARE(h->focused(), std::string("picExpression2"));
        QVERIFY(!faceShowsFocus());
        h->clickButton(g().cmdStart);
        h->clickButton(g().cmdStart);
        QVERIFY(!faceShowsFocus());
        QCOMPARE(h->grab("picExpression1"), h->grab("picExpression2"));
    }

    // What the screen shows, not a drawing made afresh for the test: the
    // moment the player turns from the mouse to the keyboard, the face with
    // the focus shows its frame, and loses it the moment they turn back.
    void theScreenShowsTheTurnFromTheMouseToTheKeyboard()
    {
        const auto screenShowsFrame = [this] {
            QCoreApplication::processEvents();   // the paints asked for, onto the screen
            QWidget* face = h->widget("picExpression2");
            const QImage screen = h->window()->screen()->grabWindow(h->window()->winId()).toImage();
            const QPoint at = face->mapTo(h->window(), QPoint(0, 0));
            return screen.pixel(at + QPoint(0, 0)) == kFocusFrame && screen.pixel(at + QPoint(1, 1)) == kFocusFrame &&
                   screen.pixel(at + QPoint(31, 16)) == kFocusFrame && screen.pixel(at + QPoint(16, 30)) == kFocusFrame;
        };
        h->clickButton(g().cmdStart);   // by mouse: the focus on the right face, unseen
        QCOMPARE(h->focused(), std::string("picExpression2"));
        QVERIFY(!screenShowsFrame());
        key(Qt::Key_A);                 // a key that means nothing on a face
        QVERIFY(screenShowsFrame());
        QTest::mouseClick(h->window(), Qt::LeftButton, {}, QPoint(2, 2));   // the window's bare back
        QCOMPARE(h->focused(), std::string("picExpression2"));
        QVERIFY(!screenShowsFrame());
    }

    // From either face the arrows go to the board: to the box nearest the
    // one last picked, or the first box before any pick; Home and End to the
    // first and the last box still on it. A paused board keeps the focus.
    // A face is no button: a press (Space, Return, keypad Enter), or a key
    // that means nothing, leaves the focus on it and picks nothing.
    void theArrowsOnAFaceGoToTheBoard_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("qtKey");     // a Cyrillic letter is its capital's code
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("picked");    // the pair picked (boxes p and p + 10), or 0
        QTest::addColumn<QString>("expected");   // "the face" for the one the key was pressed on
        struct Row {
            const char* name;
            int qtKey, modifiers, picked;
            const char* expected;
        };
        const Row rows[] = {
            {"Right, before a pick", Qt::Key_Right, Qt::NoModifier, 0, "picBox(1)"},
            {"Up, before a pick", Qt::Key_Up, Qt::NoModifier, 0, "picBox(1)"},
            {"Home", Qt::Key_Home, Qt::NoModifier, 0, "picBox(1)"},
            {"End", Qt::Key_End, Qt::NoModifier, 0, "picBox(20)"},
            {"Home, box 1 taken off", Qt::Key_Home, Qt::NoModifier, 1, "picBox(2)"},
            {"End, box 20 taken off", Qt::Key_End, Qt::NoModifier, 10, "picBox(19)"},
            {"Left, after picking box 17", Qt::Key_Left, Qt::NoModifier, -7, "picBox(17)"},
            {"Down, after 18 went", Qt::Key_Down, Qt::NoModifier, 8, "picBox(13)"},
            {"Space", Qt::Key_Space, Qt::NoModifier, 0, "the face"},
            {"Return, after picking box 17", Qt::Key_Return, Qt::NoModifier, -7, "the face"},
            {"Return", Qt::Key_Return, Qt::NoModifier, 0, "the face"},
            {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 0, "the face"},
            {"keypad Enter, after picking box 17", Qt::Key_Enter, Qt::KeypadModifier, -7, "the face"},
            {"A letter but T", Qt::Key_A, Qt::NoModifier, 0, "the face"},
        };
        for (const char* face : {"picExpression1", "picExpression2"})
            for (const Row& row : rows)
                QTest::newRow(qPrintable(QString("%1, %2").arg(face, row.name)))
                    << QString(face) << row.qtKey << row.modifiers << row.picked << QString(row.expected);
    }
    void theArrowsOnAFaceGoToTheBoard()
    {
        QFETCH(QString, face);
        QFETCH(int, qtKey);
        QFETCH(int, modifiers);
        QFETCH(int, picked);
        QFETCH(QString, expected);
        if (expected == "the face") expected = face;
        ui::PictureBox& pressedOn = face == "picExpression1" ? g().picExpression1 : g().picExpression2;
        startOrderedGame(1);
        if (picked > 0) {
            h->clickBox(picked);
            h->clickBox(picked + 10);   // a match, taken off half a second later
            h->advance(500);
        } else if (picked < 0) {
            h->clickBox(-picked + 1);
            h->clickBox(-picked + 10);   // a miss
        }
        pressedOn.setFocus();
        const QImage board = h->grab("frameBoxArray");
        const std::string line = g().lblCheerleader.caption();
        key(qtKey, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(QString::fromStdString(h->focused()), expected);
        if (expected == face) {   // no press on a face: nothing picked, nothing said on the line
            QVERIFY(samePixels(h->grab("frameBoxArray"), board));
            QCOMPARE(g().lblCheerleader.caption(), line);
        }

        QTest::keyClick(h->window(), Qt::Key_P, Qt::AltModifier);   // paused: the board is hidden
        pressedOn.setFocus();
        key(qtKey, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(QString::fromStdString(h->focused()), face);
    }

    // T on a box or a face tells the tries, the matches and the time, and
    // each try and the end of a game tell them too.
    void theNumbersAreSpoken()
    {
        ScreenReaderEar ear;
        startOrderedGame(1);
        key(Qt::Key_T);
        h->advance(65000);
        g().picExpression2.setFocus();
        key(Qt::Key_T);
        for (int pair = 1; pair <= 10; ++pair) {
            h->clickBox(pair);
            h->clickBox(pair + 10);
            h->advance(600);
        }
        h->advance(500);
        QCOMPARE(h->phase(), std::string("Game over"));
        const std::vector<std::string> said = ear.texts();
        const auto heard = [&said](const std::string& text) { return std::count(said.begin(), said.end(), text); };
        QCOMPARE(heard("0 tries, 0 matches, 0 seconds"), 1);
        QCOMPARE(heard("0 tries, 0 matches, 1 minute 5 seconds"), 1);
        QCOMPARE(heard("You found a match! 1 try, 1 match"), 1);
        QCOMPARE(heard("You found a match! 10 tries, 10 matches"), 1);
        QCOMPARE(said.back(), std::string("Game Finished. 10 tries, 1 minute 11 seconds"));
    }

    // T tells the numbers wherever the layout puts it: on a Latin layout
    // the key that writes T (on Dvorak it stands in QWERTY's K's place, on
    // Colemak in F's), not the one in T's place, which writes another
    // letter there. On a Cyrillic layout, which writes no Latin letter, the
    // key in T's place is "е": it tells the numbers all the same, and a
    // Cyrillic letter elsewhere does nothing.
    void theNumbersKeyIsTOnAnyLayout_data()
    {
        QTest::addColumn<int>("place");        // the key's code, as the platform names its place
        QTest::addColumn<int>("virtualKey");   // the platform's own name of the key
        QTest::addColumn<int>("qtKey");        // a Cyrillic letter is its capital's code
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tells");
#ifdef Q_OS_WIN
        // A letter key's virtual key is its Latin letter where the layout
        // writes Latin letters, and QWERTY's letter of its place elsewhere.
        const int t = 0x14, k = 0x25, f = 0x21;
        const auto latin = [](char letter) { return int(letter); };
        const auto cyrillic = [](char qwerty) { return int(qwerty); };
#else
        // XKB's key codes; its key symbols are the letters written, small.
        const int t = 28, k = 45, f = 41;
        const auto latin = [](char letter) { return int(letter - 'A' + 'a'); };
        const auto cyrillic = [](char qwerty) { return qwerty == 'T' ? 0x6c5 : 0x6cc; };   // Cyrillic_ie, Cyrillic_el
#endif
        QTest::newRow("QWERTY's T") << t << latin('T') << int(Qt::Key_T) << "t" << true;
        QTest::newRow("Dvorak's T, in K's place") << k << latin('T') << int(Qt::Key_T) << "t" << true;
        QTest::newRow("Dvorak's Y, in T's place") << t << latin('Y') << int(Qt::Key_Y) << "y" << false;
        QTest::newRow("Colemak's T, in F's place") << f << latin('T') << int(Qt::Key_T) << "t" << true;
        QTest::newRow("Colemak's G, in T's place") << t << latin('G') << int(Qt::Key_G) << "g" << false;
        QTest::newRow("Russian, T's place") << t << cyrillic('T') << 0x0415 << QStringLiteral("е") << true;
        QTest::newRow("Russian, K's place") << k << cyrillic('K') << 0x041B << QStringLiteral("л") << false;
    }
    void theNumbersKeyIsTOnAnyLayout()
    {
        QFETCH(int, place);
        QFETCH(int, virtualKey);
        QFETCH(int, qtKey);
        QFETCH(QString, text);
        QFETCH(bool, tells);
        ScreenReaderEar ear;
        startOrderedGame(1);
        const size_t before = ear.texts().size();
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, quint32(place), quint32(virtualKey), 0, text);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        QCOMPARE(ear.texts().size() > before, tells);
        if (tells) QCOMPARE(ear.texts().back(), std::string("0 tries, 0 matches, 0 seconds"));
    }

    // The clock's limit ends a game with the same words.
    void theEndOfALostGameIsSpoken()
    {
        ScreenReaderEar ear;
        startOrderedGame(1);
        h->clickBox(1);
        h->clickBox(2);
        h->advance(3600 * 1000);
        QCOMPARE(h->phase(), std::string("Game over"));
        // As the clock reads: the last second shown is 59:59.
        QCOMPARE(g().lblGameTime.caption(), std::string("59:59"));
        QCOMPARE(ear.texts().back(), std::string("You lost! 1 try, 59 minutes 59 seconds"));
        key(Qt::Key_T);
        QCOMPARE(ear.texts().back(), std::string("1 try, 0 matches, 59 minutes 59 seconds"));
    }

    void thePressActionPicksABox()
    {
        startOrderedGame(1);
        g().picExpression2.setFocus();
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(h->widget("picBox(5)"));
        QAccessibleActionInterface* actions = box->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!h->boxIsBlank(5));
        QCOMPARE(box->text(QAccessible::Description), QString("shows 4"));   // pair 5 is the digit 4
        QCOMPARE(g().blnFirstPicked, true);
        // A box taken off can no longer be pressed.
        g().picBox(15).setVisible(false);
        QAccessible::queryAccessibleInterface(h->widget("picBox(15)"))->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QCOMPARE(g().blnFirstPicked, true);
        QCOMPARE(g().intNumTries, std::int16_t(0));
        // A face is no button: a screen reader is offered no press on it.
        for (const char* face : {"picExpression1", "picExpression2"}) {
            QAccessibleActionInterface* faceActions = QAccessible::queryAccessibleInterface(h->widget(face))->actionInterface();
            QVERIFY2(!faceActions || !faceActions->actionNames().contains(QAccessibleActionInterface::pressAction()), face);
        }
    }

    // A screen reader's press does what a click on the box does, in every
    // phase: on a box the player cannot click, nothing at all. Compared by
    // what the window shows then, after the timers have run, and (after a
    // pause) once the board is back.
    void thePressActionDoesWhatAClickDoes_data()
    {
        QTest::addColumn<QString>("phase");
        QTest::addColumn<int>("box");
        QTest::newRow("the ordered board") << "Idle" << 3;
        QTest::newRow("a covered box") << "Playing" << 3;
        QTest::newRow("the first pick again") << "first pick" << 3;
        QTest::newRow("a found pair before it goes") << "found" << 13;
        QTest::newRow("the hidden board of a pause") << "Paused" << 5;
        QTest::newRow("a box taken off") << "taken off" << 13;
        QTest::newRow("the finished board") << "Game over" << 4;
    }
    void thePressActionDoesWhatAClickDoes()
    {
        QFETCH(QString, phase);
        QFETCH(int, box);
        struct Seen {
            QImage atOnce, later;
            std::string phase;
            std::size_t messageBoxes;
        };
        const auto touch = [&](bool byPress) {
            h = std::make_unique<Harness>();
            QApplication::setActiveWindow(h->window());
            if (phase != "Idle") startOrderedGame();
            if (phase == "first pick" || phase == "found" || phase == "Paused" || phase == "taken off") h->clickBox(3);
            if (phase == "found" || phase == "taken off") h->clickBox(13);
            if (phase == "taken off") h->advance(600);
            if (phase == "Paused") h->clickButton(g().cmdStart);
            if (phase == "Game over") {
                for (int pair = 1; pair <= 10; ++pair) {
                    h->clickBox(pair);
                    h->clickBox(pair + 10);
                    h->advance(600);
                }
                h->advance(500);   // the won game is finished and rated
            }
            g().picExpression2.setFocus();   // where a click leaves it
            if (byPress)
                QAccessible::queryAccessibleInterface(h->widget(boxName(box).c_str()))->actionInterface()->doAction(
                    QAccessibleActionInterface::pressAction());
            else
                h->clickBox(box);
            Seen seen{h->grabWindow(), {}, h->phase(), 0};
            h->advance(2500);
            if (h->phase() == "Paused") h->clickButton(g().cmdStart);
            seen.later = h->grabWindow();
            seen.messageBoxes = h->messages.shown.size();
            return seen;
        };
        const Seen clicked = touch(false), pressed = touch(true);
        QCOMPARE(pressed.phase, clicked.phase);
        QVERIFY2(pressed.atOnce == clicked.atOnce, "the window as the box is touched");
        QVERIFY2(pressed.later == clicked.later, "the window once the timers have run");
        QCOMPARE(pressed.messageBoxes, clicked.messageBoxes);
        QCOMPARE(pressed.phase, phase == "first pick" || phase == "found" || phase == "taken off" ? std::string("Playing") : phase.toStdString());
    }

    void screenReadersHearEachMessageAsItComes()
    {
        ScreenReaderEar ear;
        startOrderedGame(2);
        key(Qt::Key_Space);
        key(Qt::Key_Right);
        key(Qt::Key_Space);
        h->advance(2000);
        h->clickButton(g().cmdStart);
        h->clickButton(g().cmdStart);
        g().picBox(5).setFocus();
        key(Qt::Key_Space);
        h->clickBox(15);   // by mouse: the box's contents are not announced
        const std::vector<std::string> expected = {
            "Click on a green box.",
            "Box 2, shows 1", "Guess the matching box.",
            "Box 3, shows 2", "Sorry, try again. 1 try, 0 matches",
            "Click on a green box.",
            "Game paused.",
            "Game resumed.", "Click on a green box.",
            "Box 5, shows 4", "Guess the matching box.",
            "You found a match! 2 tries, 1 match",
        };
        QCOMPARE(ear.texts(), expected);
    }

    // A screen reader on a busy machine falls behind, and Orca passes over
    // an event when a newer one of the same kind has come from the same
    // object. Three tries behind, every announcement is still on an object
    // of its own that says it.
    void aScreenReaderThreeTriesBehindMissesNothing()
    {
        ScreenReaderEar ear;
        startOrderedGame(1);
        for (auto [a, b] : {std::pair{1, 2}, {3, 4}, {5, 15}}) {
            g().picBox(a).setFocus();
            key(Qt::Key_Space);
            g().picBox(b).setFocus();
            key(Qt::Key_Space);
            h->advance(2000);
        }
        const std::vector<std::string> expected = {
            "Click on a green box.",
            "Box 1, shows 0", "Guess the matching box.", "Box 2, shows 1", "Sorry, try again. 1 try, 0 matches",
            "Click on a green box.",
            "Box 3, shows 2", "Guess the matching box.", "Box 4, shows 3", "Sorry, try again. 2 tries, 0 matches",
            "Click on a green box.",
            "Box 5, shows 4", "Guess the matching box.", "Box 15, shows 4", "You found a match! 3 tries, 1 match",
            "Click on a green box.",
        };
        QCOMPARE(ear.texts(), expected);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        std::set<QObject*> objects;
        for (const auto& heard : ear.heard) {
            QVERIFY2(objects.insert(heard.from).second, heard.text.c_str());
            QCOMPARE(QAccessible::queryAccessibleInterface(heard.from)->text(QAccessible::Name).toStdString(), heard.text);
        }
#endif
    }

    // A screen reader that starts after the game still hears it; with none
    // listening, nothing is made for one.
    void theAnnouncerComesWithAScreenReader()
    {
        auto notifications = [this] {
            int n = 0;
            QAccessibleInterface* window = QAccessible::queryAccessibleInterface(h->window());
            for (int i = 0; i < window->childCount(); ++i) n += window->child(i)->role() == QAccessible::Notification;
            return n;
        };
        QCOMPARE(notifications(), 0);
        h->clickButton(g().cmdStart);
        ScreenReaderEar ear;
        h->clickButton(g().cmdStart);
        QCOMPARE(ear.texts(), std::vector<std::string>{"Game paused."});
    }
};

QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
