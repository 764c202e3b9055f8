// On a dark desktop (qt6ct's "darker" colours; see tests/CMakeLists.txt) the
// game's window looks exactly as on a light one, while its message boxes
// and the help window follow the desktop and stay readable, the help text
// in a fixed font.
#include "tests/support/harness.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QFontInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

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
