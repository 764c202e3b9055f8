// The ten pictures of every content kind against references written here
// from the rules' tables of what each pair shows: the texts printed for the
// digits and the symbols, the corners of each shape and the lines of each
// crossed-lines figure. The kinds are the game's, each checked as its rows
// say it is shown (printed or drawn), and a kind with no reference here
// fails; but nothing here reads what a pair shows from the game's tables or
// draws with the game's code. The ten pictures of each kind all differ.
#include "tests/support/harness.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

const QRgb kBack = qRgb(192, 255, 192), kInk = qRgb(0, 0, 128);

// Grid values -4 to 4 as the box's pixel columns and rows (user y runs
// from 0 at the top down to -66, so grid y 4 is pixel row 7).
constexpr int kColumn[9] = {7, 13, 20, 26, 33, 40, 46, 53, 59};
constexpr int kRow[9] = {59, 53, 46, 40, 33, 26, 20, 13, 7};

struct Grid {
    int x, y;
};
struct Stroke {
    QPointF from, to;
};

QPointF pixelOf(Grid g) { return QPointF(kColumn[g.x + 4], kRow[g.y + 4]); }

// The shapes, corner after corner, each closed back to its first corner.
const std::vector<std::vector<Grid>> kShapeCorners = {
    {{3, 3}, {3, -3}, {-3, -3}, {-3, 3}},                        // square
    {{2, 4}, {2, -4}, {-2, -4}, {-2, 4}},                        // upright rectangle, twice as high as wide
    {{0, 4}, {4, 0}, {0, -4}, {-4, 0}},                          // diamond
    {{0, 4}, {2, 0}, {0, -4}, {-2, 0}},                          // narrow upright rhombus
    {{4, 1}, {2, -2}, {-4, -2}, {-2, 1}},                        // parallelogram leaning right
    {{2, 3}, {4, -3}, {-4, -3}, {-2, 3}},                        // trapezoid, short side on top
    {{0, 4}, {4, 2}, {0, -4}, {-4, 2}},                          // kite pointing down
    {{0, 4}, {4, -3}, {-4, -3}},                                 // triangle, apex up
    {{4, -3}, {-3, -3}, {-3, 4}},                                // right triangle, right angle lower left
    {{2, 3}, {4, 0}, {2, -3}, {-2, -3}, {-4, 0}, {-2, 3}},       // hexagon, flat top and bottom
};

// The crossed lines: each line through the centre, by one of its ends.
const std::vector<Grid> kSmallPlus = {{0, 2}, {2, 0}}, kSmallCross = {{2, 2}, {2, -2}};
const std::vector<Grid> kLargePlus = {{0, 4}, {4, 0}}, kLargeCross = {{4, 4}, {4, -4}};
const std::vector<Grid> kLongVertical = {{0, 4}}, kLongHorizontal = {{4, 0}};
const std::vector<std::vector<std::vector<Grid>>> kCrossedLines = {
    {kSmallPlus},
    {kSmallCross},
    {kSmallPlus, kSmallCross},        // small eight-armed star
    {kLargePlus},
    {kLargeCross},
    {kLargePlus, kLargeCross},        // large eight-armed star
    {kSmallPlus, kLargeCross},
    {kLargePlus, kSmallCross},
    {kLongVertical, kSmallCross},
    {kLongHorizontal, kSmallCross},
};

// The lines of a figure from corner to corner, or from end to end; none
// for a kind with no reference here.
std::vector<Stroke> referenceLines(const QString& kind, int pair)
{
    std::vector<Stroke> lines;
    if (kind == "Shape") {
        const auto& corners = kShapeCorners[pair - 1];
        for (size_t c = 0; c < corners.size(); ++c)
            lines.push_back({pixelOf(corners[c]), pixelOf(corners[(c + 1) % corners.size()])});
    } else if (kind == "Lines") {
        for (const auto& group : kCrossedLines[pair - 1])
            for (Grid end : group) lines.push_back({pixelOf(end), pixelOf({-end.x, -end.y})});
    }
    return lines;
}

// Each line is drawn as a band two pixels wide: the line itself, one pixel
// lower, one lower and one to the left, and one to the left.
std::vector<Stroke> referenceBand(const std::vector<Stroke>& lines)
{
    std::vector<Stroke> band;
    for (const Stroke& l : lines)
        for (QPointF offset : {QPointF(0, 0), QPointF(0, 1), QPointF(-1, 1), QPointF(-1, 0)})
            band.push_back({l.from + offset, l.to + offset});
    return band;
}

double distance(QPointF p, const Stroke& s)
{
    const QPointF d = s.to - s.from;
    const double length2 = QPointF::dotProduct(d, d);
    const double t = length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - s.from, d) / length2, 0.0, 1.0);
    const QPointF off = p - (s.from + t * d);
    return std::hypot(off.x(), off.y());
}

double distance(QPointF p, const std::vector<Stroke>& band)
{
    double nearest = 1e9;
    for (const Stroke& s : band) nearest = std::min(nearest, distance(p, s));
    return nearest;
}

std::vector<QPoint> inkOf(const QImage& image)
{
    std::vector<QPoint> ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kBack) ink.push_back({x, y});
    return ink;
}

// What the rules print for each pair of each printed kind: a blank, then
// the digit or the symbol.
const std::map<QString, QStringList> kPrintedTexts = {
    {"Digit", {" 0", " 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9"}},
    {"Symbol", {" ~", " !", " @", " #", " $", " %", " &", " *", " +", " \\"}},
};

// The text printed from the top-left corner of a blank box: Arial 36 pt,
// regular, 48 pixels at 96 dots an inch, in the boxes' navy.
QImage printed(const QString& text)
{
    QImage image(66, 66, QImage::Format_RGB32);
    image.fill(kBack);
    QFont font("Arial");
    font.setPixelSize(48);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(QColor(kInk));
    p.drawText(0, QFontMetrics(font).ascent(), text);
    return image;
}

// How far the toolkit's one-pixel lines may stray from the exact band: at
// most 0.93 pixels either way at 1:1 here, while a corner one grid unit off
// moves its sides by six pixels or more.
constexpr double kInkOffTheBand = 1.5, kBandWithoutInk = 1.25;

// Where a drawing and a reference differ, to read in a failure.
QString firstDifference(const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return QString("first difference at %1,%2").arg(x).arg(y);
    return "no difference";
}

} // namespace

class ContentsReferenceTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Harness> h;

private slots:
    void init() { h = std::make_unique<Harness>(); }
    void cleanup() { h.reset(); }

    void printedContentsAreTheRulesTexts_data() { addKindPairRows(printedKinds(), allPairs); }
    void printedContentsAreTheRulesTexts()
    {
        QFETCH(QString, kind);
        QFETCH(int, pair);
        const auto reference = kPrintedTexts.find(kind);
        if (reference == kPrintedTexts.end()) QFAIL(qPrintable("no texts of the kind " + kind + " in kPrintedTexts"));
        const QString text = reference->second[pair - 1];
        const QImage drawn = devicePixels(h->drawPair(kind.toStdString(), pair));
        const QImage expected = printed(text);
        QVERIFY(!inkOf(expected).empty());
        QVERIFY2(drawn == expected, qPrintable(QString("not \"%1\": %2").arg(text, firstDifference(drawn, expected))));
    }

    // Every pixel of ink lies on the band of a reference line, and every
    // point along the band has ink next to it.
    void figuresFollowTheirReferenceLines_data() { addKindPairRows(figureKinds(), allPairs); }
    void figuresFollowTheirReferenceLines()
    {
        QFETCH(QString, kind);
        QFETCH(int, pair);
        const QImage drawn = devicePixels(h->drawPair(kind.toStdString(), pair));
        const std::vector<QPoint> ink = inkOf(drawn);
        const std::vector<Stroke> band = referenceBand(referenceLines(kind, pair));
        QVERIFY2(!band.empty(), qPrintable("no figures of the kind " + kind + " in referenceLines"));
        QVERIFY(!ink.empty());
        for (QPoint p : ink) {
            QVERIFY2(drawn.pixel(p) == kInk, qPrintable(QString("%1,%2 is not navy").arg(p.x()).arg(p.y())));
            QVERIFY2(distance(p, band) <= kInkOffTheBand,
                     qPrintable(QString("ink at %1,%2 lies %3 px off the figure").arg(p.x()).arg(p.y()).arg(distance(p, band))));
        }
        for (const Stroke& s : band) {
            const int steps = int(std::ceil(std::hypot(s.to.x() - s.from.x(), s.to.y() - s.from.y()) * 4));
            for (int i = 0; i <= steps; ++i) {
                const QPointF along = s.from + (s.to - s.from) * (double(i) / steps);
                double nearest = 1e9;
                for (QPoint p : ink) nearest = std::min(nearest, std::hypot(p.x() - along.x(), p.y() - along.y()));
                QVERIFY2(nearest <= kBandWithoutInk, qPrintable(QString("no ink within %1 px of %2,%3")
                                                                     .arg(kBandWithoutInk).arg(along.x()).arg(along.y())));
            }
        }
    }

    // The ink spans exactly from one pixel left of the leftmost corner or
    // end to the rightmost, and from the topmost to one pixel below the lowest.
    void figuresSpanTheirCorners_data() { addKindPairRows(figureKinds(), allPairs); }
    void figuresSpanTheirCorners()
    {
        QFETCH(QString, kind);
        QFETCH(int, pair);
        QVERIFY2(!referenceLines(kind, pair).empty(), qPrintable("no figures of the kind " + kind + " in referenceLines"));
        int left = 66, top = 66, right = 0, bottom = 0;
        for (const Stroke& l : referenceLines(kind, pair))
            for (QPointF p : {l.from, l.to}) {
                left = std::min(left, int(p.x()));
                right = std::max(right, int(p.x()));
                top = std::min(top, int(p.y()));
                bottom = std::max(bottom, int(p.y()));
            }
        const QRect expected(QPoint(left - 1, top), QPoint(right, bottom + 1));
        QRect spanned;
        for (QPoint p : inkOf(devicePixels(h->drawPair(kind.toStdString(), pair)))) spanned |= QRect(p, QSize(1, 1));
        QCOMPARE(spanned, expected);
    }

    void theTenPicturesOfEachKindDiffer_data()
    {
        QTest::addColumn<QString>("kind");
        for (const std::string& kind : contentKinds()) QTest::newRow(kind.c_str()) << QString::fromStdString(kind);
    }
    void theTenPicturesOfEachKindDiffer()
    {
        QFETCH(QString, kind);
        std::vector<QImage> seen;
        for (int pair = 1; pair <= 10; ++pair) seen.push_back(devicePixels(h->drawPair(kind.toStdString(), pair)));
        for (size_t a = 0; a < seen.size(); ++a)
            for (size_t b = a + 1; b < seen.size(); ++b)
                QVERIFY2(seen[a] != seen[b], qPrintable(QString("pairs %1 and %2 look alike").arg(a + 1).arg(b + 1)));
    }

};

QTEST_MAIN(ContentsReferenceTest)
#include "test_contents_reference.moc"
