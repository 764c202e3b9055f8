// Play from the keyboard: Space, Return or Enter on a focused box picks it
// as a click would, and the arrows, Home and End move the focus about the
// board. A keyboard pick leaves the focus on its box, so the player can go
// on from where they are. From a face, where a command leaves the focus,
// the same keys go to the board. T tells the numbers, for a player who
// cannot see them.
#include "app/frmPairwickGame.h"

#include "base/text.h"

namespace {

int rowOf(int box) { return (box - 1) / kBoardColumns; }
int columnOf(int box) { return (box - 1) % kBoardColumns; }

} // namespace

void frmPairwickGame::picBox_KeyDown(std::int16_t index, core::BoxKey key)
{
    if (key == core::BoxKey::Tell) {
        TellNumbers();
        return;
    }
    if (key != core::BoxKey::Press) {
        MoveBoxFocus(index, key);
        return;
    }
    blnPickByKey = true;
    picBox_Click(index);
    blnPickByKey = false;
}

// Home and End go to the first and the last box still on the board, an
// arrow to the box nearest the one last picked (the first box, before any).
// A paused board is hidden: the focus stays.
void frmPairwickGame::picExpression_KeyDown(core::BoxKey key)
{
    if (key == core::BoxKey::Tell) TellNumbers();
    else if (!frameBoxArray.visible()) return;
    else if (key == core::BoxKey::Home || key == core::BoxKey::End) MoveBoxFocus(0, key);
    else if (intPickedBox >= 1 && intPickedBox <= kBoxes) FocusNearestBox(intPickedBox);
    else MoveBoxFocus(0, core::BoxKey::Home);
}

// Along the row or the column, over the boxes taken off; at the edge of the
// board the focus stays where it is. Home and End go to the first and the
// last box still on the board.
void frmPairwickGame::MoveBoxFocus(std::int16_t from, core::BoxKey key)
{
    int step = 0, count = 0;
    switch (key) {
    case core::BoxKey::Left: step = -1; count = columnOf(from); break;
    case core::BoxKey::Right: step = 1; count = kBoardColumns - 1 - columnOf(from); break;
    case core::BoxKey::Up: step = -kBoardColumns; count = rowOf(from); break;
    case core::BoxKey::Down: step = kBoardColumns; count = kBoardRows - 1 - rowOf(from); break;
    case core::BoxKey::Home: step = 1; count = kBoxes; from = 0; break;
    case core::BoxKey::End: step = -1; count = kBoxes; from = kBoxes + 1; break;
    case core::BoxKey::Press:
    case core::BoxKey::Tell: return;
    }
    for (int k = from + step, n = 0; n < count; k += step, ++n) {
        if (picBox(k).visible()) {
            picBox(k).setFocus();
            return;
        }
    }
}

// The box on the board nearest to the given one, by its place in the grid
// (the lower number when two are as near); with none left, the right face,
// where the program puts the focus after a command.
void frmPairwickGame::FocusNearestBox(std::int16_t from)
{
    int nearest = 0, nearestDistance = 0;
    for (int k = 1; k <= kBoxes; ++k) {
        if (!picBox(k).visible()) continue;
        const int dr = rowOf(k) - rowOf(from), dc = columnOf(k) - columnOf(from);
        const int distance = dr * dr + dc * dc;
        if (!nearest || distance < nearestDistance) {
            nearest = k;
            nearestDistance = distance;
        }
    }
    if (nearest) picBox(nearest).setFocus();
    else picExpression2.setFocus();
}

namespace {

std::string counted(int n, const char* one, const char* many) { return base::numberToText(n) + " " + (n == 1 ? one : many); }

} // namespace

std::string frmPairwickGame::SpokenTries() const { return counted(intNumTries, "try", "tries"); }
std::string frmPairwickGame::SpokenMatches() const { return counted(intNumMatches, "match", "matches"); }

std::string frmPairwickGame::SpokenTime() const
{
    const int minutes = intGameSeconds / 60, seconds = intGameSeconds % 60;
    if (minutes == 0) return counted(seconds, "second", "seconds");
    return counted(minutes, "minute", "minutes") + (seconds ? " " + counted(seconds, "second", "seconds") : "");
}

void frmPairwickGame::TellNumbers() { form.announce(SpokenTries() + ", " + SpokenMatches() + ", " + SpokenTime()); }
