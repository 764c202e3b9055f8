// The play of a game: a click on a box uncovers it, two make a try; a match
// is taken off the board, a miss covered again, each half a second later.
#include "app/frmPairwickGame.h"

#include "base/text.h"

namespace {
constexpr int kTryLimit = 1000;
}

void frmPairwickGame::picBox_Click(std::int16_t index)
{
    if (!blnGameInProgress) return;
    if (index == intFirstBox && blnFirstPicked) return;   // already standing uncovered
    if (!blnPickByKey) picExpression2.setFocus();
    // Settle what the last try left pending before this click counts.
    tmrHideContents_Timer();
    if (tmrHideBoxes.enabled()) tmrHideBoxes_Timer();
    // A box of the pair just taken off is no pick: the click ends with the settling.
    if (!picBox(index).visible()) return;
    intPickedBox = index;
    if (blnFirstPicked) TakeSecondPick();
    else TakeFirstPick();
}

void frmPairwickGame::TakeFirstPick()
{
    blnFirstPicked = true;
    intFirstBox = intPickedBox;
    intBox = intPickedBox;
    DrawBox();
    tmrCheerleader_Timer();   // "Guess the matching box."; cancels a pending return of the prompt
}

void frmPairwickGame::TakeSecondPick()
{
    blnFirstPicked = false;
    intBox = intFirstBox;
    DrawBox();
    intBox = intPickedBox;
    DrawBox();
    if (intBoard(intFirstBox) == intBoard(intPickedBox)) ReportMatch();
    else ReportMiss();
    ++intNumTries;
    lblNumTries.setCaption(base::numberToText(intNumTries));
    //: Said with the try counted: "Sorry, try again. 5 tries, 2 matches".
    form.announce(base::fillIn(text(GAME_TEXT("Speech after a try", "%1 %2, %3")), {lblCheerleader.caption(), SpokenTries(), SpokenMatches()}));
    if (intNumTries >= kTryLimit) {
        FinishLostGame();
        ShowMessageBox(text(GAME_TEXT("Message boxes", "Your mouse is very, very tired.")));
    }
}

void frmPairwickGame::ReportMatch()
{
    blnLastTryMatched = true;
    intMatchedBox1 = intFirstBox;
    intMatchedBox2 = intPickedBox;
    ++intNumMatches;
    lblNumMatches.setCaption(base::numberToText(intNumMatches));
    SetMessage(text(GAME_TEXT("Message line", "You found a match!")), message_colour::Navy);
    ShowFace(strFaceLaugh);
    tmrHideBoxes.setEnabled(true);
    tmrCheerleader.setEnabled(true);
}

void frmPairwickGame::ReportMiss()
{
    blnLastTryMatched = false;
    SetMessage(text(GAME_TEXT("Message line", "Sorry, try again.")), message_colour::Crimson);
    ShowFace(strFaceFrown);
    tmrHideContents.setEnabled(true);
    tmrCheerleader.setEnabled(true);
}

void frmPairwickGame::tmrHideContents_Timer()
{
    tmrHideContents.setEnabled(false);
    ClearAllBoxes();
}

void frmPairwickGame::tmrHideBoxes_Timer()
{
    tmrHideBoxes.setEnabled(false);
    // A keyboard player's focus may stand on the pair: it goes to the nearest box left.
    const std::int16_t focused = picBox(intMatchedBox1).hasFocus()   ? intMatchedBox1
                                 : picBox(intMatchedBox2).hasFocus() ? intMatchedBox2
                                                                     : 0;
    picBox(intMatchedBox1).setVisible(false);
    picBox(intMatchedBox2).setVisible(false);
    if (focused) FocusNearestBox(focused);
    if (intNumMatches >= kPairs) tmrWonGame.setEnabled(true);
}
