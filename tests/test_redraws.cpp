// What a pick and a message draw again on the message line and its faces:
// what changed, and only that. A face whose picture stays the same is not
// drawn again, nor the message line when its text and colour stay the
// same; every message is announced all the same.
#include "tests/support/harness.h"
#include "ui/bounded_cache.h"

#include <QApplication>
#include <QTest>

#include <functional>
#include <map>
#include <set>

// Each table row brings a game to a known state, runs one more step, and compares the widgets that
// received paint events and the texts that were announced with what the row expects. Pending
// paints are flushed between the two parts, and what was heard is cleared, so that only the second
// part counts. A further test plays a list of captions on one long-lived game and compares each
// picture with the same caption on a new game.
Q_DECLARE_METATYPE(std::function<void(Harness&)>)

namespace {

using Step = std::function<void(Harness&)>;

// The names of the widgets that are painted while it listens.
class PaintWatch : public QObject {
public:
    // Widgets are told apart by objectName, so the names in the lists below must match those names
    // exactly. Qt removes the filter by itself when the watch is destroyed, so the widgets may
    // outlive it.
    explicit PaintWatch(const std::vector<QWidget*>& widgets)
    {
        for (QWidget* w : widgets) w->installEventFilter(this);
    }
    // As a set it counts a widget painted twice as one and ignores the order of painting, neither
    // of which the test is about.
    std::set<QString> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) painted.insert(watched->objectName());
        // False passes the event on, so that the widget still paints itself while it is watched.
        return false;
    }
};

const QStringList kFaces = {"picExpression1", "picExpression2"};
const QStringList kLine = {"lblCheerleader"};
// The two lists must be defined above this one, because globals in one file are initialised in the
// order of their definitions.
const QStringList kBoth = kFaces + kLine;

void start(Harness& h)
{
    // The numbers rise from 1/32 to 20/32, all exact in a float and all different. They must be
    // queued before the click on Start, which uses them to deal.
    for (int i = 1; i <= 20; ++i) h.random.numbers.push_back(static_cast<float>(i) / 32);   // pair p in boxes p and p + 10
    h.clickButton(h.game->cmdStart);
}

} // namespace

class RedrawTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds this table by its name, the test's name with _data added, and runs the test
    // once for each row.
    void onlyWhatChangesIsDrawnAgain_data()
    {
        // The column type is Step, so each lambda in a row has to be wrapped in Step; a bare
        // lambda has a type of its own and would not fit the column.
        QTest::addColumn<Step>("before");
        QTest::addColumn<Step>("step");
        QTest::addColumn<QStringList>("drawn");
        QTest::addColumn<QStringList>("announced");
        // With the numbers queued by start, box 1 holds pair 1 and box 2 holds pair 2, so the
        // second click is a miss.
        const Step startThenMiss = [](Harness& h) {
            start(h);
            h.clickBox(1);
            h.clickBox(2);
        };
        QTest::newRow("a first pick under the game's first prompt: the smile stays")
            << Step(start) << Step([](Harness& h) { h.clickBox(1); }) << kLine << QStringList{"Guess the matching box."};
        QTest::newRow("a miss") << Step([](Harness& h) { start(h); h.clickBox(1); }) << Step([](Harness& h) { h.clickBox(2); })
                                << kBoth << QStringList{"Sorry, try again. 1 try, 0 matches"};
        // Boxes 3 and 13 both hold pair 3. The first click belongs to the preparation, so only the
        // match itself is measured.
        QTest::newRow("a match") << Step([](Harness& h) { start(h); h.clickBox(3); })
                                 << Step([](Harness& h) { h.clickBox(13); }) << kBoth
                                 << QStringList{"You found a match! 1 try, 1 match"};
        QTest::newRow("the prompt's return after a miss") << startThenMiss << Step([](Harness& h) { h.advance(2000); })
                                                          << kBoth << QStringList{"Click on a green box."};
        // The capture is by value because the lambda runs after this function has returned, when a
        // reference to startThenMiss would dangle.
        QTest::newRow("a first pick under the prompt after a miss: the straight face stays")
            << Step([=](Harness& h) { startThenMiss(h); h.advance(2000); }) << Step([](Harness& h) { h.clickBox(4); })
            << kLine << QStringList{"Guess the matching box."};
        // Unlike the row before, no time passes after the miss, so the frown is still up and the
        // pick changes the faces as well as the text.
        QTest::newRow("a first pick right after a miss") << startThenMiss << Step([](Harness& h) { h.clickBox(4); })
                                                         << kBoth << QStringList{"Guess the matching box."};
        // The miss has already left this text in crimson, so nothing is painted, yet the text is
        // heard again. Called directly, ShowMessage announces the bare text without the counts
        // that a real miss adds.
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
        // Without this, paints still queued from the preparation would arrive after the watch
        // starts and be counted as the step's.
        QApplication::processEvents();   // what came before is drawn
        std::vector<QWidget*> watched;
        for (const QString& name : kBoth) watched.push_back(h.widget(name.toLatin1().constData()));
        PaintWatch watch(watched);
        ear.heard.clear();
        step(h);
        // Qt queues repaints rather than doing them at once, so the step's paints reach the watch
        // only here.
        QApplication::processEvents();
        QCOMPARE(watch.painted, std::set<QString>(drawn.begin(), drawn.end()));
        QStringList heard;
        for (const std::string& text : ear.texts()) heard << QString::fromStdString(text);
        // As a list this checks order and number too: a text announced twice fails.
        QCOMPARE(heard, announced);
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
};

// The macro supplies main with the QApplication that widgets need. The moc file has to be included
// after the class, since Q_OBJECT stands in a .cpp file.
QTEST_MAIN(RedrawTest)
#include "test_redraws.moc"
