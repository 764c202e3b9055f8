// The play itself, in process on the offscreen platform: whole scripted
// games of 30 tries with every timer, repeated; the time of each click on
// a box with the redraw it causes, p50 and p99.
//
//   bench_play [--games N] [--callgrind]
// With --callgrind, run under valgrind --tool=callgrind --collect-atstart=no:
// only the clicks and their redraws are counted, so instructions per click
// are the total divided by the clicks printed.
#include "tests/support/harness.h"
#include "ui/picture_widget.h"

#include <QApplication>
#include <QTest>

#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>


int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int games = 200;
    bool counting = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--games") && i + 1 < argc) games = std::atoi(argv[++i]);
        if (!std::strcmp(argv[i], "--callgrind")) counting = true;
    }

    Harness h;
    frmPairwickGame& g = *h.game;
    // Click times in whole microseconds, counted: the memory stays the same
    // however many games are played.
    std::vector<std::uint64_t> perMicrosecond(100000);   // the last holds 0.1 s and more
    std::uint64_t clicks = 0;
    double slowest = 0;
    auto click = [&](int k) {
        QWidget* box = g.picBox(k).widget();
        if (!box->isVisible()) return;
        const auto t0 = std::chrono::steady_clock::now();
        if (counting) CALLGRIND_TOGGLE_COLLECT;
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(30, 30));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();   // the redraw of what the click changed
        if (counting) CALLGRIND_TOGGLE_COLLECT;
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        ++perMicrosecond[std::min(perMicrosecond.size() - 1, static_cast<std::size_t>(us))];
        ++clicks;
        slowest = std::max(slowest, us);
    };
    auto wait = [&](int ms) {
        h.advance(ms);
        QCoreApplication::processEvents();
    };

    for (int game = 0; game < games; ++game) {
        h.clickButton(g.cmdStart);
        QCoreApplication::processEvents();
        // 20 misses, then the ten pairs: every other try settles early.
        for (int t = 0; t < 20; ++t) {
            click(h.boxesOf(1 + t % 9).first);
            click(h.boxesOf(2 + t % 9).first);
            wait(t % 2 ? 600 : 200);
        }
        for (int pair = 1; pair <= 10; ++pair) {
            const auto [a, b] = h.boxesOf(pair);
            click(a);
            click(b);
            wait(pair % 2 ? 600 : 200);
        }
        wait(2500);   // the pair goes, the game is won, its rating answered
        if (!g.blnGameOver || g.intNumTries != 30) {
            std::fprintf(stderr, "bench_play: game %d ended with %d tries\n", game, int(g.intNumTries));
            return 1;
        }
    }

    // The click below which the given share of all clicks lie, to the microsecond.
    const auto at = [&](double q) {
        std::uint64_t seen = 0;
        for (std::size_t us = 0; us < perMicrosecond.size(); ++us)
            if ((seen += perMicrosecond[us]) > static_cast<std::uint64_t>(q * static_cast<double>(clicks))) return double(us);
        return slowest;
    };
    std::printf("games %d\nclicks %llu\nclick_p50_us %.0f\nclick_p99_us %.0f\nclick_max_us %.1f\n", games,
                static_cast<unsigned long long>(clicks), at(0.5), at(0.99), slowest);
    return 0;
}
