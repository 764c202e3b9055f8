// Random play in virtual time, the real window beside a model of the rules:
// clicks where any box stands (taken off or not), double-clicks, buttons,
// access keys, time passing, message boxes answered after a while. After
// every event everything the player can see or the rules can read must be
// the same in both.
//
// Three kinds of player share the seeds: one who does everything, one who
// never finds a pair (and so reaches the 1000th try), and one who mostly
// waits (and so reaches the 3600th second).
//
// A failing run names its seed and event; replay it alone with
// PAIRWICK_SEED=<seed> (PAIRWICK_EVENTS sets a run's length; PAIRWICK_RUNS
// and PAIRWICK_FIRST_SEED choose the runs of one test entry).
#include "tests/support/harness.h"
#include "tests/support/rules_model.h"
#include "rules/kinds.h"

#include <QTest>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <random>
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

// What the boxes show for each kind and pair, drawn by the game itself on
// its ordered board, to tell which pair a box shows.
class Pictures {
public:
    Pictures()
    {
        Harness h;
        for (int i = 0; i < kContentKinds; ++i) {
            h.game->strContentKind = static_cast<ContentKind>(i);
            h.game->ShowBoardInOrder();
            for (int pair = 1; pair <= 10; ++pair) byKind_[h.kind()][pair] = h.boxImage(pair);
        }
    }
    std::string whatBoxShows(const Harness& h, int k, const std::string& kind, int expectedPair) const
    {
        const QImage shown = h.boxImage(k);
        const auto& pictures = byKind_.at(kind);
        if (expectedPair && samePixels(shown, pictures[expectedPair])) return "shows pair " + std::to_string(expectedPair);
        for (int pair = 1; pair <= 10; ++pair)
            if (samePixels(shown, pictures[pair])) return "shows pair " + std::to_string(pair);
        return "shows something that is no pair of the kind " + kind;
    }
private:
    std::map<std::string, std::array<QImage, 11>> byKind_;
};

std::string colourText(core::Color c) { return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")"; }

// The game, observed as the model observes itself.
RulesModel::Observation observeGame(const Harness& h, const RulesModel& model, const Pictures& pictures)
{
    const frmPairwickGame& g = *h.game;
    const auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    std::string board;
    for (int k = 1; k <= 20; ++k) board += (k > 1 ? " " : "") + std::to_string(g.intBoard(k));
    RulesModel::Observation o = {
        {"blnGameInProgress", flag(g.blnGameInProgress)},
        {"blnGamePaused", flag(g.blnGamePaused)},
        {"blnGameOver", flag(g.blnGameOver)},
        {"blnFirstPicked", flag(g.blnFirstPicked)},
        {"blnLastTryMatched", flag(g.blnLastTryMatched)},
        {"intNumTries", std::to_string(g.intNumTries)},
        {"intNumMatches", std::to_string(g.intNumMatches)},
        {"intGameSeconds", std::to_string(g.intGameSeconds)},
        {"intBoard", board},
        {"strContentKind", ContentKindName(g.strContentKind)},
        {"lblNumMatches", g.lblNumMatches.caption()},
        {"lblNumTries", g.lblNumTries.caption()},
        {"lblGameTime", g.lblGameTime.caption()},
        {"lblCheerleader", g.lblCheerleader.caption()},
        {"lblCheerleader colour", colourText(g.lblCheerleader.foreColor())},
        {"faces", h.faces()},
        {"cmdStart", g.cmdStart.caption()},
        {"cmdChange", g.cmdChange.caption()},
        {"frameBoxArray", g.frameBoxArray.caption() + (g.frameBoxArray.visible() ? ", shown" : ", hidden")},
        {"focus", h.focused()},
        {"help window", "shown " + std::to_string(h.helpWindow.shown.size()) + " times"},
    };
    for (int k = 1; k <= 20; ++k) {
        const std::string state = !g.picBox(k).visible() ? "taken off"
                                  : h.boxIsBlank(k)      ? "blank"
                                                         : pictures.whatBoxShows(h, k, model.kind(), model.pairShownIn(k));
        o.push_back({"picBox(" + std::to_string(k) + ")", state});
    }
    for (const core::Timer* t : h.game->Timers()) o.push_back({t->name(), t->enabled() ? "enabled" : "disabled"});
    return o;
}

// Both sides, row by row, the rows that differ marked.
std::string sideBySide(const RulesModel::Observation& game, const RulesModel::Observation& model)
{
    std::ostringstream out;
    out << "\n    " << std::left;
    out.width(24);
    out << "" << "  the game  |  the rules\n";
    for (size_t i = 0; i < std::max(game.size(), model.size()); ++i) {
        const auto& a = i < game.size() ? game[i] : model[i];
        const std::string mine = i < game.size() ? game[i].second : "(none)";
        const std::string theirs = i < model.size() ? model[i].second : "(none)";
        out << (mine == theirs ? "    " : " >> ");
        out.width(24);
        out << a.first << "  " << mine << "  |  " << theirs << "\n";
    }
    return out.str();
}

enum class Player { Everything, NeverFinds, MostlyWaits };

Player playerFor(unsigned seed)
{
    switch (seed % 6) {
    case 4: return Player::NeverFinds;
    case 5: return Player::MostlyWaits;
    default: return Player::Everything;
    }
}

struct Totals {
    long events = 0, comparisons = 0, boxes = 0, won = 0, lostByTries = 0, lostByTime = 0;
};

} // namespace

class RandomPlayTest : public QObject {
    Q_OBJECT

    Totals totals;
    std::unique_ptr<Pictures> pictures;

    // One seeded run; an empty string when game and model agreed throughout.
    std::string run(unsigned seed, int events)
    {
        Harness h;
        frmPairwickGame& g = *h.game;
        RulesModel model;
        ScriptedRandom modelRandom;   // the same numbers the game is dealt
        model.nextRandom = [&] { return modelRandom.next(); };

        h.launcher.endsAtOnce = true;   // an opener that starts shows the text
        std::mt19937 rng(seed);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        auto chance = [&](int percent) { return pick(0, 99) < percent; };
        std::string failure;

        // The game's message boxes: each stays open a while, and the model is
        // told of the same box and the same while.
        std::deque<std::pair<std::string, int>> boxes;
        h.messages.whileOpen = [&](const std::string& text) {
            const int ms = pick(0, 5000);
            boxes.push_back({text, ms});
            ++totals.boxes;
            if (text == "Your mouse is very, very tired.") ++totals.lostByTries;
            if (text == "Did you fall asleep?") ++totals.lostByTime;
            h.advance(ms);
        };
        model.onMessageBox = [&](const std::string& text) {
            if (boxes.empty() || boxes.front().first != text) {
                if (failure.empty())
                    failure = "the rules show the message box \"" + text + "\"; the game shows " +
                              (boxes.empty() ? "none" : "\"" + boxes.front().first + "\"");
                return;
            }
            const int ms = boxes.front().second;
            boxes.pop_front();
            model.advance(ms);
        };
        if (!QTest::qWaitForWindowActive(h.window())) return "the window never became active";

        const Player player = playerFor(seed);
        const std::pair<Qt::Key, char> keys[] = {{Qt::Key_S, 'S'}, {Qt::Key_P, 'P'}, {Qt::Key_R, 'R'}, {Qt::Key_A, 'A'},
                                                 {Qt::Key_C, 'C'}, {Qt::Key_H, 'H'}, {Qt::Key_G, 'G'}};
        ui::Button* const buttons[] = {&g.cmdStart, &g.cmdChange, &g.cmdHelp};
        const RulesModel::Button modelButtons[] = {RulesModel::Button::Start, RulesModel::Button::Change, RulesModel::Button::Help};

        const auto clickBox = [&](int k, std::string& what) {
            what = "click where box " + std::to_string(k) + " stands";
            h.clickBox(k);
            model.clickBox(k);
        };
        const auto doubleClickBox = [&](int k, std::string& what) {
            what = "double-click where box " + std::to_string(k) + " stands";
            h.doubleClickBox(k);
            model.doubleClickBox(k);
        };
        const auto clickButton = [&](int i, std::string& what) {
            model.openerStarts = h.launcher.succeed = chance(50);
            what = "click on " + buttons[i]->name() + (i == 2 ? (h.launcher.succeed ? ", opener starts" : ", no opener") : "");
            h.clickButton(*buttons[i]);
            model.clickButton(modelButtons[i]);
        };
        const auto wait = [&](int ms, std::string& what) {
            what = "wait " + std::to_string(ms) + " ms";
            h.advance(ms);
            model.advance(ms);
        };
        // A box that is not the partner of the standing first pick.
        const auto anyButThePartner = [&] {
            for (;;) {
                const int k = pick(1, 20);
                if (!model.firstPicked() || model.pairOf(k) != model.pairOf(model.firstBox()) || k == model.firstBox()) return k;
            }
        };

        bool wasOver = false;
        for (int e = 0; e < events && failure.empty(); ++e) {
            std::string what;
            const int roll = pick(0, 99);
            if (player != Player::Everything && (!model.gameInProgress() || (model.gamePaused() && chance(50)))) {
                clickButton(0, what);   // these players only want to play: start or resume
            } else if (player == Player::NeverFinds) {
                if (roll < 90) clickBox(anyButThePartner(), what);
                else if (roll < 96) wait(pick(0, 700), what);
                else if (roll < 98) doubleClickBox(pick(1, 20), what);
                else clickButton(chance(80) ? 0 : 2, what);   // pause, resume or help; never an abort
            } else if (player == Player::MostlyWaits) {
                if (roll < 60) wait(pick(1000, 60000), what);
                else if (roll < 85) clickBox(pick(1, 20), what);
                else if (roll < 95) wait(pick(0, 2500), what);
                else clickButton(chance(80) ? 0 : 2, what);
            } else if (roll < 30 && model.firstPicked()) {
                // A player with a good memory: the partner of the standing pick.
                int partner = 0;
                for (int k = 1; k <= 20; ++k)
                    if (k != model.firstBox() && model.pairOf(k) == model.pairOf(model.firstBox())) partner = k;
                clickBox(partner, what);
            } else if (roll < 60) {
                clickBox(pick(1, 20), what);
            } else if (roll < 66) {
                doubleClickBox(pick(1, 20), what);
            } else if (roll < 69) {
                clickButton(pick(0, 2), what);
            } else if (roll < 72) {
                const auto [key, letter] = keys[pick(0, int(std::size(keys)) - 1)];
                model.openerStarts = h.launcher.succeed = chance(50);
                what = std::string("Alt+") + letter;
                QTest::keyClick(h.window(), key, Qt::AltModifier);
                model.accessKey(letter);
            } else {
                wait(pick(0, 2500), what);
            }
            ++totals.events;
            if (model.gameOver() && !wasOver && model.matches() == 10 && model.tries() < 1000) ++totals.won;
            wasOver = model.gameOver();

            if (failure.empty() && !boxes.empty()) failure = "the game shows the message box \"" + boxes.front().first + "\"; the rules show none";
            if (failure.empty()) {
                ++totals.comparisons;
                const auto seen = observeGame(h, model, *pictures);
                const auto expected = model.observe();
                if (seen != expected) failure = "the game and the rules differ:" + sideBySide(seen, expected);
            }
            if (!failure.empty()) failure = "event " + std::to_string(e) + " (" + what + "): " + failure;
        }
        return failure;
    }

private slots:
    void initTestCase()
    {
        previousHandler = qInstallMessageHandler(quietHandler);
        QVERIFY2(RulesModel::kindCount() == kContentKinds,
                 "the rules model (tests/support/rules_model.cpp) goes round as many content kinds as the game");
        pictures = std::make_unique<Pictures>();
    }

    void theGameFollowsTheRules()
    {
        const int fixedSeed = envInt("PAIRWICK_SEED", -1);
        const int events = envInt("PAIRWICK_EVENTS", 3200);
        const int runs = fixedSeed >= 0 ? 1 : envInt("PAIRWICK_RUNS", 40);
        const int firstSeed = envInt("PAIRWICK_FIRST_SEED", 1000);
        const bool checksEndings = fixedSeed < 0 && runs >= 6;
        // A replay says so: left exported in a shell, its variables would
        // otherwise pass for the whole tier.
        const char* runsSet = std::getenv("PAIRWICK_RUNS");
        if (fixedSeed >= 0 || (runsSet && *runsSet)) {
            std::string which;
            if (fixedSeed >= 0)
                which = "seed " + std::to_string(fixedSeed) + " (PAIRWICK_SEED)";
            else if (runs < 1)
                which = "no seed (PAIRWICK_RUNS=" + std::to_string(runs) + ")";
            else
                which = "seeds " + std::to_string(firstSeed) + " to " + std::to_string(firstSeed + runs - 1) + " (PAIRWICK_RUNS=" +
                        std::to_string(runs) + ")";
            std::fprintf(stderr, "replay: only %s, %d events a run; the every-ending-reached checks are %s\n", which.c_str(),
                         events, checksEndings ? "made on these runs alone" : "skipped");
            std::fflush(stderr);
        }
        for (int i = 0; i < runs; ++i) {
            const unsigned seed = fixedSeed >= 0 ? unsigned(fixedSeed) : unsigned(firstSeed + i);
            const std::string failure = run(seed, events);
            if (!failure.empty())
                QFAIL(qPrintable(QString("seed %1, %2\nreplay with PAIRWICK_SEED=%1").arg(seed).arg(QString::fromStdString(failure))));
        }
        qInfo("random play: %d runs, %ld events, %ld comparisons with the rules; %ld games won, %ld lost at the 1000th try, "
              "%ld at the 3600th second; %ld message boxes answered",
              runs, totals.events, totals.comparisons, totals.won, totals.lostByTries, totals.lostByTime, totals.boxes);
        // The seeds of a whole entry hold each kind of player; each must have met its end.
        if (checksEndings) {
            QVERIFY2(totals.lostByTries > 0, "no run reached the 1000th try");
            QVERIFY2(totals.lostByTime > 0, "no run reached the 3600th second");
            QVERIFY2(totals.won > 0, "no run won a game");
        }
    }
};

QTEST_MAIN(RandomPlayTest)
#include "test_random_play.moc"
