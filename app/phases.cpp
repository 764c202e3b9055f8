// The phases of a game (Idle, Playing, Paused, Game over) and the commands
// of Start and Change Contents that move between them.
#include "app/frmPairwickGame.h"

#include "base/text.h"

void frmPairwickGame::cmdStart_Click()
{
    if (blnGameOver) ResetDisplay();
    // Read once: what StartGame or PauseGame sets must not start a second action.
    const bool inProgress = blnGameInProgress, paused = blnGamePaused;
    if (!inProgress && !paused) StartGame();
    else if (inProgress && !paused) PauseGame();
    else if (inProgress && paused) ResumeGame();
}

void frmPairwickGame::cmdChange_Click()
{
    if (blnGameOver) ResetDisplay();
    if (!blnGameInProgress) {
        NextContentKind();
        form.announce(frameBoxArray.caption());   // as the frame reads: "Match Symbols"
    } else {
        AbortGame();
    }
}

void frmPairwickGame::StartGame()
{
    blnFirstPicked = false;
    blnLastTryMatched = true;
    blnGameInProgress = true;
    blnGamePaused = false;
    ResetCounters();
    picExpression2.setFocus();
    ShuffleBoard();
    ClearAllBoxes();   // the new board is not shown
    cmdStart.setCaption(text(texts::kPauseGame));
    cmdChange.setCaption(text(texts::kAbortGame));
    tmrCheerleader_Timer();
    tmrGameTime.setEnabled(true);
}

void frmPairwickGame::PauseGame()
{
    blnGamePaused = true;
    frameBoxArray.setVisible(false);
    tmrGameTime.setEnabled(false);
    tmrCheerleader.setEnabled(false);
    ShowFace(blnLastTryMatched ? strFaceSmile : strFaceFlatmouth);
    // The line's decoration is for the eye: a screen reader would read the
    // angle brackets out.
    SetMessage(text(GAME_TEXT("Message line", "<<Game Paused>>")), message_colour::Black);
    form.announce(text(GAME_TEXT("Speech", "Game paused.")));
    cmdStart.setCaption(text(GAME_TEXT("Buttons", "&Resume Game")));
    // A pending blanking, hiding or won-game finish still happens during the pause.
}

void frmPairwickGame::ResumeGame()
{
    blnGamePaused = false;
    picExpression2.setFocus();
    frameBoxArray.setVisible(true);
    form.announce(text(GAME_TEXT("Speech", "Game resumed.")));
    tmrCheerleader_Timer();
    cmdStart.setCaption(text(texts::kPauseGame));
    tmrGameTime.setEnabled(true);
}

void frmPairwickGame::AbortGame()
{
    EndGame();
    ResetDisplay();
    form.announce(text(GAME_TEXT("Speech", "Game aborted. The board is shown in order.")));
}

void frmPairwickGame::EndGame()
{
    for (core::Timer* timer : Timers()) timer->setEnabled(false);
    blnGameInProgress = false;
    blnGamePaused = false;
    blnGameOver = true;
    frameBoxArray.setVisible(true);
    for (intBox = 1; intBox <= kBoxes; ++intBox) {
        picBox(intBox).setVisible(true);
        DrawBox();
    }
    cmdStart.setCaption(text(texts::kStartNewGame));
    cmdChange.setCaption(text(texts::kChangeContents));
}

void frmPairwickGame::ResetDisplay()
{
    blnGameOver = false;
    ResetCounters();
    lblGameTime.setCaption("0:00");
    lblNumTries.setCaption("0");
    lblNumMatches.setCaption("0");
    ShowMessage(text(texts::kTitle), message_colour::Blue);
    ShowFace(strFaceSmile);
    ShowBoardInOrder();
}

void frmPairwickGame::ResetCounters()
{
    intGameSeconds = 0;
    intNumMatches = 0;
    intNumTries = 0;
}

void frmPairwickGame::ShuffleBoard()
{
    Table<float, kBoxes> sngKeys;
    services.random.seedFromClock();
    for (int i = 1; i <= kBoxes; ++i) {
        intBoard(i) = static_cast<std::int16_t>(PairInOrder(i));
        sngKeys(i) = services.random.next();
    }
    // Bubble sort on the keys, the board along with them; equal keys stay put.
    for (int pass = 1; pass <= kBoxes - 1; ++pass) {
        for (int i = 1; i <= kBoxes - pass; ++i) {
            if (sngKeys(i) > sngKeys(i + 1)) {
                // One single-precision temporary serves both exchanges: a
                // pair number (1 to 10) goes through it and comes back exact.
                float temp = sngKeys(i);
                sngKeys(i) = sngKeys(i + 1);
                sngKeys(i + 1) = temp;
                temp = static_cast<float>(intBoard(i));
                intBoard(i) = intBoard(i + 1);
                intBoard(i + 1) = base::roundToInteger(temp);
            }
        }
    }
}
