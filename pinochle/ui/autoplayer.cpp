// The AutoPlayer and the player's session: the AutoPlayer's run (framework::MainBase's
// CmdAutoPlayer toggles it and asks the skill) lets the hint play the player's hand
// against the opponent through the engine's pass, game after game, until its menu item is
// unchecked again (the menu or the status bar's Stop button); RestartSessionForPlayer changes
// players, and starts and ends the AutoPlayer's session. The AutoPlayer runs as one long
// command: CommandBusy stays set for the whole run, the main menus are disabled and the pop-up
// refuses to open, so only the Stop button reaches it.
//
// Two flags are kept apart: the AutoPlayer's "Quickly" box (AutoPlayQuick, set by its dialog,
// read by the engine's pauses) and the quick display of the opponent (PrefQuickDisplay), which
// the AutoPlayer remembers, clears for its run and gives back.
#include "pinochle/engine/hint.h"
#include "pinochle/engine/round.h"
#include "pinochle/engine/scoring.h"
#include "platform/forms/events.h"
#include "pinochle/ui/main_window.h"

namespace pinochle_ui {

using platform::forms::IsQuitting;

namespace {
const char* const SkillNames[] = {"Carefree", "Novice", "Standard", "Expert", "Champion", "Master"};
}  // namespace

void Main::RunAutoPlayer(bool waiting) {
  pinochle::Game& g = game();
  // The set-up.
  ClearScoresheetPanel();
  RedrawStatusBar();
  pinochle::RefreshScoresheet(g);
  EnableMainMenus(false);
  g.GamesWon = 0;
  g.GamesLost = 0;
  DrawStatusField(13);
  const std::string realName = g.PlayerName;
  g.PlayerName = SkillNames[g.AutoPlayerSkill];
  ShowPlayerBanner();
  g.GameNumber = 1;
  g.RoundNumber = 1;
  MoveCursorToStartButton();
  g.AutoPlayRunning = true;
  DrawStatusField(999);
  pinochle::ResetGameRecord(g, pinochle::Mode1);
  RestartSessionForPlayer(pinochle::Mode2);
  pinochle::SetTurnPhase(g, pinochle::PhaseSettingUp);
  RedrawTurnField();
  pinochle::ShowStatus(g, pinochle::StatusReady);
  g.RoundStarter = pinochle::SidePlayer;
  g.EvalSide = pinochle::SidePlayer;
  // The opponent's pauses are not shortened while the AutoPlayer plays.
  const bool quickDisplay = g.PrefQuickDisplay;
  g.PrefQuickDisplay = false;
  ShowScoresheetAndBars(true);
  pinochle::DrawRulesPanel(g);

  // Pass after pass, until the item is unchecked.
  pinochle::SetTurnPhase(g, pinochle::PhasePlayCard);
  while (!IsQuitting() && pinochle::AutoPlayerPass(g)) AfterAutoPlayerPass();
  if (g.AutoPlayRunning) {
    // The program is quitting: the pass did not get to its own end.
    g.NoRoundRunning = true;
    g.AutoPlayRunning = false;
  }

  // The tear-down.
  g.AutoPlayQuiet = false;
  if (waiting) {
    RedrawStatusBar();
    EnterWaitForStart(false);
    if (g.PrefStatusScores) ShowPlayerBanner();
  }
  ShowAutoPlayerFinished();
  SetMousePointer(pinochle::PointerHourglass);
  g.PrefQuickDisplay = quickDisplay;
  EnableMainMenus(true);
  ClearScoresheetPanel();
  g.PlayerMeldTally = 0;
  g.OpponentMeldTally = 0;
  g.PlayerName = realName;
  g.WaitingForStart = waiting;
  RestartSessionForPlayer(pinochle::Mode3);
  pinochle::RefreshScoresheet(g);
  if (g.WaitingForStart) {
    EnterWaitForStart(false);
    MoveCursorToStartButton();
  }
  SetMousePointer(pinochle::PointerDefault);
  g.CommandBusy = false;
}

void Main::RestartSessionForPlayer(int mode) {
  pinochle::Game& g = game();
  ShowActionMessage(0);
  const std::string oldName = g.PlayerName;
  bool cancelled = false;
  if (mode == pinochle::Mode2) {
    g.WaitingForStart = false;
  } else if (mode == pinochle::Mode1) {
    ChangePlayers(3);
    cancelled = SwitchCancelled || IsQuitting();
  }
  if (cancelled) {
    g.ResizeGuard = false;
    return;
  }
  g.NoRoundRunning = true;
  pinochle::SetTurnPhase(g, pinochle::PhaseSettingUp);
  if (mode != pinochle::Mode3) DrawStatusField(13);
  if (!g.WaitingForStart) pinochle::ShowStatus(g, pinochle::StatusSettingUp);
  // Another player: farewell, the new player's preferences and table.
  if (mode == pinochle::Mode1) {
    Say("Take care " + oldName);
    HideTableAreas(pinochle::Mode1);
    g.LayoutInProgress = true;
    LoadPreferences();
    if (!PrefAutoStart) g.WaitingForStart = true;
    g.NoRoundRunning = true;
    g.LayoutInProgress = false;
    if (g.PrefSpeakToMe) Say("Hello " + g.PlayerName);
    RedrawWholeTable();
    if (!PrefAutoStart) MoveCursorToStartButton();
  }
  // Deal, or wait for Start.
  if (mode == pinochle::Mode3 || PrefAutoStart) {
    pinochle::EnableGameMenus(g, true);
    if (!g.WaitingForStart) {
      pinochle::StartNewRound(g);
    } else {
      ClearOpponentArea();
      ClearPlayerArea();
      ClearDiscardArea(true);
      HideStock();
      CentreDeckBoxOnTable(false);
      DrawStock(999);
    }
  } else if (mode == pinochle::Mode2) {
    pinochle::StartNewRound(g);
  } else if (mode == pinochle::Mode1) {
    EnterWaitForStart(false);
    if (g.PrefStatusScores) ShowPlayerBanner();
  }
  g.ResizeGuard = false;
}

}  // namespace pinochle_ui
