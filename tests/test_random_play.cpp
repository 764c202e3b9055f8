// Random play in virtual time: fast clicks on any box, double-clicks, any
// button, access keys, time passing, message boxes answered; after every
// event, what the rules allow must still hold.
//
// A failing run names its seed; replay it alone with PAIRWICK_SEED=<seed>
// (and PAIRWICK_EVENTS=<n> to change the length of a run).
#include "tests/support/harness.h"

#include <QTest>

#include <cstdlib>
#include <random>
#include <set>
#include <sstream>

namespace {

int envInt(const char* name, int fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

QtMessageHandler previousHandler = nullptr;

// Alt with a letter that no caption holds goes unanswered, and Qt says so.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("Keyboard event not accepted"))) return;
    previousHandler(type, context, message);
}

class Checker {
public:
    explicit Checker(Harness& h) : h_(h), g_(*h.game) {}
    long checks = 0;

    // What is wrong now, or nothing.
    std::string violation()
    {
        std::ostringstream out;
        ++checks;
        const std::string phase = h_.phase();
        if (phase == "impossible") return "the phase flags form no phase";

        int count[11] = {};
        for (int k = 1; k <= 20; ++k) {
            const int pair = g_.intBoard(k);
            if (pair < 1 || pair > 10) return "intBoard holds " + std::to_string(pair);
            ++count[pair];
        }
        for (int p = 1; p <= 10; ++p)
            if (count[p] != 2) return "pair " + std::to_string(p) + " stands " + std::to_string(count[p]) + " times";

        if (g_.intNumTries < 0 || g_.intNumTries > 1000) return "intNumTries is " + std::to_string(g_.intNumTries);
        if (g_.intNumMatches < 0 || g_.intNumMatches > 10) return "intNumMatches is " + std::to_string(g_.intNumMatches);
        if (g_.intNumMatches > g_.intNumTries) return "more matches than tries";
        if (g_.tmrHideContents.enabled() && g_.tmrHideBoxes.enabled()) return "both 500 ms timers run";

        const bool inGame = phase == "Playing" || phase == "Paused";
        const char* start = phase == "Playing" ? "&Pause Game" : phase == "Paused" ? "&Resume Game" : "&Start New Game";
        const char* change = inGame ? "&Abort Game" : "&Change Contents";
        if (g_.cmdStart.caption() != start || g_.cmdChange.caption() != change)
            return "captions " + g_.cmdStart.caption() + " / " + g_.cmdChange.caption() + " in " + phase;
        if (g_.frameBoxArray.visible() != (phase != "Paused")) return "board frame shown wrongly in " + phase;
        if (g_.tmrGameTime.enabled() != (phase == "Playing")) return "clock runs wrongly in " + phase;

        std::set<int> hidden, showing;
        for (int k = 1; k <= 20; ++k) {
            if (!g_.picBox(k).visible()) hidden.insert(k);
            else if (!h_.boxIsBlank(k)) showing.insert(k);
        }
        if (!inGame) {
            if (!hidden.empty()) return "a box is hidden between games";
            if (showing.size() != 20) return "a box is blank between games";
            return {};
        }
        // In play the boxes on show are the standing first pick, or the two of the last try.
        std::set<int> expected;
        if (g_.blnFirstPicked) expected = {g_.intFirstBox};
        else if (g_.tmrHideContents.enabled() || g_.tmrHideBoxes.enabled()) expected = {g_.intFirstBox, g_.intPickedBox};
        if (showing != expected) {
            out << "boxes on show:";
            for (int k : showing) out << ' ' << k;
            out << ", expected:";
            for (int k : expected) out << ' ' << k;
            return out.str();
        }
        // A hidden box is only ever one of a found pair, both of whose boxes are gone.
        for (int k : hidden)
            for (int other = 1; other <= 20; ++other)
                if (other != k && g_.intBoard(other) == g_.intBoard(k) && !hidden.count(other))
                    return "box " + std::to_string(k) + " is hidden without its partner";
        const int found = g_.intNumMatches - (g_.tmrHideBoxes.enabled() ? 1 : 0);
        if (int(hidden.size()) != 2 * found) return "hidden boxes do not match the pairs found";
        return {};
    }

private:
    Harness& h_;
    frmPairwickGame& g_;
};

} // namespace

class RandomPlayTest : public QObject {
    Q_OBJECT

    // One seeded run; an empty string when every check held.
    long boxCount = 0, wins = 0, losses = 0;

    std::string run(unsigned seed, int events, long& eventCount, long& checkCount)
    {
        Harness h;
        frmPairwickGame& g = *h.game;
        Checker checker(h);
        std::mt19937 rng(seed);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        std::string failure;
        int boxesShown = 0;
        bool wasOver = false;

        h.messages.whileOpen = [&](const std::string& text) {
            ++boxesShown;
            // Time passes while the player reads the box.
            if (text.rfind("The help file", 0) == 0) {
                // Help's own word comes during a pause, whose pending blanking,
                // hiding or won-game finish goes on behind it.
                const std::string phase = h.phase();
                h.advance(pick(0, 5000));
                if (h.phase() != phase && h.phase() != "Game over" && failure.empty())
                    failure = "the phase changed from " + phase + " behind the help box";
                return;
            }
            // The game's own boxes come after the end of the game: nothing runs, nothing changes.
            for (ui::Timer* t : {&g.tmrGameTime, &g.tmrWonGame, &g.tmrHideContents, &g.tmrHideBoxes, &g.tmrCheerleader})
                if (t->enabled() && failure.empty()) failure = t->name() + " runs while the box \"" + text + "\" is open";
            const std::string message = g.lblCheerleader.caption();
            h.advance(pick(0, 5000));
            if (g.lblCheerleader.caption() != message && failure.empty()) failure = "the message line changed behind a box";
        };
        if (!QTest::qWaitForWindowActive(h.window())) return "the window never became active";

        const Qt::Key keys[] = {Qt::Key_S, Qt::Key_P, Qt::Key_R, Qt::Key_A, Qt::Key_C, Qt::Key_H, Qt::Key_G};
        for (int e = 0; e < events && failure.empty(); ++e) {
            std::string what;
            const int kind = pick(0, 99);
            if (kind < 30 && g.blnFirstPicked) {
                // A player with a good memory: the partner of the standing pick.
                int partner = 0;
                for (int k = 1; k <= 20; ++k)
                    if (k != g.intFirstBox && g.intBoard(k) == g.intBoard(g.intFirstBox)) partner = k;
                what = "click on the partner, box " + std::to_string(partner);
                h.clickBox(partner);
            } else if (kind < 60) {
                const int k = pick(1, 20);
                what = "click on box " + std::to_string(k);
                h.clickBox(k);
            } else if (kind < 66) {
                const int k = pick(1, 20);
                what = "double-click on box " + std::to_string(k);
                h.doubleClickBox(k);
            } else if (kind < 69) {
                ui::Button* buttons[] = {&g.cmdStart, &g.cmdChange, &g.cmdHelp};
                ui::Button* b = buttons[pick(0, 2)];
                h.launcher.succeed = pick(0, 1) == 1;
                what = "click on " + b->name();
                h.clickButton(*b);
            } else if (kind < 72) {
                const Qt::Key key = keys[pick(0, int(std::size(keys)) - 1)];
                what = "Alt+" + QKeySequence(key).toString().toStdString();
                QTest::keyClick(h.window(), key, Qt::AltModifier);
            } else {
                const int ms = pick(0, 2500);
                what = "wait " + std::to_string(ms) + " ms";
                h.advance(ms);
            }
            ++eventCount;
            if (g.blnGameOver && !wasOver) g.intNumMatches == 10 ? ++wins : ++losses;
            wasOver = g.blnGameOver;
            if (failure.empty()) failure = checker.violation();
            if (!failure.empty()) failure = "event " + std::to_string(e) + " (" + what + "): " + failure;
        }
        checkCount += checker.checks;
        boxCount += boxesShown;
        return failure;
    }

private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(quietHandler); }

    void randomPlayKeepsTheRules()
    {
        const int fixedSeed = envInt("PAIRWICK_SEED", -1);
        const int events = envInt("PAIRWICK_EVENTS", 3000);
        const int runs = fixedSeed >= 0 ? 1 : envInt("PAIRWICK_RUNS", 30);
        long eventCount = 0, checkCount = 0;
        for (int i = 0; i < runs; ++i) {
            const unsigned seed = fixedSeed >= 0 ? unsigned(fixedSeed) : unsigned(1000 + i);
            const std::string failure = run(seed, events, eventCount, checkCount);
            if (!failure.empty()) {
                const QString text = QString("seed %1, %2 -- replay with PAIRWICK_SEED=%1").arg(seed).arg(QString::fromStdString(failure));
                QFAIL(qPrintable(text));
            }
        }
        qInfo("random play: %d runs, %ld events, %ld checks, %ld games won, %ld lost, %ld message boxes answered", runs,
              eventCount, checkCount, wins, losses, boxCount);
    }
};

QTEST_MAIN(RandomPlayTest)
#include "test_random_play.moc"
