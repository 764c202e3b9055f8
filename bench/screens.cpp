// The window in each state a game passes through, written as PNG files
// into a folder, so that two builds can be held to each other pixel for
// pixel: every content kind, the picks and their comments, the prompt, a
// pause, a won game with its rating, the count of tries at 1000 (drawn
// smaller to fit its label) and a game lost at the hour.
//
//   screens FOLDER         (then: cmp FOLDER_BEFORE/*.png with FOLDER_AFTER/*.png)
#include "tests/support/harness.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: screens FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    Harness h;
    frmPairwickGame& g = *h.game;
    int shot = 0;
    const auto save = [&](const QString& what) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const QString name = QString("%1/%2-%3.png").arg(folder).arg(++shot, 3, 10, QChar('0')).arg(what);
        if (!h.grabWindow().save(name)) std::fprintf(stderr, "screens: cannot write %s\n", qPrintable(name));
    };
    const auto wait = [&](int ms) {
        h.advance(ms);
        QCoreApplication::processEvents();
    };

    save("start");
    // Each kind once round, back to the digits: "symbol", "shape", ... "digit".
    for (std::size_t i = 0; i < contentKinds().size(); ++i) {
        h.clickButton(g.cmdChange);
        save(QString::fromStdString(h.kind()).toLower());
    }
    h.clickButton(g.cmdStart);
    save("started");
    const auto [a1, b1] = h.boxesOf(1);
    const auto [a2, b2] = h.boxesOf(2);
    h.clickBox(a1);
    save("first-pick");
    h.clickBox(a2);
    save("miss");
    wait(500);
    save("miss-blanked");
    wait(2000);
    save("prompt-after-miss");
    h.clickBox(a1);
    h.clickBox(b1);
    save("match");
    wait(500);
    save("pair-hidden");
    h.clickButton(g.cmdStart);
    save("paused");
    h.clickButton(g.cmdStart);
    save("resumed");
    wait(61000);
    save("a-minute-on");
    for (int pair = 2; pair <= 10; ++pair) {
        const auto [a, b] = h.boxesOf(pair);
        h.clickBox(a);
        h.clickBox(b);
        wait(600);
    }
    wait(1000);
    save("won");
    h.clickButton(g.cmdStart);
    save("second-game");
    // 1000 tries: the count outgrows its label and is drawn smaller.
    for (int t = 0; t < 999; ++t) {
        h.clickBox(a1);
        h.clickBox(a2);
        if (t == 98) save("99-tries");
        if (t == 99) save("100-tries");
    }
    save("999-tries");
    h.clickBox(a1);
    h.clickBox(a2);
    save("lost-at-1000");
    h.clickButton(g.cmdStart);
    save("third-game");
    wait(3600 * 1000);
    save("lost-at-the-hour");
    std::printf("%d pictures in %s\n", shot, qPrintable(folder));
    return 0;
}
