// The rules of the game written down a second time, apart from the game:
// phases, board, picks, the pending hiding and blanking, counters, clock,
// message line, faces, captions, focus and ratings, on a virtual clock of
// its own. It shares no code with the game and knows nothing of Qt; random
// play runs it beside the real window and compares the two after every
// event.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class RulesModel {
public:
    // Everything the player can see or the rules can read, as named values.
    using Observation = std::vector<std::pair<std::string, std::string>>;

    enum class Button { Start, Change, Help };

    RulesModel();

    // --- What the player does ---
    // A left click where box k stands: a box taken off, or one in a hidden
    // frame, is not there, and the click falls on what lies behind it.
    void clickBox(int k);
    // Press, release, a second press that arrives as a double-click, release.
    void doubleClickBox(int k);
    void clickButton(Button b);
    // Alt and a letter: the button whose caption marks that letter.
    void accessKey(char letter);
    // Time passes; timers fall due in time order, ties in the order started.
    void advance(std::int64_t ms);

    // Whether the desktop's opener starts when Help asks for it (and then
    // ends well at once); when it cannot, the game shows the text itself.
    bool openerStarts = true;
    // A modal message box: called with its text while it is open.
    std::function<void(const std::string& text)> onMessageBox;
    // The ShuffleBoard random numbers: the same source the test gives the game.
    std::function<float()> nextRandom;

    Observation observe() const;
    // How many content kinds Change Contents goes round.
    static int kindCount();
    // Which pair a box shows now (the contents to expect), or 0.
    int pairShownIn(int k) const { return boxVisible_[k] && boxShows_[k] ? board_[k] : 0; }
    const std::string& kind() const { return kind_; }
    bool gameInProgress() const { return inProgress_; }
    bool gameOver() const { return over_; }
    bool gamePaused() const { return paused_; }
    bool firstPicked() const { return firstPicked_; }
    int firstBox() const { return firstBox_; }
    int pairOf(int k) const { return board_[k]; }
    bool boxOnBoard(int k) const { return boxVisible_[k]; }
    int tries() const { return tries_; }
    int matches() const { return matches_; }

private:
    enum TimerId { GameTime, WonGame, HideContents, HideBoxes, Cheerleader, TimerCount };
    struct TimerState {
        const char* name;
        int interval;
        bool enabled = false;
        std::int64_t due = 0;
        std::uint64_t order = 0;
    };
    struct Colour {
        int r, g, b;
    };

    void enable(TimerId t);
    void disable(TimerId t);
    void fire(TimerId t);

    void command(Button b);
    void boxClicked(int k);
    void firstPick();
    void secondPick();
    void match();
    void miss();
    void blankAll();
    void takePairOff();
    void prompt();
    void tick();
    void finishWon();
    void finishLost();
    void startGame();
    void pause();
    void resume();
    void endGame();
    void resetDisplay();
    void orderedBoard();
    void nextKind();
    void shuffle();
    void openHelp();
    void say(const std::string& text, Colour c);
    void messageBox(const std::string& text);

    std::array<TimerState, TimerCount> timers_{{{"tmrGameTime", 1000},
                                                {"tmrWonGame", 500},
                                                {"tmrHideContents", 500},
                                                {"tmrHideBoxes", 500},
                                                {"tmrCheerleader", 2000}}};
    std::int64_t now_ = 0;
    std::uint64_t nextOrder_ = 0;

    bool inProgress_ = false, paused_ = false, over_ = false;
    bool firstPicked_ = false, lastMatched_ = false;
    int tries_ = 0, matches_ = 0, seconds_ = 0;
    int firstBox_ = 0, pickedBox_ = 0, matched1_ = 0, matched2_ = 0;
    std::array<int, 21> board_{};
    std::array<bool, 21> boxVisible_{}, boxShows_{};
    std::string kind_ = "Digit";

    bool frameVisible_ = true;
    std::string frameCaption_ = "Match Digits";
    std::string startCaption_ = "&Start New Game", changeCaption_ = "&Change Contents";
    std::string matchesCaption_ = "0", triesCaption_ = "0", timeCaption_ = "0:00";
    std::string message_ = "Pairwick Game";
    Colour colour_{0, 0, 255};
    std::string face_ = "Smile";   // the built-in face looks as the smiling one does
    std::string focus_ = "cmdStart";
    int helpWindowShown_ = 0;
};
