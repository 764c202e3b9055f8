/*
 * Plays the matching game on plain data, with no window, so that its state can be set beside the
 * real game's. Player actions come in through the click and key methods, and time through advance,
 * which fires the timers that fall due; both work on the same flags, board, captions and timers. A
 * pick acts at once, while timers carry the delayed steps: covering a miss, taking a matched pair
 * off, returning to the prompt and finishing a won game. Every end of a game goes through endGame,
 * which stops all timers before anything else is set. observe then writes the state out as names
 * and values.
 */
#include "tests/support/rules_model.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kTryLimit = 1000;
// In seconds. The tick that reaches 3600 loses the game without writing the time, so the last
// caption is 59:59.
constexpr int kTimeLimit = 3600;
// The content kinds in the order Change Contents goes round them, each with
// the caption of the board frame.
struct KindAndCaption {
    const char* kind;
    const char* caption;
};
constexpr KindAndCaption kKinds[] = {
    {"Digit", "Match Digits"}, {"Symbol", "Match Symbols"}, {"Shape", "Match Shapes"}, {"Lines", "Match Crossed Lines"}};
constexpr int kKindCount = static_cast<int>(std::size(kKinds));

std::string colourText(int r, int g, int b)
{
    return "(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ")";
}

} // namespace

RulesModel::RulesModel()
{
    boxVisible_.fill(true);
    boxShows_.fill(true);
    // Boxes 11 to 20 repeat the pairs of 1 to 10: box 13 holds pair 3. Boxes count from 1, and
    // index 0 is not used.
    for (int k = 1; k <= 20; ++k) board_[k] = k <= 10 ? k : k - 10;
}

// --- The clock ---

void RulesModel::enable(TimerId t)
{
    TimerState& timer = timers_[t];
    if (timer.enabled) return;   // a running timer keeps its interval
    timer.enabled = true;
    timer.due = now_ + timer.interval;
    timer.order = nextOrder_++;
}

void RulesModel::disable(TimerId t) { timers_[t].enabled = false; }

// The earliest timer is chosen anew in each round, because firing one may start, stop or move
// others. Timers due at the same moment fire in the order they were last started or fired.
void RulesModel::advance(std::int64_t ms)
{
    const std::int64_t end = now_ + ms;
    for (;;) {
        int next = -1;
        for (int t = 0; t < TimerCount; ++t) {
            const TimerState& timer = timers_[t];
            if (!timer.enabled || timer.due > end) continue;
            if (next < 0 || timer.due < timers_[next].due ||
                (timer.due == timers_[next].due && timer.order < timers_[next].order))
                next = t;
        }
        if (next < 0) break;
        // The clock stands at the due time while the handler runs, so a timer it enables counts
        // from there and not from the end of the whole step.
        now_ = timers_[next].due;
        // Set for its next turn before it fires, so that a handler that disables the timer has the
        // last word.
        timers_[next].due += timers_[next].interval;
        timers_[next].order = nextOrder_++;
        fire(TimerId(next));
    }
    // A message box callback may have advanced the clock past end already, and time must not go
    // back.
    now_ = std::max(now_, end);
}

// GameTime repeats until it is disabled. The other timers run once, since what they call here
// disables them.
void RulesModel::fire(TimerId t)
{
    switch (t) {
    case GameTime: tick(); break;
    case WonGame: disable(WonGame); finishWon(); break;
    case HideContents: blankAll(); break;
    case HideBoxes: takePairOff(); break;
    case Cheerleader: prompt(); break;
    default: break;
    }
}

// --- What the player does ---

void RulesModel::clickBox(int k)
{
    if (!frameVisible_ || !boxVisible_[k]) return;   // the click lands on the frame or the window
    boxClicked(k);
}

void RulesModel::doubleClickBox(int k)
{
    // The second press arrives as a double-click, which runs nothing.
    clickBox(k);
}

void RulesModel::clickButton(Button b)
{
    focus_ = b == Button::Start ? "cmdStart" : b == Button::Change ? "cmdChange" : "cmdHelp";
    command(b);
}

// The key is the letter after the & in the captions as they read now, in either case. So P pauses
// while the button says "&Pause Game" and does nothing once it says "&Resume Game".
void RulesModel::accessKey(char letter)
{
    const auto marks = [&](const std::string& caption) {
        const auto amp = caption.find('&');
        return amp != std::string::npos && amp + 1 < caption.size() &&
               std::tolower(static_cast<unsigned char>(caption[amp + 1])) == std::tolower(static_cast<unsigned char>(letter));
    };
    if (marks(startCaption_)) clickButton(Button::Start);
    else if (marks(changeCaption_)) clickButton(Button::Change);
    else if (marks("&Help")) clickButton(Button::Help);
}

// --- Commands and phases ---

void RulesModel::command(Button b)
{
    // After a finished game, whichever button is pressed first clears the old result and then does
    // its own work: Change, for example, resets the display and also moves to the next kind.
    if (over_) resetDisplay();
    switch (b) {
    case Button::Start: {
        const bool inProgress = inProgress_, paused = paused_;   // read once
        if (!inProgress) startGame();
        else if (!paused) pause();
        else resume();
        break;
    }
    case Button::Change:
        // Aborting goes through the game-over state and straight out of it: endGame sets over_,
        // and resetDisplay clears it and puts the board back in order.
        if (!inProgress_) nextKind();
        else { endGame(); resetDisplay(); }
        break;
    case Button::Help:
        if (inProgress_) pause();
        focus_ = "picExpression2";
        openHelp();
        break;
    }
}

// firstPicked_ and lastMatched_ must be set before prompt, which picks its text and face by them.
// The boxes are not made visible here, because the constructor and endGame leave them so.
void RulesModel::startGame()
{
    firstPicked_ = false;
    lastMatched_ = true;
    inProgress_ = true;
    paused_ = false;
    seconds_ = matches_ = tries_ = 0;
    focus_ = "picExpression2";
    shuffle();
    boxShows_.fill(false);
    startCaption_ = "&Pause Game";
    changeCaption_ = "&Abort Game";
    prompt();
    enable(GameTime);
}

// HideContents, HideBoxes and WonGame run on during a pause, so a game whose last pair is matched
// can still finish. Cheerleader is stopped because its prompt would overwrite the pause message.
void RulesModel::pause()
{
    paused_ = true;
    frameVisible_ = false;
    disable(GameTime);
    disable(Cheerleader);
    face_ = lastMatched_ ? "Smile" : "Flatmouth";
    say("<<Game Paused>>", {0, 0, 0});
    startCaption_ = "&Resume Game";
}

void RulesModel::resume()
{
    paused_ = false;
    focus_ = "picExpression2";
    frameVisible_ = true;
    prompt();
    startCaption_ = "&Pause Game";
    // The timer starts on a full interval; the part of a second that had passed before the pause
    // is dropped.
    enable(GameTime);
}

// Uncovers the whole board but leaves counts, message and face to the caller. firstPicked_ and
// lastMatched_ keep their last values until startGame.
void RulesModel::endGame()
{
    for (TimerId t : {GameTime, Cheerleader, HideContents, HideBoxes, WonGame}) disable(t);
    inProgress_ = false;
    paused_ = false;
    over_ = true;
    frameVisible_ = true;
    boxVisible_.fill(true);
    boxShows_.fill(true);
    startCaption_ = "&Start New Game";
    changeCaption_ = "&Change Contents";
}

void RulesModel::resetDisplay()
{
    over_ = false;
    seconds_ = matches_ = tries_ = 0;
    timeCaption_ = "0:00";
    triesCaption_ = "0";
    matchesCaption_ = "0";
    say("Pairwick Game", {0, 0, 255});
    face_ = "Smile";
    orderedBoard();
}

void RulesModel::orderedBoard()
{
    for (int k = 1; k <= 20; ++k) {
        board_[k] = k <= 10 ? k : k - 10;
        boxShows_[k] = true;
    }
}

int RulesModel::kindCount() { return kKindCount; }

void RulesModel::nextKind()
{
    for (int i = 0; i < kKindCount; ++i)
        if (kind_ == kKinds[i].kind) {
            kind_ = kKinds[(i + 1) % kKindCount].kind;
            frameCaption_ = kKinds[(i + 1) % kKindCount].caption;
            // Without this, Digit would become Symbol, match again at the next i, and go on round
            // until it was Digit again.
            break;
        }
    orderedBoard();
}

// Gives each box a random key, drawn in box order, and sorts the boxes by key, moving the pairs
// along. If box 1 draws the largest key, pair 1 ends in box 20.
void RulesModel::shuffle()
{
    std::array<float, 21> keys{};
    for (int i = 1; i <= 20; ++i) {
        board_[i] = i <= 10 ? i : i - 10;
        keys[i] = nextRandom();
    }
    // After each pass the largest remaining key is in place, so the next pass stops one box
    // earlier; i + 1 never goes beyond 20.
    for (int pass = 1; pass <= 19; ++pass)
        for (int i = 1; i <= 20 - pass; ++i)
            if (keys[i] > keys[i + 1]) {   // equal keys stay in board order
                std::swap(keys[i], keys[i + 1]);
                std::swap(board_[i], board_[i + 1]);
            }
}

void RulesModel::openHelp()
{
    // The opener shows the text, or the game does in its own window.
    if (!openerStarts) ++helpWindowShown_;
}

// --- Picks ---

void RulesModel::boxClicked(int k)
{
    if (!inProgress_) return;
    // A second click on the first box is ignored, or a box would match itself.
    if (firstPicked_ && k == firstBox_) return;
    focus_ = "picExpression2";
    // A click does not wait for the timers: a missed pair is covered now, and a matched pair still
    // on the board is taken off. This also covers the first pick, which secondPick shows again.
    blankAll();
    if (timers_[HideBoxes].enabled) takePairOff();
    if (!boxVisible_[k]) return;   // it was one of the pair just taken off
    pickedBox_ = k;
    if (firstPicked_) secondPick();
    else firstPick();
}

void RulesModel::firstPick()
{
    // Set before prompt, so that it asks for the matching box.
    firstPicked_ = true;
    firstBox_ = pickedBox_;
    boxShows_[firstBox_] = true;
    prompt();
}

void RulesModel::secondPick()
{
    firstPicked_ = false;
    boxShows_[firstBox_] = true;
    boxShows_[pickedBox_] = true;
    if (board_[firstBox_] == board_[pickedBox_]) match();
    else miss();
    ++tries_;
    triesCaption_ = std::to_string(tries_);
    // The 1000th try loses even when it matches the last pair, as finishLost stops the HideBoxes
    // timer that match has just started. The game is over before the box opens, so a callback sees
    // it finished.
    if (tries_ >= kTryLimit) {
        finishLost();
        messageBox("Your mouse is very, very tired.");
    }
}

void RulesModel::match()
{
    lastMatched_ = true;
    matched1_ = firstBox_;
    matched2_ = pickedBox_;
    ++matches_;
    matchesCaption_ = std::to_string(matches_);
    say("You found a match!", {0, 0, 128});
    face_ = "Laugh";
    enable(HideBoxes);
    // firstPick's prompt has stopped this timer, so here and in miss it starts on a full interval.
    enable(Cheerleader);
}

void RulesModel::miss()
{
    lastMatched_ = false;
    say("Sorry, try again.", {140, 0, 56});
    face_ = "Frown";
    enable(HideContents);
    enable(Cheerleader);
}

void RulesModel::blankAll()
{
    // When a click covers the boxes early, the timer must go too, or it would fire later and cover
    // the new pick.
    disable(HideContents);
    boxShows_.fill(false);
}

void RulesModel::takePairOff()
{
    disable(HideBoxes);
    boxVisible_[matched1_] = false;
    boxVisible_[matched2_] = false;
    // The wait for the end starts when the tenth pair leaves the board, not when it is matched.
    if (matches_ >= 10) enable(WonGame);
}

// Shows the standing instruction again, by the current flags, and stops Cheerleader, which has
// nothing left to replace.
void RulesModel::prompt()
{
    colour_ = {0, 100, 2};
    face_ = lastMatched_ ? "Smile" : "Flatmouth";
    message_ = firstPicked_ ? "Guess the matching box." : "Click on a green box.";
    disable(Cheerleader);
}

// --- The clock and the two ends ---

void RulesModel::tick()
{
    ++seconds_;
    if (seconds_ < kTimeLimit) {
        const int s = seconds_ % 60;
        // 65 seconds give "1:05" and 600 give "10:00".
        timeCaption_ = std::to_string(seconds_ / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
        return;
    }
    finishLost();
    messageBox("Did you fall asleep?");
}

void RulesModel::finishWon()
{
    endGame();
    say("Game Finished", {0, 0, 255});
    struct Band {
        int fromTries;
        const char* face;
        const char* text;
    };
    static const Band bands[] = {
        {38, "Frown", "Show me a good loser and I'll show you a REAL loser!"},
        {29, "Flatmouth", "Hours of practice will make you better!"},
        {21, "Smile", "How do you auto-select the contents of a text box?"},
        {14, "Smile", "My dad will give me 50 bucks if I get an A in this class!"},
        {0, "Laugh", "You deserve an A!"},
    };
    // The bands run from most tries to fewest and the first that fits is taken: 25 tries pass over
    // 38 and 29 and stop at 21. The band from 0 catches the rest.
    for (const Band& band : bands)
        if (tries_ >= band.fromTries) {
            face_ = band.face;
            messageBox(band.text);
            break;
        }
    // The band's face lasts while the box is open. After 40 tries it is Frown and then Flatmouth;
    // after 12, Laugh and then Smile.
    face_ = tries_ < 29 ? "Smile" : "Flatmouth";
}

void RulesModel::finishLost()
{
    endGame();
    say("You lost!", {192, 0, 0});
    face_ = "Frown";
}

void RulesModel::say(const std::string& text, Colour c)
{
    message_ = text;
    colour_ = c;
}

void RulesModel::messageBox(const std::string& text)
{
    // Nothing runs behind a box: what ran goes on afterwards with the time
    // it had left.
    std::array<std::int64_t, TimerCount> left{};
    for (int t = 0; t < TimerCount; ++t) {
        // -1 marks a timer that was not running, so that it is not started afterwards.
        left[t] = timers_[t].enabled ? timers_[t].due - now_ : -1;
        timers_[t].enabled = false;
    }
    if (onMessageBox) onMessageBox(text);
    for (int t = 0; t < TimerCount; ++t)
        if (left[t] >= 0) {
            timers_[t].enabled = true;
            // A timer with 300 ms left has 300 ms left again, even if the callback advanced the
            // clock by 5000.
            timers_[t].due = now_ + left[t];
            timers_[t].order = nextOrder_++;
        }
}

// --- What there is to see ---

RulesModel::Observation RulesModel::observe() const
{
    const auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    std::string board;
    for (int k = 1; k <= 20; ++k) board += (k > 1 ? " " : "") + std::to_string(board_[k]);
    Observation o = {
        {"blnGameInProgress", flag(inProgress_)},
        {"blnGamePaused", flag(paused_)},
        {"blnGameOver", flag(over_)},
        {"blnFirstPicked", flag(firstPicked_)},
        {"blnLastTryMatched", flag(lastMatched_)},
        {"intNumTries", std::to_string(tries_)},
        {"intNumMatches", std::to_string(matches_)},
        {"intGameSeconds", std::to_string(seconds_)},
        {"intBoard", board},
        {"strContentKind", kind_},
        {"lblNumMatches", matchesCaption_},
        {"lblNumTries", triesCaption_},
        {"lblGameTime", timeCaption_},
        {"lblCheerleader", message_},
        {"lblCheerleader colour", colourText(colour_.r, colour_.g, colour_.b)},
        {"faces", face_},
        {"cmdStart", startCaption_},
        {"cmdChange", changeCaption_},
        {"frameBoxArray", frameCaption_ + (frameVisible_ ? ", shown" : ", hidden")},
        {"focus", focus_},
        {"help window", "shown " + std::to_string(helpWindowShown_) + " times"},
    };
    for (int k = 1; k <= 20; ++k) {
        // Being taken off is asked first, because takePairOff leaves boxShows_ as it was. While
        // the frame is hidden the boxes still report their own state.
        const std::string state = !boxVisible_[k] ? "taken off" : boxShows_[k] ? "shows pair " + std::to_string(board_[k]) : "blank";
        o.push_back({"picBox(" + std::to_string(k) + ")", state});
    }
    for (const TimerState& t : timers_) o.push_back({t.name, t.enabled ? "enabled" : "disabled"});
    return o;
}
