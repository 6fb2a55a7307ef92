// The AutoPlayer and the player's session: the AutoPlayer's run (framework::MainBase's
// CmdAutoPlayer toggles it and asks the skill) lets the turn planner play the
// player's hand against the opponent, game after game, until its menu item is unchecked again
// (the menu or the status bar's Stop button); RestartSessionForPlayer changes players, and
// starts and ends the AutoPlayer's session. The AutoPlayer runs as one long command:
// CommandBusy stays set for the whole run, the main menus are disabled and the pop-up refuses
// to open, so only the Stop button reaches it.
//
// While it runs PlayerName holds the skill's name; the real name waits in
// Game::AutoPlayerRealName, under which any preference is written, and no scoreboard is opened
// for the skill, so no file or settings section is ever made for it.
#include "gin/assistant.h"
#include "gin/cards.h"
#include "gin/round.h"
#include "gin/score_columns.h"
#include "gin/scoreboard.h"
#include "platform/forms/events.h"
#include "table/main_window.h"

namespace table {

using platform::forms::IsQuitting;

void Main::RunAutoPlayer(bool waiting) {
  gin::Game& g = game();
  // The set-up.
  BlankStatusCounters();
  ClearScoresheetPanel();
  ClearStatusBar();
  gin::EnableMainMenus(g, false);
  g.GamesWon = 0;
  g.GamesLost = 0;
  g.AutoPlayerRealName = g.PlayerName;
  g.PlayerName = SkillNames[static_cast<std::size_t>(g.AutoPlayerSkill)];
  ShowPlayerBanner();
  g.GameNumber = 1;
  g.RoundNumber = 1;
  // The pointer to the middle of the Stop button.
  MovePointerToClient(picStatusBar->x() + StatusBar.StatusButtonsLeft + StatusBar.ButtonSpanWidth() / 2,
                      picStatusBar->y() + 2 + StatusBar.StatusButtonSize / 2);
  g.AutoPlayRunning = true;
  DrawStatusButton(ButtonStopAutoPlay);
  RestartSessionForPlayer(gin::Mode801);
  gin::ResetGameRecord(g, gin::Mode803);
  gin::DrawScoresheet(g, gin::Mode800);
  SetOpponentAreaVisible(true);
  gin::SetTurnPhase(g, gin::PhaseSettingUp);
  RedrawRoundAndTurn();
  gin::ShowStatus(g, gin::StatusReadyToStart);
  g.SideToMove = gin::SidePlayer;
  // The opponent's pauses are not shortened while the AutoPlayer plays.
  const bool quickDisplay = g.QuickDisplayActive;
  g.QuickDisplayActive = false;
  ShowScoresheetAndBars(true);
  gin::DrawRulesPanel(g);

  // Game after game, until the item is unchecked.
  while (autoPlayChecked_ && !IsQuitting()) {
    g.AiSkill = g.AutoPlayerSkill;
    gin::SetTurnPhase(g, g.PlayerCardCount == gin::CardsPerHand() && g.KnockState != gin::SideOpponent
                             ? gin::PhaseTakeCard
                             : gin::PhaseMeldOrDiscard);
    g.SideToMove = gin::SidePlayer;
    gin::ShowStatus(g, 0);
    g.AssistantContinues = false;
    gin::RunAssistant(g);
    if (g.AssistantContinues && autoPlayChecked_) {
      gin::SetTurnPhase(g, gin::PhaseMeldOrDiscard);
      gin::RunAssistant(g);
    }
    // Quick play has no pauses: the Stop button is heard here.
    DoEvents();
    AfterAutoPlayerTurn();
  }

  // The tear-down.
  g.NoRoundRunning = true;
  g.AutoPlayRunning = false;
  RedrawStatusBar(true);
  BlankStatusCounters();
  gin::ShowStatus(g, gin::StatusEndOfAutoPlay);
  g.AutoPlayQuiet = false;
  if (waiting) {
    ClearStatusBar();
    EnterWaitForStart(false);
    if (g.PrefStatusScores) ShowPlayerBanner();
  }

  // The closing box; "Scores" once a game was completed (the AutoPlayer's games).
  AutoPlayerGamesShown = true;
  ShowAutoPlayerFinished();
  AutoPlayerGamesShown = false;
  SetMousePointer(PointerDefault);

  // The player's own session again.
  g.QuickDisplayActive = quickDisplay;
  gin::EnableMainMenus(g, true);
  g.PlayerName = g.AutoPlayerRealName;
  g.AutoPlayerRealName.clear();
  g.WaitingForStart = waiting;
  RestartSessionForPlayer(gin::Mode802);
  if (g.WaitingForStart) MoveCursorToStartButton();
  g.CommandBusy = false;
}

void Main::RestartSessionForPlayer(int mode) {
  gin::Game& g = game();
  ShowActionMessage(0);
  const std::string oldName = g.PlayerName;
  bool cancelled = false;
  if (mode == gin::Mode801) {
    g.WaitingForStart = false;
  } else if (mode == gin::Mode800) {
    g.SwitchMode = gin::Mode800;
    ChangePlayers(3);
    cancelled = g.SwitchCancelled || IsQuitting();
  } else if (!autoPlayChecked_) {
    // The AutoPlayer's end: the real player's scoreboard again.
    gin::OpenPlayerScoreboard(g);
  }
  if (cancelled) {
    g.ResizeGuard = false;
    return;
  }
  gin::SetTurnPhase(g, gin::PhaseSettingUp);
  if (mode != gin::Mode802) {
    DrawStatusField(FieldHand);
    DrawStatusField(FieldDead);
  }
  // Another player: farewell, the new player's preferences and table.
  if (mode == gin::Mode800) {
    Say("Take care " + oldName);
    HideTableAreas(gin::Mode800);
    g.LayoutInProgress = true;
    LoadPreferences();
    if (!g.PrefAutoStart) g.WaitingForStart = true;
    g.NoRoundRunning = true;
    gin::ReconcileSavedRule(g);
    g.LayoutInProgress = false;
    if (g.PrefSpeakToMe) Say("Hello " + g.PlayerName);
    RedrawWholeTable();
    if (!g.PrefAutoStart) MoveCursorToStartButton();
  }
  // Deal, or wait for Start.
  if (mode == gin::Mode802 || g.PrefAutoStart) {
    gin::EnableGameMenus(g, true);
    if (g.WaitingForStart) {
      ClearOpponentArea();
      ClearPlayerArea(true);
      ClearMeldArea(true);
      ClearDiscardArea(true);
      PlaceStock(g.Table.Left + (g.Table.Width - g.CardDrawWidth + 1) / 2,
                 g.Table.Top + (g.Table.Height - g.CardHeight) / 2);
      DrawStockNormal();
      g.DeckBoxVisible = true;
    } else {
      gin::StartNewRound(g);
    }
  } else if (mode == gin::Mode801) {
    gin::StartNewRound(g);
  } else if (mode == gin::Mode800) {
    // The pointer went to the Start button above.
    EnterWaitForStart(false);
  }
  if (mode == gin::Mode800 && g.PrefStatusScores) ShowPlayerBanner();
  g.ResizeGuard = false;
}

}  // namespace table
