// The game clock with its one-hour limit, and the two ends of a game: won,
// with a rating by the number of tries, or lost.
#include "app/frmPairwickGame.h"

#include "base/text.h"

#include <algorithm>

namespace {

constexpr int kTimeLimitSeconds = 3600;

struct RatingBand {
    int belowTries;          // the band holds the tries below this
    std::string frmPairwickGame::*faceWhileOpen;
    core::Text text;
};

// The first band whose bound lies above the tries applies.
const RatingBand kBands[] = {
    {14, &frmPairwickGame::strFaceLaugh, GAME_TEXT("Ratings", "You deserve an A!")},
    {21, &frmPairwickGame::strFaceSmile, GAME_TEXT("Ratings", "My dad will give me 50 bucks if I get an A in this class!")},
    {29, &frmPairwickGame::strFaceSmile, GAME_TEXT("Ratings", "How do you auto-select the contents of a text box?")},
    {38, &frmPairwickGame::strFaceFlatmouth, GAME_TEXT("Ratings", "Hours of practice will make you better!")},
    {32767, &frmPairwickGame::strFaceFrown, GAME_TEXT("Ratings", "Show me a good loser and I'll show you a REAL loser!")},
};

std::string clockCaption(int seconds)
{
    const int s = seconds % 60;
    return base::numberToText(seconds / 60) + ":" + (s < 10 ? "0" : "") + base::numberToText(s);
}

} // namespace

// The seconds the clock shows: the 3600th second ends the game with 59:59
// on it, and the time is said as it reads.
int frmPairwickGame::ShownSeconds() const { return std::min(intGameSeconds, static_cast<std::int16_t>(kTimeLimitSeconds - 1)); }

void frmPairwickGame::tmrGameTime_Timer()
{
    ++intGameSeconds;
    if (intGameSeconds < kTimeLimitSeconds) {
        lblGameTime.setCaption(clockCaption(intGameSeconds));
        return;
    }
    // The 3600th second: the caption stays at 59:59.
    FinishLostGame();
    ShowMessageBox(text(GAME_TEXT("Message boxes", "Did you fall asleep?")));
}

void frmPairwickGame::tmrWonGame_Timer()
{
    tmrWonGame.setEnabled(false);
    FinishWonGame();
}

void frmPairwickGame::FinishWonGame()
{
    EndGame();
    SetMessage(text(GAME_TEXT("Message line", "Game Finished")), message_colour::Blue);
    //: "Game Finished. 12 tries, 1 minute 5 seconds"
    form.announce(base::fillIn(text(GAME_TEXT("Speech at the end", "%1. %2, %3")), {lblCheerleader.caption(), SpokenTries(), SpokenTime()}));
    for (const RatingBand& band : kBands) {
        if (intNumTries < band.belowTries) {
            ShowFace(this->*band.faceWhileOpen);
            ShowMessageBox(text(band.text));
            break;
        }
    }
    ShowFace(intNumTries < 29 ? strFaceSmile : strFaceFlatmouth);
}

void frmPairwickGame::FinishLostGame()
{
    EndGame();
    SetMessage(text(GAME_TEXT("Message line", "You lost!")), message_colour::Red);
    //: "You lost! 1000 tries, 12 minutes 5 seconds"
    form.announce(base::fillIn(text(GAME_TEXT("Speech at the end", "%1 %2, %3")), {lblCheerleader.caption(), SpokenTries(), SpokenTime()}));
    ShowFace(strFaceFrown);
}
