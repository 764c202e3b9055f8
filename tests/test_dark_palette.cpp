// On a dark desktop (qt6ct's "darker" colours; see tests/CMakeLists.txt) the
// game's window looks exactly as on a light one, while its message boxes
// and the help window follow the desktop and stay readable, the help text
// in a fixed font. A desktop that changes while the game runs (its
// colours, its font, its screen) is taken on at once.
#include "tests/support/harness.h"
#include "ui/bounded_cache.h"
#include "ui/caption_label.h"
#include "ui/controls.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QFontInfo>
#include <QScreen>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>

Q_DECLARE_METATYPE(std::function<void()>)

namespace {

using Change = std::function<void()>;

// Relative luminance and contrast ratio, as readability guidelines count them.
double luminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A game under way: a miss, then a first pick with its digit shown and
// "Guess the matching box.", two seconds on the clock.
void playAWhile(Harness& h)
{
    h.clickButton(h.game->cmdStart);
    h.clickBox(1);
    h.clickBox(2);
    h.advance(1500);
    h.clickBox(3);
    h.advance(500);
    QApplication::processEvents();
}

// A desktop font that brings the game's fonts what they leave unset: a
// style and a wider spacing (the family, the size and the weight are the
// game's own).
QFont italicSpacedFont()
{
    QFont font("DejaVu Serif", 14);
    font.setItalic(true);
    font.setLetterSpacing(QFont::PercentageSpacing, 118);
    return font;
}

} // namespace

class DarkPaletteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(luminance(QApplication::palette().color(QPalette::Window)) < 0.1,
                 "the desktop's palette is not dark: is qt6ct installed?");
    }

    // Every back colour the game sets comes with the text colour it was
    // chosen for: the buttons' captions stay black on their pastel backs.
    void theWindowLooksAsOnALightDesktop()
    {
        const auto window = [] {
            Harness h;
            h.clickButton(h.game->cmdStart);   // captions of a game under way too
            return std::pair{h.grab("frmPairwickGame"), h.game->cmdStart.widget()->grab().toImage()};
        };
        const auto dark = window();
        const QPalette desktop = QApplication::palette();
        QApplication::setPalette(QApplication::style()->standardPalette());
        // Two desktops that differ, or the comparison below proves nothing.
        QVERIFY(luminance(QApplication::palette().color(QPalette::Window)) > 0.5);
        const auto light = window();
        QApplication::setPalette(desktop);
        QVERIFY(!dark.first.isNull() && !dark.second.isNull());
        QVERIFY(samePixels(dark.first, light.first));
        QVERIFY(samePixels(dark.second.convertToFormat(QImage::Format_RGB32), light.second.convertToFormat(QImage::Format_RGB32)));
    }

    // When the desktop changes under a game under way, nothing drawn or
    // measured for the old desktop is kept, and the window is at once (and
    // each time it is drawn again) as a window started under the new one:
    // the same as before on a light desktop and on a dark one; its captions
    // and the boxes' digits in what a new desktop font brings.
    void aGameUnderWayTakesOnTheNewDesktopAtOnce_data()
    {
        QTest::addColumn<Change>("before");   // the desktop the game starts on
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("looksNew");
        const QPalette dark = QApplication::palette();
        const Change none = [] {};
        const Change light = [] { QApplication::setPalette(QApplication::style()->standardPalette()); };
        QTest::newRow("the desktop turns light") << none << light << false;
        QTest::newRow("the desktop turns dark") << light << Change([dark] { QApplication::setPalette(dark); }) << false;
        QTest::newRow("the desktop's font turns italic and spaced")
            << none << Change([] { QApplication::setFont(italicSpacedFont()); }) << true;
        QTest::newRow("the desktop's font grows")
            << none << Change([] { QApplication::setFont(QFont("DejaVu Serif", 20)); }) << false;
        QTest::newRow("the screen's dots per inch change")
            << none << Change([] { emit QGuiApplication::primaryScreen()->logicalDotsPerInchChanged(120); }) << false;
        QTest::newRow("the window goes to another screen") << none << Change([] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                QEvent moved(QEvent::ScreenChangeInternal);
                QApplication::sendEvent(window, &moved);
            }
        }) << false;
    }

    void aGameUnderWayTakesOnTheNewDesktopAtOnce()
    {
        QFETCH(Change, before);
        QFETCH(Change, change);
        QFETCH(bool, looksNew);
        const QPalette desktop = QApplication::palette();
        const QFont desktopFont = QApplication::font();
        before();
        QImage old, expected;
        std::vector<QImage> shown;
        {
            Harness h;
            playAWhile(h);
            old = h.grabWindow();
            // Drawn again from what was kept: the labels keep a caption the
            // second time they draw it.
            for (int again = 0; again < 2; ++again) QVERIFY(samePixels(h.grabWindow(), old));
            QVERIFY(ui::KeptForTheDesktop::entriesKept() > 0);
            change();
            QCOMPARE(ui::KeptForTheDesktop::entriesKept(), std::size_t(0));
            QApplication::processEvents();   // the widgets take the new desktop on
            for (int time = 0; time < 3; ++time) shown.push_back(h.grabWindow());
        }
        {
            // A window as it is drawn the first time under that desktop.
            ui::KeptForTheDesktop::emptyAll();
            Harness fresh;
            playAWhile(fresh);
            expected = fresh.grabWindow();
        }
        QApplication::setPalette(desktop);
        QApplication::setFont(desktopFont);
        QApplication::processEvents();
        for (size_t time = 0; time < shown.size(); ++time) QVERIFY2(samePixels(shown[time], expected), qPrintable(QString("drawn %1 times").arg(time + 1)));
        QCOMPARE(!samePixels(expected, old), looksNew);
    }

    // A caption whose colour is left to the desktop (the toolkit's labels
    // all take one from the game) is drawn in the desktop's new text colour
    // at once, and each time it is drawn again.
    void aCaptionInTheDesktopsColourTakesOnItsNewColour()
    {
        const QPalette desktop = QApplication::palette();
        const auto caption = [](std::vector<QImage>& shown) {
            ui::Window window("w");
            window.setClientArea({0, 0, 6000, 3000});
            ui::Label label(window, "l");
            label.setGeometry({0, 0, 5000, 600});
            label.setBackColor({255, 255, 255});
            label.setFont({"Arial", 18, true});
            label.setCaption("Sorry, try again.");
            for (int time = 0; time < 3; ++time) shown.push_back(label.widget()->grab().toImage());
            QApplication::setPalette(QApplication::style()->standardPalette());
            QApplication::processEvents();
            for (int time = 0; time < 3; ++time) shown.push_back(label.widget()->grab().toImage());
        };
        std::vector<QImage> switched, light;
        caption(switched);
        QApplication::setPalette(desktop);
        ui::KeptForTheDesktop::emptyAll();
        QApplication::setPalette(QApplication::style()->standardPalette());
        caption(light);   // drawn on a light desktop from the first
        QApplication::setPalette(desktop);
        QApplication::processEvents();
        QVERIFY(switched[0] != light[0]);   // light text on a dark desktop, dark on a light one
        for (size_t time = 3; time < switched.size(); ++time) QCOMPARE(switched[time], light[0]);
    }

    void messageBoxesFollowTheDesktopAndStayReadable()
    {
        Harness h;
        // What the box on the screen shows, read while it is up. A box that
        // never came leaves these empty, and the test fails on them: a
        // default palette would be the desktop's and prove nothing.
        QPalette seen;
        QString seenText;
        bool shown = false;
        QTimer look;   // ends with this test, should the box never have waited for it
        look.setSingleShot(true);
        connect(&look, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            shown = box->isVisible();
            seen = box->palette();
            seenText = box->text();
            box->close();
        });
        look.start(0);
        ui::QtMessagePresenter().show("Pairwick Game", "You deserve an A!");
        QVERIFY2(shown, "no message box was up while the game showed one");
        QCOMPARE(seenText, QString("You deserve an A!"));
        QCOMPARE(seen.color(QPalette::Window), QApplication::palette().color(QPalette::Window));
        QVERIFY(contrast(seen.color(QPalette::WindowText), seen.color(QPalette::Window)) >= 4.5);
        QVERIFY(contrast(seen.color(QPalette::ButtonText), seen.color(QPalette::Button)) >= 4.5);
    }

    void theHelpWindowFollowsTheDesktopInAFixedFont()
    {
        ui::QtTextWindow help;
        help.show("Pairwick Game Help", "Key    What it does\nSpace  picks the box\n");
        QWidget* window = ownHelpWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        auto* view = window->findChild<QPlainTextEdit*>("helpText");
        QVERIFY(view);
        QVERIFY2(QFontInfo(view->font()).fixedPitch(), qPrintable(QFontInfo(view->font()).family()));
        const QPalette p = view->palette();
        QCOMPARE(p.color(QPalette::Base), QApplication::palette().color(QPalette::Base));
        QVERIFY(contrast(p.color(QPalette::Text), p.color(QPalette::Base)) >= 4.5);
    }
};

QTEST_MAIN(DarkPaletteTest)
#include "test_dark_palette.moc"
