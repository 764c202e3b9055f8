// Start-up (the window's Load event) and Exit.
#include "app/frmPairwickGame.h"

void frmPairwickGame::LoadAndShow()
{
    Form_Load();
    form.show();
}

void frmPairwickGame::Form_Load()
{
    intBoard.reset();

    blnGameInProgress = false;
    blnGamePaused = false;
    blnGameOver = false;
    ResetCounters();

    LoadContentTables();
    SetBoxScales();
    strContentKind = ContentKind::Digit;
    // The window is not shown yet; the boxes keep their drawing until it is.
    ShowBoardInOrder();

    strFaceLaugh = "\\Laugh.ico";
    strFaceSmile = "\\Smile.ico";
    strFaceFlatmouth = "\\Flatmouth.ico";
    strFaceFrown = "\\Frown.ico";
}

void frmPairwickGame::cmdExit_Click()
{
    // Nothing is asked and nothing is saved; a game under way is dropped.
    form.closeAndEnd();
}

