// On a screen of pixel ratio 2 (run with QT_SCALE_FACTOR=2) the boxes, the
// faces and the icon are drawn at device resolution, not scaled up: every
// stroke pixel becomes a 2 x 2 block, text and faces gain detail.
#include "tests/support/face_reading.h"
#include "tests/support/harness.h"
#include "ui/picture_widget.h"

#include <QImageReader>
#include <QPainter>
#include <QTest>

namespace {

// The exact colour ink and inkBounds take as empty; a pixel that differs from it at all counts as
// ink.
const QRgb kBack = qRgb(192, 255, 192);

// FastTransformation copies the nearest pixel without blending, so each source pixel becomes an
// exact 2 x 2 block. The format is fixed as well because QImage's equality compares formats along
// with pixels.
QImage nearestTwice(const QImage& image)
{
    return image.scaled(image.width() * 2, image.height() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

int ink(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) != kBack;
    return n;
}

QRect inkBounds(const QImage& image)
{
    // Starts null, and uniting a null rectangle with a pixel gives just that pixel; an image
    // without ink returns it null.
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kBack) r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace

// One Harness serves all the tests, so what one draws stays for the next; a test that needs
// certain contents draws them first.
class HighDpiTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Harness> h;
    frmPairwickGame& g() { return *h->game; }
    ui::PictureWidget* box(int k) { return g().picBox(k).widget(); }

private slots:
    void initTestCase()
    {
        h = std::make_unique<Harness>();
        // A failure here makes Qt Test skip the other tests, whose sizes all assume a ratio of 2.
        QCOMPARE(h->window()->devicePixelRatioF(), 2.0);
    }
    void cleanupTestCase() { h.reset(); }

    void boxesHoldDevicePixels()
    {
        const QImage& canvas = box(1)->canvas();
        // 132 device pixels are 66 logical ones, two fewer than the widget's 68.
        QCOMPARE(canvas.size(), QSize(132, 132));
        QCOMPARE(canvas.devicePixelRatio(), 2.0);
        QCOMPARE(h->widget("picBox(1)")->size(), QSize(68, 68));   // the geometry stays in logical pixels
    }

    void strokesBecomeBlocks_data()
    {
        addKindPairRows(figureKinds(), allPairs);
    }
    void strokesBecomeBlocks()
    {
        QFETCH(QString, kind);
        QFETCH(int, pair);
        h->drawPair(kind.toStdString(), pair);
        const QImage once = box(1)->render(1), twice = box(1)->render(2);
        QCOMPARE(twice.size(), QSize(132, 132));
        QCOMPARE(devicePixels(twice), nearestTwice(once));
    }

    void textIsDrawnAtDeviceResolution_data()
    {
        addKindPairRows(printedKinds(), {1, 4, 9});
    }
    void textIsDrawnAtDeviceResolution()
    {
        QFETCH(QString, kind);
        QFETCH(int, pair);
        h->drawPair(kind.toStdString(), pair);
        const QImage once = box(1)->render(1), twice = devicePixels(box(1)->render(2));
        // Where the 1x text stands, within the font's own hinting...
        const QRect b1 = inkBounds(once), b2 = inkBounds(twice);
        // QRect's right edge is inclusive, hence the extra 1: ink in columns 10 to 20 should fill
        // 20 to 41 when doubled, and 41 - 2 * 20 - 1 is 0.
        QVERIFY2(std::abs(b2.left() - 2 * b1.left()) <= 3 && std::abs(b2.right() - 2 * b1.right() - 1) <= 3,
                 qPrintable(QString("%1,%2 vs %3,%4").arg(b1.left()).arg(b1.right()).arg(b2.left()).arg(b2.right())));
        QVERIFY(std::abs(b2.top() - 2 * b1.top()) <= 3 && std::abs(b2.bottom() - 2 * b1.bottom() - 1) <= 3);
        // One 1x pixel covers four device pixels, so 100 should become about 400. Boxes blank at
        // both scales would pass the bounds checks, but here 0 / 0 is NaN, which fails both
        // comparisons.
        const double ratio = double(ink(twice)) / (4.0 * ink(once));
        QVERIFY2(ratio > 0.7 && ratio < 1.3, qPrintable(QString::number(ratio)));
        // ...but drawn anew, not the 1x picture blown up.
        QVERIFY(twice != nearestTwice(once));
    }

    void facesUseTheirLargerImage()
    {
        auto* face = g().picExpression1.widget();
        QCOMPARE(face->canvas().size(), QSize(64, 64));
        g().ShowFace(g().strFaceLaugh);
        QImage expected(64, 64, QImage::Format_RGB32);
        expected.fill(QColor(255, 247, 206));
        {
            QImageReader reader(QString::fromStdString(Harness::builtProgramFolder()) + "/Laugh.ico");
            QImage large;
            // An .ico can hold several sizes; the last one 64 wide is kept, and an unreadable file
            // leaves large null.
            for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i) {
                const QImage image = reader.read();
                if (image.width() == 64) large = image;
            }
            QVERIFY(!large.isNull());
            // The inner scope ends the painter before expected is compared.
            QPainter p(&expected);
            p.drawImage(0, 0, large);
        }
        QCOMPARE(devicePixels(face->canvas()), expected);
        QCOMPARE(readFace(devicePixels(face->canvas())).face, std::string("Laugh"));
    }

    void theIconHasADevicePixelSize()
    {
        QVERIFY(h->window()->windowIcon().availableSizes().contains(QSize(64, 64)));
    }
};

QTEST_MAIN(HighDpiTest)
#include "test_hidpi.moc"
