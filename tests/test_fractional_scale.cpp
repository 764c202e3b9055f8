// At a scale above 1 (run with QT_SCALE_FACTOR of 1.25, 1.5, 1.75 and 2)
// every box's border is as wide on each of its four sides, and what a box
// shows is drawn whole inside it; a keyboard player's focus frame, on a box
// and on either face, is two pixels at 1:1 scaled and rounded, on every
// side.
#include "tests/support/harness.h"
#include "ui/picture_widget.h"

#include <QApplication>
#include <QTest>

#include <cmath>

namespace {

// How many black pixels in a row from (x, y), stepping by (dx, dy).
int run(const QImage& image, int x, int y, int dx, int dy, QRgb colour)
{
    int n = 0;
    for (; image.rect().contains(x, y) && image.pixel(x, y) == colour; x += dx, y += dy) ++n;
    return n;
}
int blackRun(const QImage& image, int x, int y, int dx, int dy) { return run(image, x, y, dx, dy, qRgb(0, 0, 0)); }

} // namespace

class FractionalScaleTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Harness> h;
    frmPairwickGame& g() { return *h->game; }

private slots:
    void init()
    {
        h = std::make_unique<Harness>();
        h->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(h->window()));
        const qreal ratio = h->window()->devicePixelRatioF();
        QVERIFY2(ratio > 1, "run with a QT_SCALE_FACTOR above 1");
    }
    void cleanup() { h.reset(); }

    // The keys as a player presses them: Alt+S starts a game with the focus
    // on the right face, Shift+Tab goes to the left one, an arrow to the board.
    void theFocusFrameIsAsWideOnEverySide_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("the right face") << "picExpression2" << 0 << 0;
        QTest::newRow("the left face") << "picExpression1" << int(Qt::Key_Backtab) << int(Qt::ShiftModifier);
        QTest::newRow("a box") << "picBox(1)" << int(Qt::Key_Right) << 0;
    }
    void theFocusFrameIsAsWideOnEverySide()
    {
        QFETCH(QString, control);
        QFETCH(int, qtKey);
        QFETCH(int, modifiers);
        QTest::keyClick(h->window(), Qt::Key_S, Qt::AltModifier);
        if (qtKey) QTest::keyClick(QApplication::focusWidget(), Qt::Key(qtKey), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(QString::fromStdString(h->focused()), control);
        const qreal ratio = h->window()->devicePixelRatioF();
        const QImage window = devicePixels(h->window()->grab().toImage());
        QWidget* w = h->widget(qPrintable(control));
        const QPoint at = w->mapTo(h->window(), QPoint(0, 0));
        const QRect r(QPointF(at * ratio).toPoint(), (QSizeF(w->size()) * ratio).toSize());
        const int border = blackRun(window, r.center().x(), r.top(), 0, 1);
        const QRect inner = r.adjusted(border, border, -border, -border);
        const QRgb frame = qRgb(128, 0, 128);
        const int wide = static_cast<int>(std::lround(2 * ratio));
        const int middleX = inner.center().x(), middleY = inner.center().y();
        QCOMPARE(run(window, middleX, inner.top(), 0, 1, frame), wide);
        QCOMPARE(run(window, middleX, inner.bottom(), 0, -1, frame), wide);
        QCOMPARE(run(window, inner.left(), middleY, 1, 0, frame), wide);
        QCOMPARE(run(window, inner.right(), middleY, -1, 0, frame), wide);
    }

    void everyBoxHasOneBorderWidthOnAllSides_data()
    {
        QTest::addColumn<int>("box");
        for (int k : {1, 5, 8, 16, 20}) QTest::addRow("box %d", k) << k;
    }
    void everyBoxHasOneBorderWidthOnAllSides()
    {
        QFETCH(int, box);
        const qreal ratio = h->window()->devicePixelRatioF();
        const QImage window = devicePixels(h->window()->grab().toImage());
        QWidget* w = g().picBox(box).widget();
        const QPoint at = w->mapTo(h->window(), QPoint(0, 0));
        const QRect r(QPointF(at * ratio).toPoint(), (QSizeF(w->size()) * ratio).toSize());
        const int middleX = r.center().x(), middleY = r.center().y();
        const int top = blackRun(window, middleX, r.top(), 0, 1);
        const int bottom = blackRun(window, middleX, r.bottom(), 0, -1);
        const int left = blackRun(window, r.left(), middleY, 1, 0);
        const int right = blackRun(window, r.right(), middleY, -1, 0);
        QVERIFY2(top >= 1, "no border at the top");
        QCOMPARE(bottom, top);
        QCOMPARE(left, top);
        QCOMPARE(right, top);
        // What the box shows stands whole inside the border, pixel for pixel.
        const QImage canvas = devicePixels(static_cast<ui::PictureWidget*>(w)->canvas());
        QVERIFY(samePixels(window.copy(QRect(r.topLeft() + QPoint(top, top), canvas.size())), canvas));
    }
};

QTEST_MAIN(FractionalScaleTest)
#include "test_fractional_scale.moc"
