// The four faces look as they are described, in every image of their files
// and in the face boxes, and the face the boxes show before any file is read
// is the smiling one.
#include "tests/support/face_reading.h"
#include "tests/support/harness.h"
#include "ui/picture_widget.h"

#include <QImageReader>
#include <QTest>

class FacesTest : public QObject {
    Q_OBJECT

private slots:
    void everyImageOfAFaceFileShowsItsFace_data()
    {
        QTest::addColumn<QString>("face");
        for (const char* face : {"Laugh", "Smile", "Flatmouth", "Frown"}) QTest::newRow(face) << face;
    }
    void everyImageOfAFaceFileShowsItsFace()
    {
        QFETCH(QString, face);
        QImageReader reader(QString::fromStdString(Harness::builtProgramFolder()) + "/" + face + ".ico");
        QList<int> sizes;
        for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i) {
            const QImage image = reader.read();
            const FaceReading seen = readFace(image, Qt::transparent);
            QVERIFY2(seen.face == face.toStdString(),
                     qPrintable(QString("%1 x %1 shows %2 (%3)").arg(image.width()).arg(QString::fromStdString(seen.face), QString::fromStdString(seen.why))));
            sizes << image.width();
        }
        // Its own size, the small one, and the one for screens of pixel ratio 2.
        QCOMPARE(sizes, QList<int>({32, 16, 64}));
    }

    void theFaceBoxesShowTheFaceOfEachFile()
    {
        Harness h;
        frmPairwickGame& g = *h.game;
        QCOMPARE(h.faces(), std::string("Smile"));   // the built-in face, before any file is read
        const std::vector<std::pair<const std::string*, std::string>> shown = {
            {&g.strFaceLaugh, "Laugh"}, {&g.strFaceSmile, "Smile"}, {&g.strFaceFlatmouth, "Flatmouth"}, {&g.strFaceFrown, "Frown"}};
        for (const auto& [file, face] : shown) {
            g.ShowFace(*file);
            QCOMPARE(h.faces(), face);
        }
    }

    // The reading itself: a face drawn wrong is no face at all.
    void aFaceDrawnWrongIsNoFace_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("no outline") << "no outline";
        QTest::newRow("one eye") << "one eye";
        QTest::newRow("no mouth") << "no mouth";
        QTest::newRow("laugh without its tongue") << "no tongue";
        QTest::newRow("blue disc") << "blue";
    }
    void aFaceDrawnWrongIsNoFace()
    {
        QFETCH(QString, damage);
        const QString from = damage == "no tongue" ? "Laugh" : "Smile";
        QImage face = QImageReader(QString::fromStdString(Harness::builtProgramFolder()) + "/" + from + ".ico").read()
                          .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(readFace(face, Qt::transparent).face, from.toStdString());
        const QRgb yellow = face.pixel(16, 16), black = qRgb(0, 0, 0);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb p = face.pixel(x, y);
                if (qAlpha(p) < 128) continue;
                if (damage == "no outline" && p == black && std::hypot(x - 15.5, y - 15.5) > 13) face.setPixel(x, y, yellow);
                if (damage == "one eye" && p == black && y < 16 && x < 14 && std::hypot(x - 15.5, y - 15.5) < 12) face.setPixel(x, y, yellow);
                if (damage == "no mouth" && p == black && y > 17 && std::hypot(x - 15.5, y - 15.5) < 12) face.setPixel(x, y, yellow);
                if (damage == "no tongue" && qRed(p) > 160 && qGreen(p) < 64) face.setPixel(x, y, black);
                if (damage == "blue" && p == yellow) face.setPixel(x, y, qRgb(0, 0, 255));
            }
        QCOMPARE(readFace(face, Qt::transparent).face, std::string("?"));
    }
};

QTEST_MAIN(FacesTest)
#include "test_faces.moc"
