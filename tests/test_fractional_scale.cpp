// At a fractional scale (run with QT_SCALE_FACTOR of 1.25, 1.5 and 1.75)
// every box's border is as wide on each of its four sides, and what a box
// shows is drawn whole inside it.
#include "tests/support/harness.h"
#include "ui/widgets.h"

#include <QTest>

namespace {

// How many black pixels in a row from (x, y), stepping by (dx, dy).
int blackRun(const QImage& image, int x, int y, int dx, int dy)
{
    int n = 0;
    for (; image.rect().contains(x, y) && image.pixel(x, y) == qRgb(0, 0, 0); x += dx, y += dy) ++n;
    return n;
}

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
        QVERIFY2(ratio != std::floor(ratio), "run with a fractional QT_SCALE_FACTOR");
    }
    void cleanup() { h.reset(); }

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
