// What a box shows: segments as four one-pixel strokes, the figures of both
// line kinds, printed digits and symbols, and the cycle of content kinds.
#include "tests/support/harness.h"
#include "rules/kinds.h"
#include "ui/picture_widget.h"

#include <QFontMetrics>
#include <QTest>

#include <algorithm>
#include <set>

namespace {

const QRgb kBack = qRgb(192, 255, 192), kInk = qRgb(0, 0, 128);

using Pixels = std::set<std::pair<int, int>>;

Pixels inkOf(const QImage& image)
{
    Pixels ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kBack) ink.insert({x, y});
    return ink;
}

// Pixels of a vertical stroke from row y1 to row y2, both included.
void addColumn(Pixels& p, int x, int y1, int y2)
{
    for (int y = y1; y <= y2; ++y) p.insert({x, y});
}

} // namespace

class DrawingTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Harness> h;
    frmPairwickGame& g() { return *h->game; }

    // Box 1 blank, then these segments drawn in it.
    QImage drawSegments(const std::vector<std::string>& segments)
    {
        g().intBox = 1;
        g().picBox(1).clear();
        for (const auto& s : segments) g().DrawSegment(s);
        return h->boxImage(1);
    }

private slots:
    void init() { h = std::make_unique<Harness>(); }
    void cleanup() { h.reset(); }

    void longVerticalSegmentIsFourStrokes()
    {
        // (33,-7)-(33,-59), (33,-8)-(33,-60), (32,-8)-(32,-60), (32,-7)-(32,-59)
        Pixels expected;
        addColumn(expected, 33, 7, 59);
        addColumn(expected, 33, 8, 60);
        addColumn(expected, 32, 8, 60);
        addColumn(expected, 32, 7, 59);
        const QImage image = drawSegments({" 0 4 0-4"});
        QCOMPARE(inkOf(image), expected);
        for (const auto& [x, y] : expected) QCOMPARE(image.pixel(x, y), kInk);
    }

    void diagonalSegmentIsExactAt1To1()
    {
        // " 2 2-2-2": (46,-20)-(20,-46): a 45-degree band with no antialiasing.
        const QImage image = drawSegments({" 2 2-2-2"});
        const Pixels ink = inkOf(image);
        for (const auto& [x, y] : ink) QCOMPARE(image.pixel(x, y), kInk);
        QVERIFY(ink.count({46, 20}) && ink.count({20, 46}) && ink.count({19, 47}) && ink.count({45, 21}));
        for (const auto& [x, y] : ink) QVERIFY(x >= 19 && x <= 46 && y >= 20 && y <= 47);
    }

    // The corners of the grid to the pixel: a figure's ink spans from one
    // unit left of its leftmost grid x to its rightmost, and from its top
    // grid y to one unit below its lowest, with X = v * 6.6 + 33 and
    // Y = v * 6.6 - 33 rounded.
    void figuresReachTheGridCorners_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("pair");
        QTest::addColumn<QRect>("ink");   // left, top, right, bottom pixels
        const auto span = [](int left, int top, int right, int bottom) { return QRect(QPoint(left, top), QPoint(right, bottom)); };
        QTest::newRow("square, corners 3") << "Shape" << 1 << span(12, 13, 53, 54);
        QTest::newRow("rectangle, corners 2 and 4") << "Shape" << 2 << span(19, 7, 46, 60);
        QTest::newRow("hexagon, 4 across, 3 up") << "Shape" << 10 << span(6, 13, 59, 54);
        QTest::newRow("small plus, arms 2") << "Lines" << 1 << span(19, 20, 46, 47);
        QTest::newRow("large cross, arms 4") << "Lines" << 5 << span(6, 7, 59, 60);
    }
    void figuresReachTheGridCorners()
    {
        QFETCH(QString, kind);
        QFETCH(int, pair);
        QFETCH(QRect, ink);
        const Pixels drawn = inkOf(h->drawPair(kind.toStdString(), pair));
        QRect spanned;
        for (const auto& [x, y] : drawn) spanned |= QRect(x, y, 1, 1);
        QCOMPARE(spanned, ink);
    }

    // Every corner of every outline is ink, where the grid puts it: a figure
    // turned about the centre or mirrored (the kite pointing up, the
    // triangle standing on its tip) leaves some corner bare.
    void shapeCornersAreInk_data()
    {
        QTest::addColumn<int>("pair");
        QTest::addColumn<QList<QPoint>>("corners");   // in grid units, y upwards
        QTest::newRow("square") << 1 << QList<QPoint>{{3, 3}, {3, -3}, {-3, -3}, {-3, 3}};
        QTest::newRow("upright rectangle") << 2 << QList<QPoint>{{2, 4}, {2, -4}, {-2, -4}, {-2, 4}};
        QTest::newRow("diamond") << 3 << QList<QPoint>{{0, 4}, {4, 0}, {0, -4}, {-4, 0}};
        QTest::newRow("narrow rhombus") << 4 << QList<QPoint>{{0, 4}, {2, 0}, {0, -4}, {-2, 0}};
        QTest::newRow("parallelogram") << 5 << QList<QPoint>{{4, 1}, {2, -2}, {-4, -2}, {-2, 1}};
        QTest::newRow("trapezoid") << 6 << QList<QPoint>{{2, 3}, {4, -3}, {-4, -3}, {-2, 3}};
        QTest::newRow("kite") << 7 << QList<QPoint>{{0, 4}, {4, 2}, {0, -4}, {-4, 2}};
        QTest::newRow("triangle") << 8 << QList<QPoint>{{0, 4}, {4, -3}, {-4, -3}};
        QTest::newRow("right triangle") << 9 << QList<QPoint>{{4, -3}, {-3, -3}, {-3, 4}};
        QTest::newRow("hexagon") << 10 << QList<QPoint>{{2, 3}, {4, 0}, {2, -3}, {-2, -3}, {-4, 0}, {-2, 3}};
    }
    void shapeCornersAreInk()
    {
        QFETCH(int, pair);
        QFETCH(QList<QPoint>, corners);
        // Grid value -4 to 4 as a pixel column, and as a pixel row.
        const int column[] = {7, 13, 20, 26, 33, 40, 46, 53, 59};
        const int row[] = {59, 53, 46, 40, 33, 26, 20, 13, 7};
        const QImage image = h->drawPair("Shape", pair);
        for (const QPoint& c : corners)
            QVERIFY2(image.pixel(column[c.x() + 4], row[c.y() + 4]) == kInk, qPrintable(QString("corner %1,%2").arg(c.x()).arg(c.y())));
    }

    void everyFigureLiesInsideTheBox_data()
    {
        addKindPairRows(figureKinds(), allPairs);
    }
    void everyFigureLiesInsideTheBox()
    {
        QFETCH(QString, kind);
        QFETCH(int, pair);
        const Pixels ink = inkOf(h->drawPair(kind.toStdString(), pair));
        QVERIFY(!ink.empty());
        for (const auto& [x, y] : ink) QVERIFY2(x >= 6 && x <= 59 && y >= 7 && y <= 60, qPrintable(QString("%1,%2").arg(x).arg(y)));
    }

    // A figure that draws a line twice looks as it does with the line drawn once.
    void repeatedSegmentsChangeNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("pair");
        QTest::newRow("triangle") << "Shape" << 8;
        QTest::newRow("right triangle") << "Shape" << 9;
        for (int pair : {1, 2, 4, 5, 9, 10}) QTest::addRow("lines %d", pair) << "Lines" << pair;
    }
    void repeatedSegmentsChangeNothing()
    {
        QFETCH(QString, kind);
        QFETCH(int, pair);
        const QImage drawn = h->drawPair(kind.toStdString(), pair);
        std::vector<std::string> unique;
        for (int s = 1; s <= 4; ++s) {
            const std::string seg = kind == "Shape" ? g().strShapes(s, pair) : g().strCrossedLines(s, pair);
            if (std::find(unique.begin(), unique.end(), seg) == unique.end()) unique.push_back(seg);
        }
        QVERIFY(unique.size() < 4);
        QCOMPARE(drawSegments(unique), drawn);
    }

    void hexagonHasSixSegments()
    {
        const QImage hexagon = h->drawPair("Shape", 10);
        std::vector<std::string> four;
        for (int s = 1; s <= 4; ++s) four.push_back(g().strShapes(s, 10));
        auto six = four;
        six.push_back("-4 0-2 3");
        six.push_back("-2 3 2 3");
        QCOMPARE(drawSegments(six), hexagon);
        QVERIFY(drawSegments(four) != hexagon);
        // The top side runs from (20,-13) to (46,-13) and beyond, one unit each way.
        for (int x = 19; x <= 46; ++x) QCOMPARE(hexagon.pixel(x, 13), kInk);
        // Crossed lines for pair 10 draw no extra segments.
        std::vector<std::string> lines;
        for (int s = 1; s <= 4; ++s) lines.push_back(g().strCrossedLines(s, 10));
        QCOMPARE(h->drawPair("Lines", 10), drawSegments(lines));
    }

    // " d" from the top-left corner: nothing left of where the blank puts
    // the character, nothing below one line of the box's font.
    void printedContentsStayWhereABlankAndOneCharacterCan_data()
    {
        addKindPairRows(printedKinds(), allPairs);
    }
    void printedContentsStayWhereABlankAndOneCharacterCan()
    {
        QFETCH(QString, kind);
        QFETCH(int, pair);
        const QFontMetrics fm(g().picBox(1).widget()->font());
        const QString text = QString::fromStdString(printedText(kind.toStdString(), pair));
        const Pixels ink = inkOf(h->drawPair(kind.toStdString(), pair));
        QVERIFY(!ink.empty());
        // The character stands after the blank, kerned to it as a font kerns
        // a pair (" A" starts further left than " 4").
        const int start = std::min(fm.horizontalAdvance(' '), fm.horizontalAdvance(text) - fm.horizontalAdvance(text.back()));
        const int left = start + std::min(0, fm.leftBearing(text.back())) - 2, right = fm.horizontalAdvance(text) + 2;
        for (const auto& [x, y] : ink) {
            QVERIFY2(x >= left && x <= right, qPrintable(QString("x %1 outside %2..%3").arg(x).arg(left).arg(right)));
            QVERIFY(y <= fm.height());
        }
    }

    void digitsOfTheOrderedBoardDiffer()
    {
        // Pair 1 prints 0 and pair 10 prints 9: all ten different, as drawn at start.
        std::vector<QImage> seen;
        for (int pair = 1; pair <= 10; ++pair) seen.push_back(h->drawPair("Digit", pair));
        for (size_t a = 0; a < seen.size(); ++a)
            for (size_t b = a + 1; b < seen.size(); ++b) QVERIFY(seen[a] != seen[b]);
    }

    void contentKindsCycle()
    {
        const std::vector<std::pair<std::string, std::string>> cycle = {
            {"Symbol", "Match Symbols"}, {"Shape", "Match Shapes"}, {"Lines", "Match Crossed Lines"}, {"Digit", "Match Digits"}};
        QImage previous = h->boxImage(1);
        for (const auto& [kind, caption] : cycle) {
            g().intBoard(1) = 7;                 // a shuffled board is put back in order
            g().NextContentKind();
            QCOMPARE(ContentKindName(g().strContentKind), kind);
            QCOMPARE(g().frameBoxArray.caption(), caption);
            for (int k = 1; k <= 20; ++k) QCOMPARE(int(g().intBoard(k)), k <= 10 ? k : k - 10);
            for (int k = 1; k <= 10; ++k) QCOMPARE(h->boxImage(k), h->boxImage(k + 10));
            QVERIFY(h->boxImage(1) != previous);
            previous = h->boxImage(1);
        }
    }

    // No kind other than the enum's can be held: the kind is an enum, and a
    // switch over it that misses one stops the build.

    void clearAllBoxesLeavesIntBoxAlone()
    {
        g().intBox = 7;
        g().ClearAllBoxes();
        QCOMPARE(g().intBox, 7);
        for (int k = 1; k <= 20; ++k) QVERIFY(inkOf(h->boxImage(k)).empty());
    }
};

QTEST_MAIN(DrawingTest)
#include "test_drawing.moc"
