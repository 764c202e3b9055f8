// Play from the keyboard: Space, Return or Enter on a focused box picks it
// as a click would, and the arrows, Home and End move the focus about the
// board. A keyboard pick leaves the focus on its box, so the player can go
// on from where they are. From a face, where a command leaves the focus,
// the same keys go to the board. T tells the numbers, for a player who
// cannot see them.
#include "app/frmPairwickGame.h"

#include "base/text.h"

#include <optional>
#include <utility>

namespace {

int rowOf(int box) { return (box - 1) / kBoardColumns; }
int columnOf(int box) { return (box - 1) % kBoardColumns; }

std::optional<BoxKey> meaningOf(const core::Key& key)
{
    using Name = core::Key::Name;
    static const std::pair<Name, BoxKey> meanings[] = {
        {Name::Space, BoxKey::Press}, {Name::Return, BoxKey::Press}, {Name::Enter, BoxKey::Press},
        {Name::Left, BoxKey::Left},   {Name::Right, BoxKey::Right},  {Name::Up, BoxKey::Up},
        {Name::Down, BoxKey::Down},   {Name::Home, BoxKey::Home},    {Name::End, BoxKey::End},
    };
    if (key.name == Name::Letter && key.letter == 'T') return BoxKey::Tell;
    for (const auto& [name, meaning] : meanings)
        if (key.name == name) return meaning;
    return std::nullopt;
}

} // namespace

bool frmPairwickGame::picBox_KeyDown(std::int16_t index, const core::Key& pressed)
{
    const std::optional<BoxKey> key = meaningOf(pressed);
    if (!key) return false;
    if (*key == BoxKey::Tell) {
        TellNumbers();
        return true;
    }
    if (*key != BoxKey::Press) {
        MoveBoxFocus(index, *key);
        return true;
    }
    // A held key repeats: it may move the focus on, but presses only once.
    if (pressed.repeated) return true;
    blnPickByKey = true;
    picBox_Click(index);
    blnPickByKey = false;
    return true;
}

// Home and End go to the first and the last box still on the board, an
// arrow to the box nearest the one last picked (the first box, before any).
// A paused board is hidden: the focus stays. A face is no button: it takes
// no press.
bool frmPairwickGame::picExpression_KeyDown(const core::Key& pressed)
{
    const std::optional<BoxKey> key = meaningOf(pressed);
    if (!key || *key == BoxKey::Press) return false;
    if (*key == BoxKey::Tell) TellNumbers();
    else if (!frameBoxArray.visible()) return true;
    else if (*key == BoxKey::Home || *key == BoxKey::End) MoveBoxFocus(0, *key);
    else if (intPickedBox >= 1 && intPickedBox <= kBoxes) FocusNearestBox(intPickedBox);
    else MoveBoxFocus(0, BoxKey::Home);
    return true;
}

// Along the row or the column, over the boxes taken off; at the edge of the
// board the focus stays where it is. Home and End go to the first and the
// last box still on the board.
void frmPairwickGame::MoveBoxFocus(std::int16_t from, BoxKey key)
{
    int step = 0, count = 0;
    switch (key) {
    case BoxKey::Left: step = -1; count = columnOf(from); break;
    case BoxKey::Right: step = 1; count = kBoardColumns - 1 - columnOf(from); break;
    case BoxKey::Up: step = -kBoardColumns; count = rowOf(from); break;
    case BoxKey::Down: step = kBoardColumns; count = kBoardRows - 1 - rowOf(from); break;
    case BoxKey::Home: step = 1; count = kBoxes; from = 0; break;
    case BoxKey::End: step = -1; count = kBoxes; from = kBoxes + 1; break;
    case BoxKey::Press:
    case BoxKey::Tell: return;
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

std::string frmPairwickGame::SpokenTries() const { return text(GAME_COUNTED("Speech", "%n tries"), intNumTries); }
std::string frmPairwickGame::SpokenMatches() const { return text(GAME_COUNTED("Speech", "%n matches"), intNumMatches); }

std::string frmPairwickGame::SpokenTime() const
{
    // Qt's forms give a nought the singular in some languages ("0 segundo"),
    // where a speaker says the plural: the clock at 0:00 has words of its own.
    //: The clock at 0:00, as a speaker says it ("0 Sekunden")
    if (ShownSeconds() == 0) return text(GAME_TEXT("Speech", "0 seconds"));
    const int minutes = ShownSeconds() / 60, seconds = ShownSeconds() % 60;
    const std::string spokenSeconds = text(GAME_COUNTED("Speech", "%n seconds"), seconds);
    if (minutes == 0) return spokenSeconds;
    const std::string spokenMinutes = text(GAME_COUNTED("Speech", "%n minutes"), minutes);
    if (seconds == 0) return spokenMinutes;
    //: "1 minute 5 seconds"
    return base::fillIn(text(GAME_TEXT("Speech", "%1 %2")), {spokenMinutes, spokenSeconds});
}

void frmPairwickGame::TellNumbers()
{
    //: "5 tries, 2 matches, 1 minute 5 seconds"
    form.announce(base::fillIn(text(GAME_TEXT("Speech", "%1, %2, %3")), {SpokenTries(), SpokenMatches(), SpokenTime()}));
}

// A box is spoken as covered, showing its contents, or taken off; one that
// has the focus says what it now shows as it is uncovered.
std::string frmPairwickGame::SpokenBoxState(std::int16_t index) const
{
    const ui::PictureBox& box = picBox(index);
    if (!box.visible()) return text(GAME_TEXT("Board", "taken off"));
    if (box.spokenContents().empty()) return text(GAME_TEXT("Board", "covered"));
    return base::fillIn(text(GAME_TEXT("Board", "shows %1")), {box.spokenContents()});
}

void frmPairwickGame::SayWhatBoxShows(std::int16_t index)
{
    //: "Box 7, shows 3": a box's name, then what it shows
    form.announce(base::fillIn(text(GAME_TEXT("Board", "%1, shows %2")), {picBox(index).spokenName(), picBox(index).spokenContents()}));
}
