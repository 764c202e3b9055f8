// The game's one window: its controls, its timers, the session state and
// every procedure of the game. The procedures live in the folder of the
// part of the game they belong to (app/, contents/, play/).
#pragma once

#include "rules/board.h"
#include "rules/content_kind.h"
#include "rules/kinds.h"
#include "rules/one_based.h"
#include "app/texts.h"
#include "ui/controls.h"
#include "core/services.h"
#include "core/timer.h"

#include <array>
#include <cstdint>
#include <string>

// The colours of the message line.
namespace message_colour {
inline constexpr core::Color Blue{0, 0, 255};
inline constexpr core::Color Black{0, 0, 0};
inline constexpr core::Color Green{0, 100, 2};
inline constexpr core::Color Navy{0, 0, 128};
inline constexpr core::Color Crimson{140, 0, 56};
inline constexpr core::Color Red{192, 0, 0};
} // namespace message_colour

// What a key means on the board or a face: Space, Return or Enter press a
// box; the arrows, Home and End move the focus among the boxes; T tells the
// numbers (play/keyboard.cpp).
enum class BoxKey { Press, Left, Right, Up, Down, Home, End, Tell };

class frmPairwickGame {
public:
    explicit frmPairwickGame(const core::Services& services);

    // Program start: the Load event, then the window is shown.
    void LoadAndShow();

    core::Services services;
    // A text in the player's language.
    std::string text(core::Text t) const { return services.texts.text(t); }
    std::string text(core::CountedText t, int n) const { return services.texts.text(t, n); }

    // --- Controls ---
    ui::Window form;
    ui::Frame frameBoxArray;
    Table<ui::PictureBox, kBoxes> picBox;
    ui::PictureBox picExpression1;
    ui::Label lblCheerleader;
    ui::PictureBox picExpression2;
    ui::Frame frameGameStats;
    ui::Label lblMatches, lblNumMatches, lblTries, lblNumTries, lblTime, lblGameTime;
    ui::Button cmdStart, cmdChange, cmdHelp, cmdExit;
    core::Timer tmrGameTime, tmrWonGame, tmrHideContents, tmrHideBoxes, tmrCheerleader;
    // The five, for what is done to all of them: EndGame stops them, a
    // message box holds them while it is open.
    std::array<core::Timer*, 5> Timers() { return {&tmrGameTime, &tmrWonGame, &tmrHideContents, &tmrHideBoxes, &tmrCheerleader}; }

    // --- Session state ---
    bool blnGameInProgress = false;
    bool blnGamePaused = false;
    bool blnGameOver = false;
    bool blnFirstPicked = false;
    bool blnLastTryMatched = false;
    std::int16_t intNumTries = 0;
    std::int16_t intNumMatches = 0;
    std::int16_t intGameSeconds = 0;
    // The content tables: views onto the kinds' rows (rules/kinds.cpp),
    // which hold what each pair shows, bound once by LoadContentTables.
    PairDigits intDigits;              // intDigits(k)
    PairTexts strSymbols;              // strSymbols(k)
    FigureSegments strShapes;          // strShapes(s, k), s from 1 to 4
    FigureSegment strShapeExtra1;      // the hexagon's fifth segment: strShapeExtra1()
    FigureSegment strShapeExtra2;      // and its sixth
    FigureSegments strCrossedLines;    // strCrossedLines(s, k)
    Table<std::int16_t, kBoxes> intBoard;
    ContentKind strContentKind = ContentKind::Digit;   // named, as text, by ContentKindName
    std::int16_t intBox = 0;
    std::int16_t intPickedBox = 0;
    std::int16_t intFirstBox = 0;
    std::int16_t intMatchedBox1 = 0;
    std::int16_t intMatchedBox2 = 0;
    std::string strFaceLaugh;
    std::string strFaceSmile;
    std::string strFaceFlatmouth;
    std::string strFaceFrown;
    bool blnPickByKey = false;           // the pick being handled came from the keyboard

    // --- Start-up and exit (app/startup.cpp) ---
    void Form_Load();
    void cmdExit_Click();

    // --- Message line and faces (app/message_line.cpp) ---
    void ShowMessage(const std::string& message, core::Color colour);   // and a screen reader says it
    void SetMessage(const std::string& message, core::Color colour);    // and says nothing yet
    void ShowFace(const std::string& faceFile);
    void tmrCheerleader_Timer();   // the prompt
    void ShowMessageBox(const std::string& message);

    // --- Phases and commands (app/phases.cpp, app/help.cpp) ---
    void cmdStart_Click();
    void cmdChange_Click();
    void cmdHelp_Click();
    void StartGame();
    void PauseGame();
    void ResumeGame();
    void AbortGame();
    void EndGame();
    void ResetDisplay();
    void ResetCounters();   // the time, the matches and the tries back to 0
    void ShuffleBoard();
    void OpenHelp();
    void ShowHelpText();   // in the game's own window

    // --- Clock and the end of a game (play/clock.cpp) ---
    void tmrGameTime_Timer();
    void tmrWonGame_Timer();
    void FinishWonGame();
    void FinishLostGame();
    int ShownSeconds() const;   // as the clock reads: 59:59 at the most

    // --- Picks and matching (play/picks.cpp) ---
    void picBox_Click(std::int16_t index);
    void TakeFirstPick();
    void TakeSecondPick();
    void ReportMatch();
    void ReportMiss();
    void tmrHideContents_Timer();
    void tmrHideBoxes_Timer();

    // --- Keyboard play and the numbers spoken (play/keyboard.cpp) ---
    bool picBox_KeyDown(std::int16_t index, const core::Key& key);   // true when the key means something here
    bool picExpression_KeyDown(const core::Key& key);
    void MoveBoxFocus(std::int16_t from, BoxKey key);
    void FocusNearestBox(std::int16_t from);
    std::string SpokenTries() const;   // "5 tries"
    std::string SpokenMatches() const;
    std::string SpokenTime() const;    // "1 minute 3 seconds"
    void TellNumbers();
    std::string SpokenBoxState(std::int16_t index) const;   // "covered", "shows 4", "taken off"
    void SayWhatBoxShows(std::int16_t index);              // "Box 5, shows 4"

    // --- Box contents (contents/) ---
    void LoadContentTables();
    void SetBoxScales();
    void ShowBoardInOrder();
    void ClearAllBoxes();
    void NextContentKind();
    std::string CaptionOf(ContentKind kind) const;   // "Match Digits"
    void DrawBox();
    void DrawFigure();
    void DrawSegment(const std::string& segment);

private:
    void CreateControls();   // app/window.cpp
    void ConnectEvents();
};
