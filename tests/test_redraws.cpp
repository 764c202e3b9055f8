// What a pick and a message draw again on the message line and its faces:
// what changed, and only that. A face whose picture stays the same is not
// drawn again, nor the message line when its text and colour stay the
// same; every message is announced all the same. A caption looks as Qt's
// own label draws it, the first time and every time after.
#include "tests/support/harness.h"
#include "ui/bounded_cache.h"
#include "ui/caption_label.h"
#include "ui/controls.h"
#include "ui/picture_widget.h"
#include "ui/window_widget.h"

#include <QApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>

#include <functional>
#include <map>
#include <set>

Q_DECLARE_METATYPE(std::function<void(Harness&)>)

namespace {

using Step = std::function<void(Harness&)>;

// The names of the widgets that are painted while it listens.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(const std::vector<QWidget*>& widgets)
    {
        for (QWidget* w : widgets) w->installEventFilter(this);
    }
    std::set<QString> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) painted.insert(watched->objectName());
        return false;
    }
};

const QStringList kFaces = {"picExpression1", "picExpression2"};
const QStringList kLine = {"lblCheerleader"};
const QStringList kBoth = kFaces + kLine;

void start(Harness& h)
{
    for (int i = 1; i <= 20; ++i) h.random.numbers.push_back(static_cast<float>(i) / 32);   // pair p in boxes p and p + 10
    h.clickButton(h.game->cmdStart);
}

} // namespace

class RedrawTest : public QObject {
    Q_OBJECT

private slots:
    void onlyWhatChangesIsDrawnAgain_data()
    {
        QTest::addColumn<Step>("before");
        QTest::addColumn<Step>("step");
        QTest::addColumn<QStringList>("drawn");
        QTest::addColumn<QStringList>("announced");
        const Step startThenMiss = [](Harness& h) {
            start(h);
            h.clickBox(1);
            h.clickBox(2);
        };
        QTest::newRow("a first pick under the game's first prompt: the smile stays")
            << Step(start) << Step([](Harness& h) { h.clickBox(1); }) << kLine << QStringList{"Guess the matching box."};
        QTest::newRow("a miss") << Step([](Harness& h) { start(h); h.clickBox(1); }) << Step([](Harness& h) { h.clickBox(2); })
                                << kBoth << QStringList{"Sorry, try again. 1 try, 0 matches"};
        QTest::newRow("a match") << Step([](Harness& h) { start(h); h.clickBox(3); })
                                 << Step([](Harness& h) { h.clickBox(13); }) << kBoth
                                 << QStringList{"You found a match! 1 try, 1 match"};
        QTest::newRow("the prompt's return after a miss") << startThenMiss << Step([](Harness& h) { h.advance(2000); })
                                                          << kBoth << QStringList{"Click on a green box."};
        QTest::newRow("a first pick under the prompt after a miss: the straight face stays")
            << Step([=](Harness& h) { startThenMiss(h); h.advance(2000); }) << Step([](Harness& h) { h.clickBox(4); })
            << kLine << QStringList{"Guess the matching box."};
        QTest::newRow("a first pick right after a miss") << startThenMiss << Step([](Harness& h) { h.clickBox(4); })
                                                         << kBoth << QStringList{"Guess the matching box."};
        QTest::newRow("the same message in the same colour")
            << startThenMiss << Step([](Harness& h) { h.game->ShowMessage("Sorry, try again.", message_colour::Crimson); })
            << QStringList{} << QStringList{"Sorry, try again."};
        QTest::newRow("the same message in another colour")
            << startThenMiss << Step([](Harness& h) { h.game->ShowMessage("Sorry, try again.", message_colour::Navy); })
            << kLine << QStringList{"Sorry, try again."};
        QTest::newRow("another message in the same colour")
            << startThenMiss << Step([](Harness& h) { h.game->ShowMessage("Sorry!", message_colour::Crimson); }) << kLine
            << QStringList{"Sorry!"};
        QTest::newRow("the same face") << startThenMiss << Step([](Harness& h) { h.game->ShowFace(h.game->strFaceFrown); })
                                       << QStringList{} << QStringList{};
        QTest::newRow("another face") << startThenMiss << Step([](Harness& h) { h.game->ShowFace(h.game->strFaceLaugh); })
                                      << kFaces << QStringList{};
    }

    void onlyWhatChangesIsDrawnAgain()
    {
        QFETCH(Step, before);
        QFETCH(Step, step);
        QFETCH(QStringList, drawn);
        QFETCH(QStringList, announced);
        Harness h;
        ScreenReaderEar ear;
        before(h);
        QApplication::processEvents();   // what came before is drawn
        std::vector<QWidget*> watched;
        for (const QString& name : kBoth) watched.push_back(h.widget(name.toLatin1().constData()));
        PaintWatch watch(watched);
        ear.heard.clear();
        step(h);
        QApplication::processEvents();
        QCOMPARE(watch.painted, std::set<QString>(drawn.begin(), drawn.end()));
        QStringList heard;
        for (const std::string& text : ear.texts()) heard << QString::fromStdString(text);
        QCOMPARE(heard, announced);
    }

    // What a pick changes (its box, the message line) is drawn before the
    // click or the key is done with, not after what the event loop has
    // queued meanwhile.
    void aPickIsDrawnAtOnce_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("a click") << false;
        QTest::newRow("Space on the box") << true;
    }
    void aPickIsDrawnAtOnce()
    {
        QFETCH(bool, byKey);
        Harness h;
        h.game->form.show();
        QVERIFY(QTest::qWaitForWindowActive(h.window()));
        start(h);
        h.game->picBox(1).setFocus();
        QApplication::processEvents();
        PaintWatch watch({h.game->picBox(1).widget(), h.widget("lblCheerleader")});
        if (byKey) QTest::keyClick(h.game->picBox(1).widget(), Qt::Key_Space);
        else h.clickBox(1);
        QCOMPARE(watch.painted, (std::set<QString>{"picBox(1)", "lblCheerleader"}));
        QVERIFY(!h.boxIsBlank(1));
    }

    // A caption drawn again, in any order, looks as it does when a label
    // shows it for the first time: the same text in another colour or font
    // size, or another text, is never drawn as one shown before.
    void aCaptionShownAgainLooksAsWhenFirstShown()
    {
        struct Step {
            const char* label;
            const char* text;
            core::Color colour;
        };
        const std::vector<Step> steps = {
            {"lblCheerleader", "Sorry, try again.", message_colour::Crimson},
            {"lblCheerleader", "You found a match!", message_colour::Navy},
            {"lblCheerleader", "Sorry, try again.", message_colour::Navy},
            {"lblCheerleader", "Sorry, try again.", message_colour::Crimson},
            {"lblCheerleader", "Sorry, try again!", message_colour::Crimson},
            {"lblCheerleader", "You found a match!", message_colour::Navy},
            {"lblNumTries", "1000", {0, 36, 162}},   // drawn smaller, to fit
            {"lblNumTries", "100", {0, 36, 162}},
            {"lblNumTries", "1000", {0, 36, 162}},
            {"lblNumTries", "100", {192, 0, 0}},
        };
        const auto show = [](Harness& h, const Step& step) {
            ui::Label& label = std::string(step.label) == "lblCheerleader" ? h.game->lblCheerleader : h.game->lblNumTries;
            label.setCaption("");
            label.setForeColor(step.colour);
            label.setCaption(step.text);
            QApplication::processEvents();
            return h.grab(step.label);
        };
        // Each step as a label draws it with nothing kept (the labels share
        // what they keep), then all of them in turn on one label.
        std::vector<QImage> expected;
        for (const Step& step : steps) {
            ui::KeptForTheDesktop::emptyAll();
            Harness fresh;
            expected.push_back(show(fresh, step));
        }
        ui::KeptForTheDesktop::emptyAll();
        Harness played;
        for (size_t i = 0; i < steps.size(); ++i) {
            const QImage shown = show(played, steps[i]);
            QVERIFY2(shown == expected[i], qPrintable(QString("step %1: %2 \"%3\"").arg(i).arg(steps[i].label, steps[i].text)));
        }
    }

    // The game's labels draw their captions themselves, and copy what they
    // drew for a caption that comes back: each time as a QLabel with the
    // same font, colours, place and alignment draws it, over what lies
    // behind it, at the screen's scale.
    void aCaptionLooksAsQtsOwnLabelDrawsIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("align");
        QTest::addColumn<bool>("filled");   // a back colour of its own, or none
        QTest::addColumn<QRect>("place");   // in twips
        QTest::addColumn<QRect>("room");    // to grow into, if any
        QTest::addColumn<bool>("mirrored");   // in a window read from the right
        const QRect count(1630, 720, 650, 420), line(720, 300, 4335, 480), caption(510, 720, 975, 375), none;
        const int left = int(core::Align::Left), centre = int(core::Align::Center), right = int(core::Align::Right);
        QTest::newRow("a count") << "27" << left << true << count << none << false;
        QTest::newRow("a count drawn smaller") << "1000" << left << true << count << none << false;
        QTest::newRow("the clock") << "12:34" << left << true << count << none << false;
        QTest::newRow("a message, centred") << "Guess the matching box." << centre << true << line << none << false;
        QTest::newRow("a message, right") << "Sorry, try again." << right << true << line << none << false;
        QTest::newRow("a caption over the window") << "Tries:" << right << false << caption << none << false;
        // Narrower and smaller than its own font, standing on its line.
        QTest::newRow("a caption too long for its room")
            << "Versuche bisher:" << right << true << caption << QRect(45, 720, 1440, 420) << false;
        QTest::newRow("Cyrillic") << QString::fromUtf8("\u0423\u0433\u0430\u0434\u0430\u0439\u0442\u0435 \u043f\u0430\u0440\u0443.") << centre
                                  << true << line << none << false;
        QTest::newRow("a count in a window read from the right") << "27" << left << true << count << none << true;
        QTest::newRow("right to left") << QString::fromUtf8("\u05e0\u05e1\u05d4 \u05e9\u05d5\u05d1.") << centre << true << line << none << false;
    }
    void aCaptionLooksAsQtsOwnLabelDrawsIt()
    {
        QFETCH(QString, text);
        QFETCH(int, align);
        QFETCH(bool, filled);
        QFETCH(QRect, place);
        QFETCH(QRect, room);
        QFETCH(bool, mirrored);
        const Qt::LayoutDirection direction = QApplication::layoutDirection();
        if (mirrored) QApplication::setLayoutDirection(Qt::RightToLeft);
        const auto putBack = qScopeGuard([direction] { QApplication::setLayoutDirection(direction); });
        const core::Color back{238, 255, 187}, fore{0, 36, 162};
        ui::KeptForTheDesktop::emptyAll();
        ui::Window window("w");
        window.setClientArea({0, 0, 6000, 1500});
        window.setBackColor({255, 224, 192});
        ui::Label label(window, "l");
        label.setGeometry({place.x(), place.y(), place.width(), place.height()});
        if (filled) label.setBackColor(back);
        else label.setTransparent();
        label.setForeColor(fore);
        label.setFont({"Arial", 18, true});
        label.setAlignment(core::Align(align));
        label.setCaption(text.toStdString());
        if (!room.isNull()) label.setRoom({room.x(), room.y(), room.width(), room.height()});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(window.widget()));
        ui::CaptionLabel* own = label.widget();
        if (!room.isNull()) QVERIFY(own->contentsMargins().top() > 0);   // as the row says
        QCOMPARE(own->isRightToLeft(), mirrored);
        QLabel qts(window.widget());
        qts.setTextFormat(Qt::PlainText);
        qts.setGeometry(own->geometry());
        qts.setFont(own->font());
        qts.setAlignment(own->alignment());
        qts.setContentsMargins(own->contentsMargins());
        QPalette colours = qts.palette();
        colours.setColor(QPalette::WindowText, QColor(fore.r, fore.g, fore.b));
        colours.setColor(QPalette::Window, QColor(back.r, back.g, back.b));
        qts.setPalette(colours);
        qts.setAutoFillBackground(filled);
        qts.setText(text);
        qts.hide();
        const QRect area = own->geometry();
        const auto shown = [&] { return window.widget()->grab(area).toImage(); };
        std::vector<QImage> drawn;
        for (int time = 0; time < 3; ++time) drawn.push_back(shown());   // first seen, kept, copied
        own->hide();
        qts.show();
        const QImage expected = shown();
        for (size_t time = 0; time < drawn.size(); ++time)
            QVERIFY2(drawn[time] == expected, qPrintable(QString("drawn %1 times").arg(time + 1)));
    }
};

QTEST_MAIN(RedrawTest)
#include "test_redraws.moc"
