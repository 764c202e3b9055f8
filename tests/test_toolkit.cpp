// The toolkit layer's promises: timers on the hand-advanced clock, picture
// boxes that keep their drawing, user scales, printing, access keys, and
// the run-time's rounding, text and file operations.
#include "tests/support/harness.h"
#include "ui/controls.h"
#include "base/files.h"
#include "base/text.h"
#include "ui/dialogs.h"
#include "ui/bounded_cache.h"
#include "ui/caption_label.h"
#include "ui/picture_widget.h"
#include "ui/window_widget.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QPlainTextEdit>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <tuple>
#include <unistd.h>

namespace {

// A box as the game sets one up: 0..66 across, 0..-66 down, one unit a pixel.
void gameBox(ui::PictureBox& box, core::Color back, core::Color fore)
{
    box.setGeometry({0, 0, 1020, 1020});
    box.setBorder(true);
    box.setBackColor(back);
    box.setForeColor(fore);
    box.setFont({"Arial", 36, false});
    box.setScale(0, 0, 66, -66);
}

} // namespace

// A style as some desktops have it: icons on the buttons of dialogs.
class IconsOnButtons : public QProxyStyle {
public:
    IconsOnButtons() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* ret) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }
};

class ToolkitTest : public QObject {
    Q_OBJECT

    struct Log {
        std::vector<std::pair<std::int64_t, std::string>> fired;
    };

private slots:
    void enablingRunningTimerKeepsItsInterval()
    {
        core::ManualClock clock;
        core::Timer t(clock, "t", 500);
        int ticks = 0;
        t.onTimer = [&] { ++ticks; };
        t.setEnabled(true);
        clock.advance(300);
        t.setEnabled(true);                 // no restart
        clock.advance(200);
        QCOMPARE(ticks, 1);
        clock.advance(499);
        QCOMPARE(ticks, 1);
        clock.advance(1);
        QCOMPARE(ticks, 2);
    }

    void enablingStoppedTimerStartsFullInterval()
    {
        core::ManualClock clock;
        core::Timer t(clock, "t", 1000);
        int ticks = 0;
        t.onTimer = [&] { ++ticks; };
        t.setEnabled(true);
        clock.advance(700);
        t.setEnabled(false);
        clock.advance(5000);
        QCOMPARE(ticks, 0);                 // a disabled timer never fires
        t.setEnabled(true);
        QCOMPARE(clock.dueIn(t), 1000);
        clock.advance(999);
        QCOMPARE(ticks, 0);
        clock.advance(1);
        QCOMPARE(ticks, 1);
        QVERIFY(t.enabled());
    }

    void dueTimersFireInTimeOrderEachToItsEnd()
    {
        core::ManualClock clock;
        core::Timer a(clock, "a", 300), b(clock, "b", 200), c(clock, "c", 100);
        Log log;
        bool inHandler = false;
        auto record = [&](core::Timer& t) {
            return [&] {
                QVERIFY(!inHandler);
                inHandler = true;
                log.fired.emplace_back(clock.now(), t.name());
                inHandler = false;
            };
        };
        a.onTimer = record(a);
        b.onTimer = [&] {
            record(b)();
            b.setEnabled(false);
            c.setEnabled(true);              // one-shot that starts another
        };
        c.onTimer = [&] {
            record(c)();
            c.setEnabled(false);
        };
        a.setEnabled(true);
        b.setEnabled(true);
        clock.advance(650);
        const std::vector<std::pair<std::int64_t, std::string>> expected = {
            {200, "b"}, {300, "a"}, {300, "c"}, {600, "a"}};
        QCOMPARE(log.fired, expected);
        QCOMPARE(clock.now(), 650);
    }

    void timerDisabledByAnotherHandlerAtTheSameInstantDoesNotFire()
    {
        core::ManualClock clock;
        core::Timer first(clock, "first", 500), second(clock, "second", 500);
        int secondTicks = 0;
        first.onTimer = [&] { second.setEnabled(false); };
        second.onTimer = [&] { ++secondTicks; };
        first.setEnabled(true);
        second.setEnabled(true);
        clock.advance(500);
        QCOMPARE(secondTicks, 0);
    }

    // A held timer (a message box is open) waits, then goes on with the time
    // it had left, and holds again as often as it is held.
    void aHeldTimerGoesOnWithTheTimeItHadLeft()
    {
        core::ManualClock clock;
        core::Timer t(clock, "t", 500);
        int ticks = 0;
        t.onTimer = [&] { ++ticks; };
        t.setEnabled(true);
        clock.advance(300);
        t.hold();
        clock.advance(10000);
        QCOMPARE(ticks, 0);
        t.resume();
        QVERIFY(t.enabled());
        QCOMPARE(clock.dueIn(t), 200);
        clock.advance(200);
        QCOMPARE(ticks, 1);
        QCOMPARE(clock.dueIn(t), 500);        // then its own interval again
        clock.advance(100);
        t.hold();
        clock.advance(10000);
        QCOMPARE(ticks, 1);
        t.resume();
        QCOMPARE(clock.dueIn(t), 400);
        clock.advance(400);
        QCOMPARE(ticks, 2);
    }

    // What the game says of a timer while it is held is what holds once
    // the hold ends: switched off, it stays off; a stopped one stays stopped.
    void aTimerSwitchedOffWhileHeldStaysOff()
    {
        core::ManualClock clock;
        core::Timer t(clock, "t", 500), stopped(clock, "stopped", 500);
        int ticks = 0;
        t.onTimer = [&] { ++ticks; };
        stopped.onTimer = [&] { ++ticks; };
        t.setEnabled(true);
        clock.advance(300);
        t.hold();
        stopped.hold();
        t.setEnabled(false);
        t.resume();
        stopped.resume();
        QVERIFY(!t.enabled());
        QVERIFY(!stopped.enabled());
        clock.advance(10000);
        QCOMPARE(ticks, 0);
        // Switched on again later, it runs a full interval, and holds again.
        t.setEnabled(true);
        clock.advance(100);
        t.hold();
        clock.advance(10000);
        QCOMPARE(ticks, 0);
        t.resume();
        QCOMPARE(clock.dueIn(t), 400);
    }

    // A box opened while another is open holds what is held already: only
    // the last box to close lets the timers go on.
    void aHoldWithinAHoldEndsWithTheOuterOne()
    {
        core::ManualClock clock;
        core::Timer t(clock, "t", 500);
        int ticks = 0;
        t.onTimer = [&] { ++ticks; };
        t.setEnabled(true);
        clock.advance(300);
        t.hold();
        t.hold();
        t.resume();
        QVERIFY(!t.enabled());
        clock.advance(10000);
        QCOMPARE(ticks, 0);
        t.resume();
        QVERIFY(t.enabled());
        QCOMPARE(clock.dueIn(t), 200);
    }

    void roundingHalvesToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("0.5") << 0.5 << 0;
        QTest::newRow("1.5") << 1.5 << 2;
        QTest::newRow("2.5") << 2.5 << 2;
        QTest::newRow("-0.5") << -0.5 << 0;
        QTest::newRow("-1.5") << -1.5 << -2;
        QTest::newRow("-2.5") << -2.5 << -2;
        QTest::newRow("2.4") << 2.4 << 2;
        QTest::newRow("-26.4") << -26.4 << -26;
        QTest::newRow("59.4") << 59.4 << 59;
        QTest::newRow("-59.4") << -59.4 << -59;
        QTest::newRow("31.67") << 475.0 / 15 << 32;
    }
    void roundingHalvesToEven()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(int(base::roundToInteger(value)), expected);
    }

    void textOperations()
    {
        QCOMPARE(base::numberToText(0), std::string("0"));
        QCOMPARE(base::numberToText(-12), std::string("-12"));
        QCOMPARE(base::numberToText(1000), std::string("1000"));
        QCOMPARE(base::textToNumber(" 3"), 3L);
        QCOMPARE(base::textToNumber("-4"), -4L);
        QCOMPARE(base::textToNumber("  12  "), 12L);
        QCOMPARE(base::textToNumber(" 0"), 0L);
        QCOMPARE(base::partOfText(" 3-3-3-3", 3, 2), std::string("-3"));
        QCOMPARE(base::partOfText(" 3-3-3-3", 7, 2), std::string("-3"));
        QCOMPARE(base::partOfText("abc", 3, 5), std::string("c"));
        QCOMPARE(base::partOfText("abc", 4, 1), std::string());
    }

    // A file is read whole up to its limit and not at all past it.
    void aFileIsReadUpToItsLimit_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("empty") << 0 << true;
        QTest::newRow("one byte under") << 999 << true;
        QTest::newRow("at the limit") << 1000 << true;
        QTest::newRow("one byte over") << 1001 << false;
    }
    void aFileIsReadUpToItsLimit()
    {
        QFETCH(int, size);
        QFETCH(bool, read);
        QTemporaryDir folder;
        const QString path = folder.filePath("file");
        QByteArray bytes(size, '\0');
        for (int i = 0; i < size; ++i) bytes[i] = char('a' + i % 26);
        {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
        const std::optional<std::string> got = base::readFile(path.toStdString(), 1000);
        QCOMPARE(got.has_value(), read);
        if (read) QCOMPARE(*got, bytes.toStdString());
    }

    // The program's path as the system's link gives it, however long: a
    // link's target may take up to a page less one byte, and is read whole
    // past the first kilobyte, never cut short (cut at a kilobyte, a folder
    // of exactly that length would lose its last part).
    void theProgramsFolderAtEveryLengthOfItsPath_data()
    {
        QTest::addColumn<int>("folderBytes");
        const int program = int(std::strlen("/pairwick-game"));
        for (int folder : {100, 1009, 1010, 1011, 1023, 1024, 1025, 2047, 2048, 2049, 4080, 4081})
            QTest::newRow(qPrintable(QString("a folder of %1 bytes, a path of %2").arg(folder).arg(folder + program))) << folder;
    }
    void theProgramsFolderAtEveryLengthOfItsPath()
    {
        QFETCH(int, folderBytes);
        std::string folder;
        while (folder.size() < std::size_t(folderBytes)) folder += folder.size() % 200 == 0 ? '/' : char('a' + folder.size() % 26);
        const std::string path = folder + "/pairwick-game";
        QTemporaryDir links;
        const std::string link = links.filePath("exe").toStdString();
        QVERIFY(::symlink(path.c_str(), link.c_str()) == 0);
        const std::string found = base::programFolderByLink(link, "/started/as/pairwick-game");
        QCOMPARE(int(found.size()), folderBytes);
        QCOMPARE(QByteArray::fromStdString(found), QByteArray::fromStdString(folder));
    }

    // A path past a page is more than the system's link tells: the name the
    // program was started by leads to its folder then.
    void theNameItWasStartedByServesWhenTheLinkCannotBeRead_data()
    {
        QTest::addColumn<QByteArray>("started");
        QTest::addColumn<QByteArray>("folder");
        QTest::newRow("a path") << QByteArray("/opt/games/pairwick-game") << QByteArray("/opt/games");
        QTest::newRow("from the current folder") << QByteArray("./pairwick-game") << QByteArray(".");
        QTest::newRow("at the top") << QByteArray("/pairwick-game") << QByteArray("/");
        QTest::newRow("found on the PATH") << QByteArray("pairwick-game") << QByteArray("");
        QTest::newRow("no name") << QByteArray() << QByteArray("");
        const QByteArray deep = QByteArray("d/").repeated(2100);   // 4200 bytes
        QTest::newRow("a path of 4214 bytes") << deep + "pairwick-game" << deep.chopped(1);
        QTest::newRow("from the top, 4215 bytes") << "/" + deep + "pairwick-game" << "/" + deep.chopped(1);
    }
    void theNameItWasStartedByServesWhenTheLinkCannotBeRead()
    {
        QFETCH(QByteArray, started);
        QFETCH(QByteArray, folder);
        QTemporaryDir links;
        const std::string none = links.filePath("no such link").toStdString();
        QCOMPARE(QByteArray::fromStdString(base::programFolderByLink(none, started.isNull() ? nullptr : started.constData())), folder);
        // The system's own link names this very program.
        QCOMPARE(base::programFolder("pairwick-game"), QCoreApplication::applicationDirPath().toStdString());
    }

    void pictureBoxKeepsDrawingWhileHiddenAndBeforeShown()
    {
        ui::Window window("w");
        ui::PictureBox box(window, "box");
        gameBox(box, {192, 255, 192}, {0, 0, 128});
        box.setVisible(false);
        box.line(10, -5, 20, -5);            // drawn before anything is shown
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(window.widget()));
        auto* w = box.widget();
        QCOMPARE(w->canvas().size(), QSize(66, 66));
        box.setVisible(true);
        const QImage shown = box.widget()->grab().toImage();
        QCOMPARE(QColor(shown.pixel(1 + 15, 1 + 5)), QColor(0, 0, 128));   // inside the border
        QCOMPARE(QColor(shown.pixel(0, 0)), QColor(0, 0, 0));              // the border itself
        QCOMPARE(QColor(shown.pixel(1 + 15, 1 + 6)), QColor(192, 255, 192));
    }

    void userScaleMapsCornersAndYGrowsUpwards()
    {
        ui::Window window("w");
        ui::PictureBox box(window, "box");
        gameBox(box, {255, 255, 255}, {0, 0, 0});
        box.line(0, 0, 0, 0);
        box.line(65, -65, 65, -65);
        box.line(33, -7, 33, -7);
        box.setScale(-1, 1, 1, -1);           // centred, y up: (-1, 1) is top-left
        box.line(0, 0, 0, 0);
        const QImage& c = box.widget()->canvas();
        QCOMPARE(QColor(c.pixel(0, 0)), QColor(0, 0, 0));
        QCOMPARE(QColor(c.pixel(65, 65)), QColor(0, 0, 0));
        QCOMPARE(QColor(c.pixel(33, 7)), QColor(0, 0, 0));
        QCOMPARE(QColor(c.pixel(33, 33)), QColor(0, 0, 0));
        QCOMPARE(QColor(c.pixel(33, 59)), QColor(255, 255, 255));
    }

    void linesIncludeBothEnds()
    {
        ui::Window window("w");
        ui::PictureBox box(window, "box");
        gameBox(box, {255, 255, 255}, {0, 0, 0});
        box.line(10, -20, 10, -30);
        box.line(40, -10, 30, -10);
        const QImage& c = box.widget()->canvas();
        int vertical = 0, horizontal = 0;
        for (int y = 0; y < 66; ++y) vertical += c.pixel(10, y) == qRgb(0, 0, 0);
        for (int x = 0; x < 66; ++x) horizontal += c.pixel(x, 10) == qRgb(0, 0, 0);
        QCOMPARE(vertical, 11);
        QCOMPARE(horizontal, 11);
        QCOMPARE(c.pixel(10, 20), qRgb(0, 0, 0));
        QCOMPARE(c.pixel(10, 30), qRgb(0, 0, 0));
        QCOMPARE(c.pixel(30, 10), qRgb(0, 0, 0));
        QCOMPARE(c.pixel(40, 10), qRgb(0, 0, 0));
    }

    void clearResetsDrawingPositionAndNumbersGetABlank()
    {
        ui::Window window("w");
        ui::PictureBox printed(window, "a"), expected(window, "b");
        for (auto* box : {&printed, &expected}) gameBox(*box, {255, 255, 255}, {0, 0, 0});
        printed.print("x");
        printed.line(50, -50, 60, -60);          // moves the drawing position too
        printed.clear();
        printed.printNumber(7);
        expected.print(" 7");
        auto canvas = [](ui::PictureBox& b) { return b.widget()->canvas(); };
        QCOMPARE(canvas(printed), canvas(expected));
        expected.clear();
        expected.print("-7");
        printed.clear();
        printed.printNumber(-7);                  // no blank before a negative number
        QCOMPARE(canvas(printed), canvas(expected));
    }

    // Each print starts a line below the one before, by the height of a
    // line in the font the earlier text was printed in, also when the font
    // changed in between; a line drawn after a print goes on from the
    // line's end.
    void eachPrintStartsOnTheNextLine()
    {
        ui::Window window("w");
        ui::PictureBox twoLines(window, "a"), oneLine(window, "b"), fontChanged(window, "c");
        for (auto* box : {&twoLines, &oneLine, &fontChanged}) {
            gameBox(*box, {255, 255, 255}, {0, 0, 0});
            box->setScale(0, 0, 66, 66);
            box->setFont({"Arial", 9, false});
        }
        twoLines.print("X");
        twoLines.print("X");
        oneLine.print("X");
        fontChanged.setFont({"Arial", 20, false});
        fontChanged.print("Z");
        fontChanged.setFont({"Arial", 9, false});
        fontChanged.print("X");
        auto canvas = [](ui::PictureBox& b) { return b.widget()->canvas().copy(); };
        QFont small("Arial"), large("Arial");
        small.setPixelSize(12);
        large.setPixelSize(27);
        const int smallLine = QFontMetrics(small).height(), largeLine = QFontMetrics(large).height();
        const QImage one = canvas(oneLine), two = canvas(twoLines), changed = canvas(fontChanged);
        QVERIFY(smallLine > 0 && largeLine > smallLine && 2 * smallLine < 66 && largeLine + smallLine < 66);
        // The second X is the first one, a line lower; above it, the first X alone.
        QCOMPARE(two.copy(0, smallLine, 66, smallLine), one.copy(0, 0, 66, smallLine));
        QCOMPARE(two.copy(0, 0, 66, smallLine), one.copy(0, 0, 66, smallLine));
        QCOMPARE(changed.copy(0, largeLine, 66, smallLine), one.copy(0, 0, 66, smallLine));

        ui::PictureBox afterLine(window, "d"), expected(window, "e");
        for (auto* box : {&afterLine, &expected}) {
            gameBox(*box, {255, 255, 255}, {0, 0, 0});
            box->setScale(0, 0, 66, 66);
            box->setFont({"Arial", 9, false});
        }
        afterLine.print("X");
        afterLine.line(10, 30, 20, 40);
        afterLine.print("Y");
        expected.line(10, 30, 20, 40);
        expected.print("Y");
        expected.setScale(0, 0, 66, 66);
        expected.print("X");
        QCOMPARE(canvas(afterLine), canvas(expected));
    }

    // Two boxes that print the same text but differ in one thing (its
    // colour, its font, or the box's back colour) show it differently,
    // whichever was drawn first; the same in all things, the same.
    void boxesThatDifferInOneThingLookDifferent_data()
    {
        QTest::addColumn<QString>("differs");
        QTest::newRow("nothing") << "nothing";
        QTest::newRow("the text's colour") << "fore";
        QTest::newRow("the font") << "font";
        QTest::newRow("the back colour") << "back";
    }
    void boxesThatDifferInOneThingLookDifferent()
    {
        QFETCH(QString, differs);
        ui::Window window("w");
        ui::PictureBox first(window, "a"), second(window, "b");
        gameBox(first, {192, 255, 192}, {0, 0, 128});
        gameBox(second, differs == "back" ? core::Color{255, 255, 255} : core::Color{192, 255, 192},
                differs == "fore" ? core::Color{128, 0, 0} : core::Color{0, 0, 128});
        if (differs == "font") second.setFont({"Arial", 30, false});
        first.print(" 7");
        second.print(" 7");
        const QImage a = first.widget()->canvas().copy(), b = second.widget()->canvas().copy();
        QCOMPARE(a == b, differs == "nothing");
    }

    // A caption given before the window is shown, too wide for its label,
    // is drawn smaller and whole: fitted as the window is shown, before its
    // first paint, or when it is painted in a window never shown.
    void aCaptionGivenBeforeTheWindowIsShownIsFitted_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("the window shown") << true;
        QTest::newRow("a window never shown") << false;
    }
    void aCaptionGivenBeforeTheWindowIsShownIsFitted()
    {
        QFETCH(bool, shown);
        ui::Window window("w");
        window.setClientArea({0, 0, 3000, 3000});
        ui::Label label(window, "l");
        label.setGeometry({0, 0, 650, 420});          // room for three digits
        label.setBackColor({255, 255, 255});
        label.setForeColor({0, 0, 0});
        label.setFont({"Arial", 18, true});
        label.setCaption("1000");
        const int own = label.widget()->font().pixelSize();
        if (shown) {
            window.show();
            QVERIFY(label.widget()->font().pixelSize() < own);   // before any paint
        }
        const QImage image = label.widget()->grab().toImage();
        int runs = 0, right = -1;
        bool inRun = false;
        for (int x = 0; x < image.width(); ++x) {
            bool ink = false;
            for (int y = 0; y < image.height(); ++y) ink = ink || qRed(image.pixel(x, y)) < 120;
            if (ink && !inRun) ++runs;
            if (ink) right = x;
            inRun = ink;
        }
        QCOMPARE(runs, 4);
        QVERIFY2(right < image.width() - 1, "the last digit runs into the label's edge");
    }

    // A label draws a caption that comes back by copying what it drew for
    // it before: with a new font, the same caption is drawn in that font,
    // as a label given it first draws it.
    void aCaptionShownAgainFollowsTheLabelsNewFont_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::newRow("smaller") << "Arial" << 14.25 << true;
        QTest::newRow("not bold") << "Arial" << 18.0 << false;
        QTest::newRow("another family") << "Times New Roman" << 18.0 << true;
    }
    void aCaptionShownAgainFollowsTheLabelsNewFont()
    {
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, bold);
        ui::Window window("w");
        window.setClientArea({0, 0, 6000, 3000});
        const auto label = [&window](const char* name, const core::Font& font) {
            auto made = std::make_unique<ui::Label>(window, name);
            made->setGeometry({0, 0, 5000, 600});
            made->setBackColor({255, 255, 255});
            made->setForeColor({0, 0, 128});
            made->setFont(font);
            made->setCaption("Sorry, try again.");
            return made;
        };
        const core::Font before{"Arial", 18, true}, after{family.toStdString(), points, bold};
        // As a label given the font first draws it, with nothing kept (the
        // labels share what they keep).
        ui::KeptForTheDesktop::emptyAll();
        const QImage expected = label("fresh", after)->widget()->grab().toImage();
        ui::KeptForTheDesktop::emptyAll();
        const auto shown = label("shown", before);
        const QImage first = shown->widget()->grab().toImage();
        for (int again = 0; again < 2; ++again) QCOMPARE(shown->widget()->grab().toImage(), first);   // kept, then copied
        shown->setFont(after);
        const QImage inTheNewFont = shown->widget()->grab().toImage();
        QVERIFY(expected != first);
        QCOMPARE(inTheNewFont, expected);
        QCOMPARE(shown->widget()->grab().toImage(), expected);
    }

    // A caption is drawn in its label's own font when it fits, else in the
    // largest smaller size in pixels that fits, down to 6: found as if by
    // trying every size from the top, for each text, font and room, in
    // whatever order they come (the sizes found are kept, each for all of
    // its font: the same font spaced wider fits otherwise).
    void aCaptionIsFittedAsByTryingEverySize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a count") << "1000";
        QTest::newRow("the clock") << "59:59";
        QTest::newRow("a message") << "Guess the matching box.";
        QTest::newRow("a longer message") << "Ratet das passende Feld!";
        QTest::newRow("Cyrillic") << QString::fromUtf8("\u0423\u0433\u0430\u0434\u0430\u0439\u0442\u0435 \u043f\u0430\u0440\u0443.");
        QTest::newRow("kerned pairs") << "AVATAR WAVY To Yo";
    }
    void aCaptionIsFittedAsByTryingEverySize()
    {
        QFETCH(QString, text);
        for (const auto& [pixels, bold, family, spacing] :
             {std::tuple{24, true, "Arial", 100}, std::tuple{24, false, "Arial", 100}, std::tuple{48, false, "Arial", 100},
              std::tuple{16, true, "DejaVu Sans", 100}, std::tuple{24, true, "Arial", 115}}) {
            QFont own(family);
            own.setPixelSize(pixels);
            own.setBold(bold);
            own.setLetterSpacing(QFont::PercentageSpacing, spacing);
            const int whole = QFontMetrics(own).horizontalAdvance(text);
            for (int room = whole + 2; room >= 0; --room) {
                int expected = pixels;
                for (QFont f = own; expected > 6 && QFontMetrics(f).horizontalAdvance(text) > room; f.setPixelSize(--expected)) {}
                const QFont got = ui::CaptionLabel::fitted(own, text, room);
                QVERIFY2(got.pixelSize() == expected && got.bold() == bold && got.family() == own.family(),
                         qPrintable(QString("%1 %2px%3 in %4: %5 px, not %6")
                                        .arg(family).arg(pixels).arg(bold ? " bold" : "").arg(room).arg(got.pixelSize()).arg(expected)));
            }
        }
    }

    // The toolkit's caches never hold more than their bound: the entry used
    // longest ago makes room, a value looked up is used anew, and one put
    // in again under its key replaces the old.
    void aBoundedCacheDropsWhatWasUsedLongestAgo()
    {
        ui::BoundedCache<QString, int> cache(3);
        for (int i = 0; i < 3; ++i) cache.insert(QString::number(i), i);
        QVERIFY(cache.find("0"));
        cache.insert("3", 3);
        QVERIFY(!cache.find("1"));
        for (const auto& [key, value] : {std::pair{"0", 0}, std::pair{"2", 2}, std::pair{"3", 3}}) {
            QVERIFY2(cache.find(key), key);
            QCOMPARE(*cache.find(key), value);
        }
        cache.insert("2", 20);
        QCOMPARE(*cache.find("2"), 20);
        QCOMPARE(cache.size(), std::size_t(3));
        for (int i = 4; i < 100; ++i) {
            cache.insert(QString::number(i), i);
            QCOMPARE(cache.size(), std::size_t(3));
        }
        for (int i = 97; i < 100; ++i) QVERIFY(cache.find(QString::number(i)));
    }

    void ampersandMarksTheAccessKey()
    {
        ui::Window window("w");
        ui::Button button(window, "b");
        button.setGeometry({0, 0, 3015, 495});
        button.setCaption("&Start New Game");
        int clicks = 0;
        button.onClick = [&] { ++clicks; };
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(window.widget()));
        QTest::keyClick(window.widget(), Qt::Key_S, Qt::AltModifier);
        QCOMPARE(clicks, 1);
        QVERIFY(button.hasFocus());
        // Hammered, every press counts.
        for (int i = 0; i < 5; ++i) QTest::keyClick(window.widget(), Qt::Key_S, Qt::AltModifier);
        QCOMPARE(clicks, 6);
        // The focused button is pressed by Space and by Enter.
        QTest::keyClick(button.widget(), Qt::Key_Space);
        QTest::keyClick(button.widget(), Qt::Key_Return);
        QCOMPARE(clicks, 8);
        QCOMPARE(button.caption(), std::string("&Start New Game"));
        QCOMPARE(button.widget()->text(), QString("&Start New Game"));
        QVERIFY(window.widget()->style()->styleHint(QStyle::SH_UnderlineShortcut) != 0);
    }

    // The real message box: one OK button, no icon on it, under every style.
    // The game's own help window reads like a document: the text has the
    // focus and a caret the keys move, line by line, as a screen reader
    // reads it; it shows the text of each press, from its start; Escape
    // closes it.
    void theHelpWindowReadsLikeADocument()
    {
        ui::QtTextWindow help;
        help.show("Pairwick Game Help", "old first line\nold second line\n");
        QWidget* window = ownHelpWindow();
        QVERIFY(window);
        auto* view = window->findChild<QPlainTextEdit*>("helpText");
        QVERIFY(view);
        QTest::keyClick(view, Qt::Key_Down);
        window->findChild<QPushButton*>()->setFocus();   // the player had gone on to Close
        help.show("Pairwick Game Help", "THE BOARD\nTwenty green boxes\nhide ten pairs.\n");
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), view);
        QCOMPARE(view->toPlainText(), QString("THE BOARD\nTwenty green boxes\nhide ten pairs.\n"));
        QCOMPARE(view->textCursor().position(), 0);   // from the start, whatever the last press left
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(view);
        QVERIFY(read && read->textInterface());
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(view->textCursor().selectedText(), QString("Twenty green boxes"));
        const int caret = read->textInterface()->cursorPosition();
        int start = 0, end = 0;
        QCOMPARE(read->textInterface()->textAtOffset(caret, QAccessible::LineBoundary, &start, &end).trimmed(),
                 QString("Twenty green boxes"));
        QTest::keyClick(view, Qt::Key_X);   // read only
        QCOMPARE(view->toPlainText(), QString("THE BOARD\nTwenty green boxes\nhide ten pairs.\n"));
        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }

    void messageBoxHasOneOkButtonWithoutAnIcon_data()
    {
        QTest::addColumn<QString>("style");
        QTest::newRow("the game's own") << QString();
        for (const QString& key : QStyleFactory::keys()) QTest::newRow(qPrintable(key)) << key;
        QTest::newRow("one that puts icons on dialog buttons") << "icons";
    }
    void messageBoxHasOneOkButtonWithoutAnIcon()
    {
        QFETCH(QString, style);
        ui::Window window("frmTest");   // installs the game's look
        if (style == "icons") QApplication::setStyle(new IconsOnButtons);
        else if (!style.isEmpty()) QApplication::setStyle(QStyleFactory::create(style));
        QStringList buttons;   // each as its text, and "with an icon" if it has one
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) return;
            for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
                buttons << b->text().remove('&') + (b->icon().isNull() ? "" : " with an icon");
            box->close();
        });
        ui::QtMessagePresenter().show("Pairwick Game", "You deserve an A!");
        QCOMPARE(buttons, QStringList{"OK"});
    }

    void boxClickIsPressAndReleaseOverIt()
    {
        ui::Window window("w");
        ui::PictureBox box(window, "box");
        box.setGeometry({0, 0, 1020, 1020});
        int clicks = 0;
        box.setOnClick([&] { ++clicks; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(window.widget()));
        QWidget* w = box.widget();
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(clicks, 1);
        QTest::mouseClick(w, Qt::RightButton, {}, QPoint(30, 30));
        QCOMPARE(clicks, 1);
        QTest::mousePress(w, Qt::LeftButton, {}, QPoint(30, 30));
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(200, 200));   // let go elsewhere
        QCOMPARE(clicks, 1);
        // A real double-click: press, release, double-click, release.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(30, 30));
        QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(30, 30));
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(clicks, 2);
        // A double-click that arrives on its own still counts once.
        QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(clicks, 3);
    }
};

QTEST_MAIN(ToolkitTest)
#include "test_toolkit.moc"
