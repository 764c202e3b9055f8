// What a screen reader hears: every control's role and name, the state of
// each box, the statistics with their values, and the message line told
// whenever it changes. Read through Qt's accessibility interface.
#include "tests/support/harness.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <map>

namespace {

// Finds a control by its object name and returns what assistive software would be given for it.
// The interface belongs to Qt, so callers read from it and never delete it.
QAccessibleInterface* spoken(Harness& h, const char* name)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(h.widget(name));
    // qFatal ends the whole test program, not just the current test, so the callers can use the
    // result without checking it for null.
    if (!a) qFatal("no accessible interface for %s", name);
    return a;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Harness> h;
    // Valid only between init and cleanup, because the game lives inside the harness.
    frmPairwickGame& g() { return *h->game; }

    // Searches the live board, so the tests hold whatever order the boxes lie in. Skip says how
    // many boxes of the pair to pass over: 0 gives the lower-numbered box, 1 the second.
    int boxOfPair(int pair, int skip = 0)
    {
        // The order of the two conditions matters: skip is counted down only at a box of the
        // wanted pair. With skip 1 and the pair in boxes 3 and 9, box 3 lowers skip to 0 and box 9
        // is returned.
        for (int k = 1; k <= 20; ++k)
            if (g().intBoard(k) == pair && skip-- == 0) return k;
        // Boxes are numbered from 1, so 0 can only mean that no such box was found.
        return 0;
    }

private slots:
    // Qt Test calls this before each data row as well as before each plain test, so no row
    // inherits clicks or elapsed time from another.
    void init() { h = std::make_unique<Harness>(); }
    void cleanup() { h.reset(); }

    void everyControlHasARoleAndAName_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("window") << "frmPairwickGame" << int(QAccessible::Window) << "Pairwick Game";
        QTest::newRow("start") << "cmdStart" << int(QAccessible::Button) << "Start New Game";
        QTest::newRow("change") << "cmdChange" << int(QAccessible::Button) << "Change Contents";
        QTest::newRow("help") << "cmdHelp" << int(QAccessible::Button) << "Help";
        QTest::newRow("exit") << "cmdExit" << int(QAccessible::Button) << "Exit";
        QTest::newRow("board") << "frameBoxArray" << int(QAccessible::Grouping) << "Match Digits";
        QTest::newRow("statistics") << "frameGameStats" << int(QAccessible::Grouping) << "Statistics";
        QTest::newRow("message line") << "lblCheerleader" << int(QAccessible::StaticText) << "Pairwick Game";
        QTest::newRow("left face") << "picExpression1" << int(QAccessible::Graphic) << "Left face";
        QTest::newRow("right face") << "picExpression2" << int(QAccessible::Graphic) << "Right face";
        // A statistic's value label carries its caption in its name, so the number makes sense
        // when heard alone. The caption label keeps its own name too, as the "matches caption" row
        // checks.
        QTest::newRow("matches") << "lblNumMatches" << int(QAccessible::StaticText) << "Matches: 0";
        QTest::newRow("tries") << "lblNumTries" << int(QAccessible::StaticText) << "Tries: 0";
        QTest::newRow("time") << "lblGameTime" << int(QAccessible::StaticText) << "Time: 0:00";
        QTest::newRow("matches caption") << "lblMatches" << int(QAccessible::StaticText) << "Matches:";
        // A box's name gives only its place. What it shows belongs in the description, which
        // eachBoxSaysItsState reads.
        for (int k : {1, 7, 20}) QTest::addRow("box %d", k) << QString("picBox(%1)").arg(k) << int(QAccessible::Button) << QString("Box %1").arg(k);
    }
    void everyControlHasARoleAndAName()
    {
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        // The temporary byte array lives until the end of this statement, so the pointer stays
        // valid throughout the call.
        QAccessibleInterface* a = spoken(*h, control.toLatin1().constData());
        QCOMPARE(int(a->role()), role);
        QCOMPARE(a->text(QAccessible::Name), name);
    }

    void captionsAndValuesFollowTheGame()
    {
        h->clickButton(g().cmdStart);
        QCOMPARE(spoken(*h, "cmdStart")->text(QAccessible::Name), QString("Pause Game"));
        QCOMPARE(spoken(*h, "cmdChange")->text(QAccessible::Name), QString("Abort Game"));
        h->advance(3000);
        QCOMPARE(spoken(*h, "lblGameTime")->text(QAccessible::Name), QString("Time: 0:03"));
        // These are the two boxes of one pair, so the clicks below make a match: one try and one
        // match.
        const int a = boxOfPair(4), b = boxOfPair(4, 1);
        h->clickBox(a);
        h->clickBox(b);
        QCOMPARE(spoken(*h, "lblNumMatches")->text(QAccessible::Name), QString("Matches: 1"));
        QCOMPARE(spoken(*h, "lblNumTries")->text(QAccessible::Name), QString("Tries: 1"));
        // The face's expression is in its description, while its name stays the fixed "Left face"
        // or "Right face".
        QCOMPARE(spoken(*h, "picExpression1")->text(QAccessible::Description), QString("laughing face"));
        QCOMPARE(spoken(*h, "picExpression2")->text(QAccessible::Description), QString("laughing face"));
    }

    void eachBoxSaysItsState()
    {
        // Asks afresh on each call, so one lambda can follow a box from covered to shown to taken
        // off.
        auto state = [&](int k) { return spoken(*h, qPrintable(QString("picBox(%1)").arg(k)))->text(QAccessible::Description); };
        QCOMPARE(state(1), QString("shows 0"));
        // The unstarted board is in order, so box 20 holds pair 10. Digits begin at 0, which makes
        // pair 10 show 9.
        QCOMPARE(state(20), QString("shows 9"));
        h->clickButton(g().cmdStart);
        for (int k = 1; k <= 20; ++k) QCOMPARE(state(k), QString("covered"));
        const int a = boxOfPair(2), b = boxOfPair(2, 1);
        h->clickBox(a);
        // Pair 2 shows the digit 1, again one less than the pair's number.
        QCOMPARE(state(a), QString("shows 1"));
        h->clickBox(b);
        // A matched pair stays on the board for half a second before it is taken off.
        h->advance(500);
        QCOMPARE(state(a), QString("taken off"));
        QCOMPARE(state(b), QString("taken off"));
        // The same button aborts while a game is under way and changes the contents otherwise, so
        // two clicks are needed to reach the symbols.
        h->clickButton(g().cmdChange);           // abort
        h->clickButton(g().cmdChange);           // symbols
        QCOMPARE(state(1), QString("shows tilde"));
        h->clickButton(g().cmdChange);
        QCOMPARE(state(10), QString("shows a hexagon"));
        h->clickButton(g().cmdChange);
        QCOMPARE(state(4), QString("shows a large plus"));
    }

    // The words for every pair of every kind, read off the ordered board:
    // boxes 1 to 10 and again 11 to 20, each saying the pair it shows. A
    // kind with no words here fails.
    void everyPairIsSpokenByItsName_data()
    {
        const std::map<std::string, QStringList> words = {
            {"Digit", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
            {"Symbol", {"tilde", "exclamation mark", "at sign", "number sign", "dollar sign", "percent sign",
                        "ampersand", "asterisk", "plus sign", "backslash"}},
            {"Shape", {"a square", "an upright rectangle", "a diamond", "a narrow rhombus", "a parallelogram",
                       "a trapezoid", "a kite", "a triangle", "a right triangle", "a hexagon"}},
            {"Lines", {"a small plus", "a small cross", "a small star", "a large plus", "a large cross",
                       "a large star", "a small plus in a large cross", "a large plus with a small cross",
                       "a long upright line with a small cross", "a long level line with a small cross"}},
        };
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("words");
        for (const std::string& kind : contentKinds())
            QTest::newRow(kind.c_str()) << QString::fromStdString(kind) << (words.count(kind) ? words.at(kind) : QStringList());
    }
    void everyPairIsSpokenByItsName()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, words);
        QVERIFY2(words.size() == 10, qPrintable("no words for the kind " + kind + " here"));
        for (int i = 0; i < kContentKinds && h->kind() != kind.toStdString(); ++i) h->clickButton(g().cmdChange);
        QCOMPARE(QString::fromStdString(h->kind()), kind);
        for (int k = 1; k <= 20; ++k) {
            QAccessibleInterface* box = spoken(*h, qPrintable(QString("picBox(%1)").arg(k)));
            QCOMPARE(box->text(QAccessible::Description), "shows " + words[(k - 1) % 10]);
        }
    }

    // The message line is spoken by its text, so each new message reaches a
    // screen reader as a change of its name; its decoration is not spoken.
    void theMessageLineSpeaksEachMessage()
    {
        // Fetched once and kept, so the checks below see the name of one and the same object
        // change.
        QAccessibleInterface* line = spoken(*h, "lblCheerleader");
        h->clickButton(g().cmdStart);
        QCOMPARE(line->text(QAccessible::Name), QString("Click on a green box."));
        h->clickBox(boxOfPair(1));
        QCOMPARE(line->text(QAccessible::Name), QString("Guess the matching box."));
        // A box of another pair than the first pick, which makes this a miss.
        h->clickBox(boxOfPair(2));
        QCOMPARE(line->text(QAccessible::Name), QString("Sorry, try again."));
        h->clickButton(g().cmdStart);
        QCOMPARE(line->text(QAccessible::Name), QString("Game Paused"));
        // The label's own text keeps the angle brackets that the spoken name leaves out.
        QCOMPARE(qobject_cast<QLabel*>(h->widget("lblCheerleader"))->text(), QString("<<Game Paused>>"));
    }

    // Every command says what it did, the last one of the steps heard here:
    // S the Start button (start, pause, resume), C Change Contents (or Abort),
    // H Help, L the hour of play run out.
    void everyCommandSaysWhatItDid_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("Change Contents") << "C" << QStringList{"Match Symbols"};
        QTest::newRow("Change Contents round to digits") << QString(kContentKinds, 'C') << QStringList{"Match Digits"};
        QTest::newRow("Change Contents after a loss") << "SLC" << QStringList{"Pairwick Game", "Match Symbols"};
        QTest::newRow("Pause") << "SS" << QStringList{"Game paused."};
        QTest::newRow("Help pauses") << "SH" << QStringList{"Game paused."};
        QTest::newRow("Resume") << "SSS" << QStringList{"Game resumed.", "Click on a green box."};
        QTest::newRow("Abort") << "SC" << QStringList{"Pairwick Game", "Game aborted. The board is shown in order."};
        QTest::newRow("Abort while paused") << "SSC" << QStringList{"Pairwick Game", "Game aborted. The board is shown in order."};
    }

    void everyCommandSaysWhatItDid()
    {
        QFETCH(QString, steps);
        QFETCH(QStringList, heard);
        // Set up before the first step, so it listens throughout the sequence.
        ScreenReaderEar ear;
        size_t before = 0;
        for (const QChar step : steps) {
            // Overwritten at each step, so after the loop it marks where the last step's
            // announcements begin. For "SSS" it skips what start and pause said and leaves only
            // the two lines of the resume.
            before = ear.heard.size();
            // Any letter other than S, C or H falls through to the last branch and lets the hour
            // pass, so a mistyped step would go unnoticed here.
            if (step == 'S') h->clickButton(g().cmdStart);
            else if (step == 'C') h->clickButton(g().cmdChange);
            else if (step == 'H') h->clickButton(g().cmdHelp);
            else h->advance(3600 * 1000);
        }
        QStringList said;
        for (size_t i = before; i < ear.heard.size(); ++i) said << QString::fromStdString(ear.heard[i].text);
        // Compares the whole list in order, so an extra, repeated or swapped announcement fails as
        // surely as a lacking one.
        QCOMPARE(said, heard);
        // What is said is true: an abort leaves the board face up in order.
        if (heard.last().startsWith("Game aborted"))
            for (int k = 1; k <= 20; ++k) QCOMPARE(g().intBoard(k), std::int16_t(k <= 10 ? k : k - 10));
        // Checked for each row, including those that never change the contents: the board's
        // caption must agree with the kind the game currently holds.
        QCOMPARE(g().frameBoxArray.caption(), g().CaptionOf(g().strContentKind));
    }

    // A screen reader is told of each box whose contents a step changed,
    // once, with what the box then says of itself; a box that shows what it
    // showed before the step is not told of, though the step covered it and
    // drew it again. On the ordered board: pair p in boxes p and p + 10,
    // box 1 showing 0. The steps: S Start, C Change Contents (or Abort), a
    // number a click on that box, W the time a miss stays shown.
    void aScreenReaderIsToldOfEachBoxThatChanges_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("told");   // of the last step, by box
        QStringList everyBox, allButBox1;
        for (int k = 1; k <= 20; ++k) {
            everyBox << QString("picBox(%1): covered").arg(k);
            if (k != 1) allButBox1 << QString("picBox(%1): shows %2").arg(k).arg((k - 1) % 10);
        }
        QTest::newRow("Start covers every box") << QStringList{"S"} << everyBox;
        QTest::newRow("a pick") << QStringList{"S", "1"} << QStringList{"picBox(1): shows 0"};
        QTest::newRow("a second pick") << QStringList{"S", "1", "2"} << QStringList{"picBox(2): shows 1"};
        QTest::newRow("a miss covered again") << QStringList{"S", "1", "2", "W"} << QStringList{"picBox(1): covered", "picBox(2): covered"};
        QTest::newRow("a miss covered by the next pick") << QStringList{"S", "1", "2", "3"}
                                                         << QStringList{"picBox(1): covered", "picBox(2): covered", "picBox(3): shows 2"};
        QTest::newRow("a miss's first box picked again") << QStringList{"S", "1", "2", "1"} << QStringList{"picBox(2): covered"};
        QTest::newRow("a shown box clicked again") << QStringList{"S", "1", "1"} << QStringList{};
        QTest::newRow("Abort") << QStringList{"S", "1", "C"} << allButBox1;
    }
    void aScreenReaderIsToldOfEachBoxThatChanges()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, told);
        for (int i = 1; i <= 20; ++i) h->random.numbers.push_back(static_cast<float>(i) / 32);
        ScreenReaderEar ear;
        QApplication::processEvents();
        for (const QString& step : steps) {
            ear.newDescriptions.clear();
            if (step == "S") h->clickButton(g().cmdStart);
            else if (step == "C") h->clickButton(g().cmdChange);
            else if (step == "W") h->advance(1000);
            else h->clickBox(step.toInt());
            QApplication::processEvents();
        }
        QCOMPARE(g().intBoard(3), std::int16_t(3));
        QCOMPARE(g().intBoard(13), std::int16_t(3));
        QStringList heard;
        for (const auto& [text, from] : ear.newDescriptions)   // the faces' are another test's
            if (from->objectName().startsWith("picBox")) heard << from->objectName() + ": " + QString::fromStdString(text);
        heard.sort();
        told.sort();
        QCOMPARE(heard, told);
    }
};

// Supplies main and the application object. The moc file is included below it because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
