// Creating the window and its controls with their layout settings.
#include "app/frmPairwickGame.h"

#include "assets/pictures.h"
#include "base/text.h"

namespace {

constexpr core::Color kWindowBack{255, 224, 192};
constexpr core::Color kFramePurple{86, 0, 164};
constexpr core::Color kStripBack{255, 247, 206};
constexpr core::Color kValueBack{238, 255, 187};
constexpr core::Color kValueFore{0, 36, 162};

core::Font arial(double points, bool bold) { return {"Arial", points, bold}; }

void setUpCaptionLabel(ui::Label& label, core::Twips at, const std::string& caption, core::Align align)
{
    label.setGeometry(at);
    label.setCaption(caption);
    label.setTransparent();
    label.setForeColor(kFramePurple);
    label.setFont(arial(18, true));
    label.setAlignment(align);
}

void setUpValueLabel(ui::Label& label, core::Twips at, const char* caption)
{
    label.setGeometry(at);
    label.setCaption(caption);
    label.setBackColor(kValueBack);
    label.setForeColor(kValueFore);
    label.setFont(arial(18, true));
    label.setAlignment(core::Align::Left);
}

// A caption in another language may want more room than English's. It
// grows into the frame, left to a pixel short of its border and down to its
// number's foot, or three pixels past it for a deep descender (Hebrew's ן,
// drawn in a font of its own); its number moves right along with it when
// that is not enough, to a pixel short of the frame's right border, the two
// kept apart by three pixels.
constexpr int kStatsInside = 45, kStatsRight = 2370, kStatsGap = 45;

void giveRoom(ui::Label& caption, core::Twips at, ui::Label& number, core::Twips numberAt)
{
    caption.setRoom({kStatsInside, at.top, at.left + at.width - kStatsInside, numberAt.height + kStatsGap}, &number, kStatsRight, kStatsGap);
}

// Spoken with its caption ("Matches: 2"), kept in step with it.
void setSpokenName(ui::Label& label, const core::Texts& texts, core::Text name)
{
    label.setSpokenName([&texts, name](const std::string& caption) { return base::fillIn(texts.text(name), {caption}); });
}

void setUpButton(ui::Button& button, core::Twips at, const std::string& caption, core::Color back)
{
    button.setGeometry(at);
    button.setCaption(caption);
    button.setBackColor(back);
    // The text colour the pastel backs were chosen for, a light desktop's
    // standard: a dark desktop's light text would be unreadable on them.
    button.setForeColor({0, 0, 0});
    button.setFont(arial(12, true));
}

void setUpFace(ui::PictureBox& face, core::Twips at, const std::vector<pictures::IndexedImage>& smile,
               const std::string& spoken)
{
    face.setGeometry(at);
    face.setBorder(false);
    face.setBackColor(kStripBack);
    face.setTakesFocus(true);
    // Where a command leaves the focus: a mouse player, who never asked for
    // it there, sees no frame on it.
    face.setFocusFrameForKeyboardOnly(true);
    face.setPicture(smile);
    face.setSpokenContents(spoken);
}

// A screen reader on a busy machine falls behind. What it may fall behind
// by, and still say every announcement: the prompt a game starts with, then
// three tries of up to five announcements each (the two boxes uncovered,
// "Guess the matching box.", the result and the prompt's return).
constexpr int kTriesBehind = 3;
constexpr int kAnnouncementsPerTry = 5;
constexpr int kAnnouncementsBehind = 1 + kTriesBehind * kAnnouncementsPerTry;

// Box k's place in the board frame: row by row, a pitch of 1080 twips.
core::Twips boxPlace(int k)
{
    const int row = (k - 1) / kBoardColumns + 1, column = (k - 1) % kBoardColumns + 1;
    return {120 + 1080 * (column - 1), 240 + 1080 * (row - 1), 1020, 1020};
}

} // namespace

frmPairwickGame::frmPairwickGame(const core::Services& s)
    : services(s),
      form("frmPairwickGame", kAnnouncementsBehind),
      frameBoxArray(form, "frameBoxArray"),
      picBox([this](int k) { return ui::PictureBox(frameBoxArray, "picBox(" + std::to_string(k) + ")"); }),
      picExpression1(form, "picExpression1"),
      lblCheerleader(form, "lblCheerleader"),
      picExpression2(form, "picExpression2"),
      frameGameStats(form, "frameGameStats"),
      lblMatches(frameGameStats, "lblMatches"),
      lblNumMatches(frameGameStats, "lblNumMatches"),
      lblTries(frameGameStats, "lblTries"),
      lblNumTries(frameGameStats, "lblNumTries"),
      lblTime(frameGameStats, "lblTime"),
      lblGameTime(frameGameStats, "lblGameTime"),
      cmdStart(form, "cmdStart"),
      cmdChange(form, "cmdChange"),
      cmdHelp(form, "cmdHelp"),
      cmdExit(form, "cmdExit"),
      tmrGameTime(s.clock, "tmrGameTime", 1000),
      tmrWonGame(s.clock, "tmrWonGame", 500),
      tmrHideContents(s.clock, "tmrHideContents", 500),
      tmrHideBoxes(s.clock, "tmrHideBoxes", 500),
      tmrCheerleader(s.clock, "tmrCheerleader", 2000)
{
    CreateControls();
    ConnectEvents();
}

void frmPairwickGame::CreateControls()
{
    form.setTitle(text(texts::kTitle));
    form.setClientArea({720, 780, 5805, 7215});
    form.setBackColor(kWindowBack);
    auto icon = pictures::windowIconImages();
    icon.push_back(pictures::windowIcon(64, 16));   // for screens of pixel ratio 2
    form.setIcon(icon);

    frameBoxArray.setGeometry({120, 120, 5600, 4600});
    frameBoxArray.setCaption(CaptionOf(ContentKind::Digit));
    frameBoxArray.setBackColor({255, 255, 192});
    frameBoxArray.setForeColor(kFramePurple);
    frameBoxArray.setFont(arial(9.75, true));

    for (int k = 1; k <= kBoxes; ++k) {
        ui::PictureBox& box = picBox(k);
        box.setGeometry(boxPlace(k));
        box.setBorder(true);
        box.setBackColor({192, 255, 192});
        box.setForeColor({0, 0, 128});
        box.setFont(arial(36, false));
        box.setTakesFocus(true);
        box.setSpokenName(base::fillIn(text(GAME_TEXT("Board", "Box %1")), {std::to_string(k)}));
    }

    const auto smile = pictures::faceImages(pictures::Face::Smile);   // drawn once, for both
    setUpFace(picExpression1, {120, 4800, 475, 475}, smile, text(texts::kSmilingFace));
    setUpFace(picExpression2, {5160, 4800, 475, 475}, smile, text(texts::kSmilingFace));
    picExpression1.setSpokenName(text(GAME_TEXT("Faces", "Left face")));
    picExpression2.setSpokenName(text(GAME_TEXT("Faces", "Right face")));

    lblCheerleader.setGeometry({720, 4800, 4335, 480});
    lblCheerleader.setCaption(text(texts::kTitle));
    lblCheerleader.setBackColor(kStripBack);
    lblCheerleader.setForeColor({0, 0, 255});
    lblCheerleader.setFont(arial(18, true));
    lblCheerleader.setAlignment(core::Align::Center);
    // The line's decoration ("<<Game Paused>>") is for the eye: a screen
    // reader would read the angle brackets out.
    lblCheerleader.setSpokenName([](std::string caption) {
        for (const char* decoration : {"<<", ">>"})
            for (std::size_t at; (at = caption.find(decoration)) != std::string::npos;) caption.erase(at, 2);
        return caption;
    });

    frameGameStats.setGeometry({120, 5330, 2415, 1775});
    frameGameStats.setCaption("");
    frameGameStats.setBackColor(kWindowBack);
    // No caption, but its font places the border: fixed, not the desktop's.
    frameGameStats.setFont(arial(9.75, true));
    frameGameStats.setSpokenName(text(GAME_TEXT("Statistics", "Statistics")));

    const core::Twips matchesAt{120, 240, 1575, 375}, numMatchesAt{1830, 240, 450, 420};
    const core::Twips triesAt{510, 720, 975, 375}, numTriesAt{1630, 720, 650, 420};
    const core::Twips timeAt{220, 1200, 975, 375}, gameTimeAt{1335, 1200, 940, 420};
    setUpCaptionLabel(lblMatches, matchesAt, text(GAME_TEXT("Statistics", "Matches:")), core::Align::Right);
    setUpValueLabel(lblNumMatches, numMatchesAt, "0");
    setUpCaptionLabel(lblTries, triesAt, text(GAME_TEXT("Statistics", "Tries:")), core::Align::Right);
    setUpValueLabel(lblNumTries, numTriesAt, "0");
    setUpCaptionLabel(lblTime, timeAt, text(GAME_TEXT("Statistics", "Time:")), core::Align::Right);
    setUpValueLabel(lblGameTime, gameTimeAt, "0:00");
    giveRoom(lblMatches, matchesAt, lblNumMatches, numMatchesAt);
    giveRoom(lblTries, triesAt, lblNumTries, numTriesAt);
    giveRoom(lblTime, timeAt, lblGameTime, gameTimeAt);
    setSpokenName(lblNumMatches, services.texts, GAME_TEXT("Statistics", "Matches: %1"));
    setSpokenName(lblNumTries, services.texts, GAME_TEXT("Statistics", "Tries: %1"));
    setSpokenName(lblGameTime, services.texts, GAME_TEXT("Statistics", "Time: %1"));

    setUpButton(cmdStart, {2640, 5400, 3015, 495}, text(texts::kStartNewGame), {208, 208, 255});
    setUpButton(cmdChange, {2640, 6000, 3015, 495}, text(texts::kChangeContents), {252, 185, 255});
    setUpButton(cmdHelp, {2640, 6600, 1575, 495}, text(GAME_TEXT("Buttons", "&Help")), {163, 228, 198});
    setUpButton(cmdExit, {4320, 6600, 1335, 495}, text(GAME_TEXT("Buttons", "E&xit")), {215, 221, 138});

    std::vector<ui::Control*> order = {&cmdStart, &cmdChange, &cmdHelp, &cmdExit};
    for (int k = 1; k <= kBoxes; ++k) order.push_back(&picBox(k));
    order.push_back(&picExpression1);
    order.push_back(&picExpression2);
    form.setFocusOrder(order);
    cmdStart.setFocus();
}

void frmPairwickGame::ConnectEvents()
{
    cmdStart.onClick = [this] { cmdStart_Click(); };
    cmdChange.onClick = [this] { cmdChange_Click(); };
    cmdHelp.onClick = [this] { cmdHelp_Click(); };
    cmdExit.onClick = [this] { cmdExit_Click(); };
    tmrCheerleader.onTimer = [this] { tmrCheerleader_Timer(); };
    tmrGameTime.onTimer = [this] { tmrGameTime_Timer(); };
    tmrWonGame.onTimer = [this] { tmrWonGame_Timer(); };
    tmrHideContents.onTimer = [this] { tmrHideContents_Timer(); };
    tmrHideBoxes.onTimer = [this] { tmrHideBoxes_Timer(); };
    for (int k = 1; k <= kBoxes; ++k) {
        const auto index = static_cast<std::int16_t>(k);
        picBox(k).setOnClick([this, index] { picBox_Click(index); });
        picBox(k).setOnKey([this, index](const core::Key& key) { return picBox_KeyDown(index, key); });
        picBox(k).setDescription([this, index] { return SpokenBoxState(index); });
        picBox(k).setOnNewContents([this, index] { SayWhatBoxShows(index); });
    }
    picExpression1.setOnKey([this](const core::Key& key) { return picExpression_KeyDown(key); });
    picExpression2.setOnKey([this](const core::Key& key) { return picExpression_KeyDown(key); });
}
