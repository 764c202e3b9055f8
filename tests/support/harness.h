// A game in a test: the real window on the offscreen platform, with time
// advanced by hand and message boxes, launches and random numbers under
// the test's control.
#pragma once

#include "app/frmPairwickGame.h"
#include "tests/support/manual_clock.h"
#include "ui/texts.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The same pixels: as QImage's operator== says, at memcmp's speed for the
// drawings the tests compare most (32-bit RGB, whose unused byte Qt keeps
// at 0xff).
bool samePixels(const QImage& a, const QImage& b);

// The game's own help window (ui::QtTextWindow's), shown or not; none if
// it was never made.
QWidget* ownHelpWindow();

// The device pixels alone, in 32-bit RGB, whatever ratio the image is marked with.
QImage devicePixels(QImage image);

struct RecordingMessages : core::MessagePresenter {
    struct Shown {
        std::string title, text;
    };
    std::vector<Shown> shown;
    std::function<void(const std::string& text)> whileOpen;   // runs as if the box were open
    void show(const std::string& title, const std::string& text) override
    {
        shown.push_back({title, text});
        if (whileOpen) whileOpen(text);
    }
};

// Records what it is asked to start. It starts when told to succeed; a
// started program ends when the test says so, or at once with endsAtOnce.
struct RecordingLauncher : core::Launcher {
    struct Launch {
        std::string program;
        std::vector<std::string> arguments;
    };
    std::vector<Launch> launches;
    bool succeed = true;
    std::optional<bool> endsAtOnce;   // how a started program ends, at once
    std::vector<std::function<void(bool)>> running;
    bool start(const std::string& program, const std::vector<std::string>& arguments,
               std::function<void(bool)> whenDone) override
    {
        launches.push_back({program, arguments});
        if (!succeed) return false;
        if (endsAtOnce) whenDone(*endsAtOnce);
        else running.push_back(std::move(whenDone));
        return true;
    }
    // The oldest program still running ends, well or not.
    void end(bool endedWell)
    {
        auto whenDone = std::move(running.front());
        running.erase(running.begin());
        whenDone(endedWell);
    }
};

struct RecordingTextWindow : core::TextWindow {
    struct Shown {
        std::string title, text;
    };
    std::vector<Shown> shown;
    core::TextWindow* alsoTo = nullptr;   // a real window that shows it as well
    void show(const std::string& title, const std::string& text) override
    {
        shown.push_back({title, text});
        if (alsoTo) alsoTo->show(title, text);
    }
};

// Hands out the numbers it is given, then goes on with a fixed sequence.
struct ScriptedRandom : core::RandomSource {
    std::vector<float> numbers;
    size_t position = 0;
    unsigned state = 12345;
    int seedings = 0;
    void seedFromClock() override { ++seedings; }
    float next() override
    {
        if (position < numbers.size()) return numbers[position++];
        state = state * 1103515245u + 12345u;
        return static_cast<float>((state >> 8) & 0xFFFFFF) / 16777216.0f;
    }
};

inline const std::vector<int> allPairs{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// Data rows named "Shape 3", with the columns kind (QString) and pair (int):
// one for each kind and pair given.
void addKindPairRows(const std::vector<std::string>& kinds, const std::vector<int>& pairs);
// The content kinds by the names their rows give them ("Digit", ...), in
// the order of the enum: all of them, those whose pairs are printed (a
// digit or a text) and those drawn as figures, as their rows say.
std::vector<std::string> contentKinds();
std::vector<std::string> printedKinds();
std::vector<std::string> figureKinds();
// What a printed pair's box prints, as its row says: " 4", " ~".
std::string printedText(const std::string& kind, int pair);

// Listens in place of a screen reader while it lives: accessibility is
// switched on (the window then makes its announcer), and every
// announcement sent is heard, in order, with the object it comes from.
// So is each time a screen reader is told that a control's description has
// changed (a box's "covered", "shows 3"), with the description it reads then.
struct ScreenReaderEar {
    ScreenReaderEar();
    ~ScreenReaderEar();
    struct Heard {
        std::string text;
        QObject* from;
    };
    std::vector<Heard> heard;
    std::vector<Heard> newDescriptions;
    std::vector<std::string> texts() const;
};

struct Harness {
    // The build's program folder, with the face files and the help file.
    static std::string builtProgramFolder();

    explicit Harness(std::string programFolder = builtProgramFolder());
    ~Harness();

    core::ManualClock clock;
    RecordingMessages messages;
    RecordingLauncher launcher;
    RecordingTextWindow helpWindow;
    ScriptedRandom random;
    ui::CatalogueTexts texts;
    std::unique_ptr<frmPairwickGame> game;

    QWidget* window() const;
    QWidget* widget(const char* name) const;
    // What a control shows on screen now, at 1:1.
    QImage grab(const char* name) const;
    QImage grabWindow() const;
    // The pixels inside a box's border.
    QImage boxImage(int k) const;
    bool boxIsBlank(int k) const;

    // Which face a face box shows, read off its pixels (face_reading.h):
    // "Laugh", "Smile", "Flatmouth", "Frown", or "?".
    std::string face(const char* box = "picExpression1") const;
    // The face both boxes show, or "different".
    std::string faces() const;

    // "Idle", "Playing", "Paused", "Game over", or "impossible".
    std::string phase() const;
    // The content kind, by its row's name: "Digit", ...
    std::string kind() const { return ContentKindName(game->strContentKind); }

    // A left click where box k stands, as the player makes it: a box that is
    // hidden, or in a hidden frame, is not there, and what lies behind it
    // takes the click.
    void clickBox(int k);
    void doubleClickBox(int k);
    // The name of the control with the keyboard focus, or "none".
    std::string focused() const;
    void clickButton(ui::Button& button);

    // The two boxes that hold a pair, read off the board.
    std::pair<int, int> boxesOf(int pair) const;
    // Box 1 drawn holding this pair in this kind of contents; what it shows.
    QImage drawPair(const std::string& kind, int pair);

    // Time passes by itself only here.
    void advance(std::int64_t ms) { clock.advance(ms); }
};
