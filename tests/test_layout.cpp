// The window as it opens: every control's place, size, caption, colours,
// font and visibility, the window's own settings, and the focus order.
#include "tests/support/harness.h"
#include "ui/frame_widget.h"
#include "ui/picture_widget.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// One row of the expected layout. The name and caption are borrowed pointers, so the text behind
// them must outlive the row.
struct Expect {
    const char* name;
    QRect geometry;          // pixels, relative to the control's frame or the window
    const char* caption;     // nullptr: the control has none
    QColor back;             // as painted, sampled where no text or border is
    // Counted from the control's own top left corner, because it indexes a grab of that control
    // alone. A frame's grab includes its children: {4, 303} in frameBoxArray lies left of the
    // boxes, which start at x 8, and below the last one, which ends at y 299.
    QPoint backAt;
    QColor fore;             // invalid: not checked (no text of its own)
    int fontPixels;          // 0: not checked
    bool bold;
};

const QColor kWindow(255, 224, 192), kPurple(86, 0, 164), kStrip(255, 247, 206), kValue(238, 255, 187),
    kValueText(0, 36, 162), kBox(192, 255, 192), kBlack(0, 0, 0);

std::vector<Expect> layoutTable()
{
    std::vector<Expect> rows = {
        {"frameBoxArray", {8, 8, 373, 307}, "Match Digits", QColor(255, 255, 192), {4, 303}, kPurple, 13, true},
        {"picExpression1", {8, 320, 32, 32}, nullptr, kStrip, {0, 0}, {}, 0, false},
        {"lblCheerleader", {48, 320, 289, 32}, "Pairwick Game", kStrip, {2, 30}, QColor(0, 0, 255), 24, true},
        {"picExpression2", {344, 320, 32, 32}, nullptr, kStrip, {0, 0}, {}, 0, false},
        {"frameGameStats", {8, 355, 161, 118}, "", kWindow, {4, 114}, {}, 0, false},
        {"lblMatches", {8, 16, 105, 25}, "Matches:", kWindow, {1, 1}, kPurple, 24, true},
        {"lblNumMatches", {122, 16, 30, 28}, "0", kValue, {28, 26}, kValueText, 24, true},
        {"lblTries", {34, 48, 65, 25}, "Tries:", kWindow, {1, 1}, kPurple, 24, true},
        {"lblNumTries", {109, 48, 43, 28}, "0", kValue, {41, 26}, kValueText, 24, true},
        {"lblTime", {15, 80, 65, 25}, "Time:", kWindow, {1, 1}, kPurple, 24, true},
        {"lblGameTime", {89, 80, 63, 28}, "0:00", kValue, {61, 26}, kValueText, 24, true},
        {"cmdStart", {176, 360, 201, 33}, "&Start New Game", QColor(208, 208, 255), {6, 16}, kBlack, 16, true},
        {"cmdChange", {176, 400, 201, 33}, "&Change Contents", QColor(252, 185, 255), {6, 16}, kBlack, 16, true},
        {"cmdHelp", {176, 440, 105, 33}, "&Help", QColor(163, 228, 198), {6, 16}, kBlack, 16, true},
        {"cmdExit", {288, 440, 89, 33}, "E&xit", QColor(215, 221, 138), {6, 16}, kBlack, 16, true},
    };
    // The rows keep c_str() pointers into these strings, so the list must outlive the call. Each
    // call refills it, so names from an earlier result must not be read after a new call.
    static std::vector<std::string> boxNames;
    boxNames.clear();
    // All names go in before any pointer is taken, since a growing vector moves its strings and
    // would leave earlier pointers dangling.
    for (int k = 1; k <= 20; ++k) boxNames.push_back("picBox(" + std::to_string(k) + ")");
    for (int k = 1; k <= 20; ++k) {
        // Boxes count from 1, five to a row: k = 7 gives row 1, column 1, so x = 80 and y = 88. A
        // step of 72 with a side of 68 leaves 4 pixels between boxes.
        const int row = (k - 1) / 5, column = (k - 1) % 5;
        rows.push_back({boxNames[size_t(k - 1)].c_str(), {8 + 72 * column, 16 + 72 * row, 68, 68}, nullptr, kBox, {65, 65},
                        QColor(0, 0, 128), 48, false});
    }
    return rows;
}

// Button text keeps its ampersand, so the table spells captions as "E&xit". A widget of no listed
// kind gives an empty string.
QString captionOf(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QPushButton*>(w)) return button->text();
    if (auto* frame = dynamic_cast<ui::FrameWidget*>(w)) return frame->caption;
    return {};
}

// Buttons draw text in the ButtonText role and labels in WindowText, while frames and picture
// boxes carry their own colour field.
QColor foreOf(QWidget* w)
{
    if (qobject_cast<QPushButton*>(w)) return w->palette().color(QPalette::ButtonText);
    if (auto* frame = dynamic_cast<ui::FrameWidget*>(w)) return frame->fore;
    if (auto* box = dynamic_cast<ui::PictureWidget*>(w)) return box->fore;
    return w->palette().color(QPalette::WindowText);
}

} // namespace

// The slots run in the order declared and share one Harness, so a change one test makes to a
// control is still there for the next.
class LayoutTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Harness> h;

private slots:
    void initTestCase() { h = std::make_unique<Harness>(); }
    void cleanupTestCase() { h.reset(); }

    void theWindow()
    {
        QWidget* w = h->window();
        QCOMPARE(w->windowTitle(), QString("Pairwick Game"));
        QCOMPARE(w->geometry(), QRect(48, 52, 387, 481));
        // Equal minimum and maximum sizes keep the window from being resized.
        QCOMPARE(w->minimumSize(), QSize(387, 481));
        QCOMPARE(w->maximumSize(), QSize(387, 481));
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
        // The controls start at x 8 and y 8, so this pixel shows the window's own colour.
        QCOMPARE(QColor(h->grabWindow().pixel(2, 2)), kWindow);
        const auto sizes = w->windowIcon().availableSizes();
        QVERIFY(sizes.contains(QSize(16, 16)));
        QVERIFY(sizes.contains(QSize(32, 32)));
    }

    // Passes only an index, which spares registering Expect with Qt's meta-type system.
    // everyControl() builds the table again, so its order must be the same on each call. Index 15
    // is picBox(1).
    void everyControl_data()
    {
        QTest::addColumn<int>("row");
        const auto rows = layoutTable();
        for (int i = 0; i < int(rows.size()); ++i) QTest::newRow(rows[size_t(i)].name) << i;
    }
    void everyControl()
    {
        QFETCH(int, row);
        const Expect e = layoutTable()[size_t(row)];
        QWidget* w = h->widget(e.name);
        QVERIFY2(w, e.name);
        QCOMPARE(w->geometry(), e.geometry);
        QVERIFY(w->isVisible());
        if (e.caption) QCOMPARE(captionOf(w), QString(e.caption));
        const QImage painted = w->grab().toImage();
        QCOMPARE(QColor(painted.pixel(e.backAt)), e.back);
        if (e.fore.isValid()) QCOMPARE(foreOf(w), e.fore);
        if (e.fontPixels) {
            // These three check the font asked for; QFontInfo below tells which one the system
            // really supplied. pixelSize() is -1 for a font set in points, so sizes must be set in
            // pixels.
            QCOMPARE(w->font().family(), QString("Arial"));
            QCOMPARE(w->font().pixelSize(), e.fontPixels);
            QCOMPARE(w->font().bold(), e.bold);
            // fonts-liberation stands in for Arial, with the same metrics.
            QVERIFY2(QStringList({"Arial", "Liberation Sans"}).contains(QFontInfo(w->font()).family()),
                     qPrintable(QFontInfo(w->font()).family()));
        }
    }

    void controlsDoNotOverlap()
    {
        const auto rows = layoutTable();
        for (size_t i = 0; i < rows.size(); ++i)
            for (size_t j = i + 1; j < rows.size(); ++j) {
                QWidget *a = h->widget(rows[i].name), *b = h->widget(rows[j].name);
                // Geometry is relative to the parent, so only siblings can be compared. A frame
                // and its own children would otherwise count as overlapping.
                if (a->parentWidget() != b->parentWidget()) continue;
                QVERIFY2(!a->geometry().intersects(b->geometry()), qPrintable(QString("%1 / %2").arg(rows[i].name, rows[j].name)));
            }
    }

    // "1000" tries in a label laid out for fewer digits: drawn smaller, whole.
    void aThousandTriesShowWhole()
    {
        frmPairwickGame& g = *h->game;
        g.lblNumTries.setCaption("1000");
        const QImage shown = h->grab("lblNumTries");
        // The columns with ink, run by run: one run a digit. The label's back
        // is (238, 255, 187), its text (0, 36, 162).
        int runs = 0, right = -1;
        bool inRun = false;
        for (int x = 0; x < shown.width(); ++x) {
            bool ink = false;
            // Red runs from 238 in the back to 0 in the text, so 120 is about half way. Paler edge
            // pixels are left out, as they could join two digits into one run.
            for (int y = 0; y < shown.height(); ++y) ink = ink || qRed(shown.pixel(x, y)) < 120;   // text, not its fringe
            if (ink && !inRun) ++runs;
            if (ink) right = x;
            inRun = ink;
        }
        // A label with no ink leaves right at -1 and passes here; the run count below then fails
        // it.
        QVERIFY2(right < shown.width() - 1, "the last digit runs into the label's edge: cut off");
        QCOMPARE(runs, 4);
        const QFont shrunk = h->widget("lblNumTries")->font();
        // Puts back the opening caption, and shows that the smaller font does not stick once the
        // text fits. lblNumMatches, untouched here, serves as the reference.
        g.lblNumTries.setCaption("0");
        QVERIFY(h->widget("lblNumTries")->font() != shrunk);
        QCOMPARE(h->widget("lblNumTries")->font(), h->widget("lblNumMatches")->font());   // its own font again
    }

    void focusStartsOnStartAndTabFollowsTheOrder()
    {
        // There is no focus widget to ask for until the window is active.
        QVERIFY(QTest::qWaitForWindowActive(h->window()));
        QCOMPARE(QApplication::focusWidget(), h->widget("cmdStart"));
        QStringList expected = {"cmdChange", "cmdHelp", "cmdExit"};
        for (int k = 1; k <= 20; ++k) expected << QString("picBox(%1)").arg(k);
        // cmdStart comes last because focus begins there: 26 presses visit the other 25 stops and
        // wrap round, which shows the chain is closed.
        expected << "picExpression1" << "picExpression2" << "cmdStart";
        QStringList seen;
        for (int i = 0; i < expected.size(); ++i) {
            // The key goes to whichever widget has focus now, so each press continues from where
            // the last one landed.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(seen, expected);
    }
};

QTEST_MAIN(LayoutTest)
#include "test_layout.moc"
