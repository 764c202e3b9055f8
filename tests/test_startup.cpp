// Start-up: the session state after the Load event, the ordered board, the
// built-in faces, and a program folder with no files in it.
#include "tests/support/harness.h"
#include "rules/kinds.h"

#include <QTemporaryDir>
#include <QTest>

// Builds one Harness over an empty temporary folder and lets every test look at that same game as
// loading left it. Qt Test runs initTestCase first, then the private slots in the order they are
// declared, then cleanupTestCase. None of the tests starts a game or moves the clock on, so each
// can rely on the loaded state whichever ran before it. A new test that changes the game would
// break this for those after it.
class StartupTest : public QObject {
    Q_OBJECT
    QTemporaryDir emptyFolder;   // no face files, no help file
    // Declared after emptyFolder so that it is destroyed first: members go in reverse order, and
    // the game must not outlive its folder.
    std::unique_ptr<Harness> h;

private slots:
    void initTestCase()
    {
        // A failed QVERIFY returns at once, so no Harness is built on an unusable path, and Qt
        // Test then skips the tests that would dereference h.
        QVERIFY(emptyFolder.isValid());
        h = std::make_unique<Harness>(emptyFolder.path().toStdString());
    }
    void cleanupTestCase() { h.reset(); }

    void sessionRecordAfterLoad()
    {
        const frmPairwickGame& g = *h->game;
        QCOMPARE(g.blnGameInProgress, false);
        QCOMPARE(g.blnGamePaused, false);
        QCOMPARE(g.blnGameOver, false);
        QCOMPARE(g.blnFirstPicked, false);
        QCOMPARE(g.blnLastTryMatched, false);
        QCOMPARE(g.intNumTries, 0);
        QCOMPARE(g.intNumMatches, 0);
        QCOMPARE(g.intGameSeconds, 0);
        QCOMPARE(ContentKindName(g.strContentKind), std::string("Digit"));
        QCOMPARE(g.intBox, 21);                // left there by the loops over all boxes
        QCOMPARE(g.intPickedBox, 0);
        QCOMPARE(g.intFirstBox, 0);
        QCOMPARE(g.intMatchedBox1, 0);
        QCOMPARE(g.intMatchedBox2, 0);
        QCOMPARE(g.strFaceLaugh, std::string("\\Laugh.ico"));
        QCOMPARE(g.strFaceSmile, std::string("\\Smile.ico"));
        QCOMPARE(g.strFaceFlatmouth, std::string("\\Flatmouth.ico"));
        QCOMPARE(g.strFaceFrown, std::string("\\Frown.ico"));
        // Checked at compile time. The accessor may return a reference, which remove_cvref_t
        // strips so that only the element type is compared.
        static_assert(std::is_same_v<decltype(frmPairwickGame::intNumTries), std::int16_t>);
        static_assert(std::is_same_v<std::remove_cvref_t<decltype(g.intBoard(1))>, std::int16_t>);
    }

    void contentTables()
    {
        const frmPairwickGame& g = *h->game;
        // Entry k holds k - 1, so entries 1 to 10 hold the digits 0 to 9.
        for (int k = 1; k <= 10; ++k) QCOMPARE(int(g.intDigits(k)), k - 1);
        const char* symbols[] = {" ~", " !", " @", " #", " $", " %", " &", " *", " +", " \\"};
        for (int k = 1; k <= 10; ++k) QCOMPARE(g.strSymbols(k), std::string(symbols[k - 1]));
        QCOMPARE(g.strShapes(1, 1), std::string(" 3 3 3-3"));
        QCOMPARE(g.strShapes(4, 8), std::string(" 0 4 4-3"));
        QCOMPARE(g.strShapes(4, 10), std::string("-2-3-4 0"));
        QCOMPARE(g.strShapeExtra1(), std::string("-4 0-2 3"));
        QCOMPARE(g.strShapeExtra2(), std::string("-2 3 2 3"));
        QCOMPARE(g.strCrossedLines(1, 10), std::string(" 4 0-4 0"));
        // The second index runs to 10 and the first to 4, so this covers all 40 entries of each
        // table, where the lines above compare only a few in full.
        for (int k = 1; k <= 10; ++k)
            for (int s = 1; s <= 4; ++s) {
                QCOMPARE(g.strShapes(s, k).size(), size_t(8));
                QCOMPARE(g.strCrossedLines(s, k).size(), size_t(8));
            }
    }

    void orderedBoardWithEveryPairTwice()
    {
        const frmPairwickGame& g = *h->game;
        // Box 3 and box 13 both hold 3.
        for (int k = 1; k <= 20; ++k) QCOMPARE(int(g.intBoard(k)), k <= 10 ? k : k - 10);
        // Boxes k and k + 10 show the same digit; the first ten all differ.
        for (int k = 1; k <= 10; ++k) QCOMPARE(h->boxImage(k), h->boxImage(k + 10));
        // Starting b at a + 1 compares each two boxes once and never a box with itself.
        for (int a = 1; a <= 10; ++a)
            for (int b = a + 1; b <= 10; ++b) QVERIFY(h->boxImage(a) != h->boxImage(b));
    }

    void controlsKeepTheirLayoutValues()
    {
        frmPairwickGame& g = *h->game;
        QCOMPARE(g.frameBoxArray.caption(), std::string("Match Digits"));
        QCOMPARE(g.lblCheerleader.caption(), std::string("Pairwick Game"));
        QCOMPARE(g.lblNumMatches.caption(), std::string("0"));
        QCOMPARE(g.lblNumTries.caption(), std::string("0"));
        QCOMPARE(g.lblGameTime.caption(), std::string("0:00"));
        // The timer's name is the failure message, as the line number alone would not tell which
        // one was running.
        for (core::Timer* t : g.Timers())
            QVERIFY2(!t->enabled(), t->name().c_str());
        QCOMPARE(g.tmrGameTime.interval(), 1000);
        QCOMPARE(g.tmrWonGame.interval(), 500);
        QCOMPARE(g.tmrHideContents.interval(), 500);
        QCOMPARE(g.tmrHideBoxes.interval(), 500);
        QCOMPARE(g.tmrCheerleader.interval(), 2000);
        for (int k = 1; k <= 20; ++k) QVERIFY(g.picBox(k).visible());
    }

    // With no face files anywhere, both face boxes show the built-in face.
    void builtInSmilingFaceInBothBoxes()
    {
        // Once the two are found equal, the pixel checks on the left picture hold for the right
        // one too.
        const QImage left = h->grab("picExpression1"), right = h->grab("picExpression2");
        QCOMPARE(left.size(), QSize(32, 32));
        QCOMPARE(left, right);
        // QColor made from a pixel value ignores its alpha, so these checks compare red, green and
        // blue only.
        QCOMPARE(QColor(left.pixel(0, 0)), QColor(255, 247, 206));      // transparent outside the disc
        QCOMPARE(QColor(left.pixel(16, 8)), QColor(255, 255, 0));       // yellow between the eyes
        QCOMPARE(QColor(left.pixel(16, 1)), QColor(0, 0, 0));           // black outline
        QCOMPARE(QColor(left.pixel(10, 11)), QColor(0, 0, 0));          // left eye
        QCOMPARE(QColor(left.pixel(21, 11)), QColor(0, 0, 0));          // right eye
        int mouth = 0;
        // Each comparison adds 1 or 0, which counts the black pixels of column 16 in rows 19 to
        // 28; the mouth may sit on any of those rows.
        for (int y = 19; y < 29; ++y) mouth += left.pixel(16, y) == qRgb(0, 0, 0);
        QVERIFY(mouth > 0);                                             // a smile below the centre
    }

    void nothingIsClickedBeforeAGame()
    {
        frmPairwickGame& g = *h->game;
        const QImage before = h->grabWindow();
        QTest::mouseClick(h->widget("picBox(3)"), Qt::LeftButton, {}, QPoint(30, 30));
        QTest::mouseClick(h->widget("lblCheerleader"), Qt::LeftButton);
        QTest::mouseClick(h->widget("picExpression1"), Qt::LeftButton);
        QTest::mouseClick(h->widget("frameBoxArray"), Qt::LeftButton, {}, QPoint(2, 2));
        // The picture catches any visible change, the picked box one that would not show.
        QCOMPARE(h->grabWindow(), before);
        QCOMPARE(g.intPickedBox, 0);
    }
};

// The Q_OBJECT class is defined in a source file, so its moc output has to be included after it
// for the slots to be found.
QTEST_MAIN(StartupTest)
#include "test_startup.moc"
