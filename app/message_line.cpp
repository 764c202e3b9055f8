// The message line between the two faces, the faces themselves, the prompt
// the line returns to during play, and the game's message boxes.
#include "app/frmPairwickGame.h"

#include "base/files.h"

void frmPairwickGame::ShowMessage(const std::string& message, core::Color colour)
{
    SetMessage(message, colour);
    form.announce(message);
}

void frmPairwickGame::SetMessage(const std::string& message, core::Color colour)
{
    lblCheerleader.setCaption("");
    lblCheerleader.setForeColor(colour);
    lblCheerleader.setCaption(message);
}

void frmPairwickGame::ShowFace(const std::string& faceFile)
{
    // A face file that is missing or unreadable leaves both faces as they are.
    if (!picExpression1.loadPicture(base::pathInFolder(services.programFolder, faceFile))) return;
    // Read again for the right box; should the file go in between, the
    // right box takes the left one's face so that the two always agree.
    if (!picExpression2.loadPicture(base::pathInFolder(services.programFolder, faceFile)))
        picExpression2.setPictureFrom(picExpression1);
    const std::string spoken = text(faceFile == strFaceLaugh       ? GAME_TEXT("Faces", "laughing face")
                                        : faceFile == strFaceSmile     ? texts::kSmilingFace
                                        : faceFile == strFaceFlatmouth ? GAME_TEXT("Faces", "straight face")
                                                                       : GAME_TEXT("Faces", "frowning face"));
    picExpression1.setSpokenContents(spoken);
    picExpression2.setSpokenContents(spoken);
}

void frmPairwickGame::tmrCheerleader_Timer()
{
    lblCheerleader.setCaption("");
    lblCheerleader.setForeColor(message_colour::Green);
    ShowFace(blnLastTryMatched ? strFaceSmile : strFaceFlatmouth);
    const std::string prompt = text(blnFirstPicked ? GAME_TEXT("Message line", "Guess the matching box.")
                                                       : GAME_TEXT("Message line", "Click on a green box."));
    lblCheerleader.setCaption(prompt);
    form.announce(prompt);
    tmrCheerleader.setEnabled(false);
}

void frmPairwickGame::ShowMessageBox(const std::string& message)
{
    // A box that comes while a game is played (Help's, when its viewer gives
    // up later) pauses it first, as Help does: no clock stands still
    // behind a box while the game looks to be running.
    if (blnGameInProgress && !blnGamePaused) PauseGame();
    // No timer fires behind a message box: the one-shots a pause leaves
    // running are held while it is open and go on with the time they had
    // left when it closes. (The game's own boxes come after the end of a
    // game, when nothing runs; Help's can come during a pause.)
    for (core::Timer* t : Timers()) t->hold();
    services.messages.show(text(texts::kTitle), message);
    for (core::Timer* t : Timers()) t->resume();
}
