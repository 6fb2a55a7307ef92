// The AutoPlayer and the player's session: CmdAutoPlayer lets the turn planner play the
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

using platform::forms::EndPauses;
using platform::forms::IsQuitting;

namespace {
constexpr int IconQuestion = 2;
constexpr int IconInfo = 5;
constexpr int AnswerYes = 1;
constexpr int WelcomeSkill = 3;  // Expert
}  // namespace

void Main::CmdAutoPlayer(bool welcome) {
  gin::Game& g = game();
  // 1. The toggle. The waiting state belongs to this call: a stop call leaves the running
  // call's remembered value alone.
  g.CommandBusy = true;
  autoPlayChecked_ = !autoPlayChecked_;
  menuAutoPlay->setChecked(autoPlayChecked_);
  const bool waiting = g.WaitingForStart;
  g.WaitingForStart = false;
  if (!autoPlayChecked_) {
    // The running loop sees the mark at its next poll; a pause in progress ends now.
    EndPauses();
    return;
  }

  // 2. An unsaved scoreboard may be saved first.
  if (gin::ScoreboardUnsaved(g)) {
    g.PendingSpeech = "Save scoreboard?";
    if (ShowMessageDialog("Save updated scoreboard for " + g.PlayerName + "?", IconQuestion, "Yes", "No", "", "", 1,
                          "Initiating AutoPlay") == AnswerYes)
      SavePlayerScoreboard();
  }

  // 3. The skill.
  g.AutoPlayerSkill = -1;
  if (welcome) g.AutoPlayerSkill = WelcomeSkill;
  else AskAutoPlayerSkill();
  if (g.AutoPlayerSkill < 0 || g.AutoPlayerSkill > 5 || IsQuitting()) {
    autoPlayChecked_ = false;
    menuAutoPlay->setChecked(false);
    g.AutoPlayerSkill = -1;
    g.WaitingForStart = waiting;
    if (waiting) MoveCursorToStartButton();
    g.CommandBusy = false;
    return;
  }

  // 4. The set-up.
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

  // 5. Game after game, until the item is unchecked.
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

  // 6. The tear-down.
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

  // 7. The closing box; "Scores" once a game was completed (the AutoPlayer's games).
  g.PendingSpeech = "Resume normal play.";
  AutoPlayerGamesShown = true;
  ShowMessageDialog("Finished.  Resume normal play.", IconInfo, "OK", g.GameNumber > 1 ? "Scores" : "", "", "", 1,
                    std::string(ProgramTitle) + " " + "AutoPlayer");
  AutoPlayerGamesShown = false;
  SetMousePointer(PointerDefault);

  // 8. The player's own session again.
  g.QuickDisplayActive = quickDisplay;
  gin::EnableMainMenus(g, true);
  g.PlayerName = g.AutoPlayerRealName;
  g.AutoPlayerRealName.clear();
  g.WaitingForStart = waiting;
  RestartSessionForPlayer(gin::Mode802);
  if (g.WaitingForStart) MoveCursorToStartButton();
  // 9.
  g.CommandBusy = false;
}

void Main::RestartSessionForPlayer(int mode) {
  gin::Game& g = game();
  // 1.-2.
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
  // 3.
  gin::SetTurnPhase(g, gin::PhaseSettingUp);
  if (mode != gin::Mode802) {
    DrawStatusField(FieldHand);
    DrawStatusField(FieldDead);
  }
  // 4. Another player: farewell, the new player's preferences and table.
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
  // 5. Deal, or wait for Start.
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
  // 6.
  g.ResizeGuard = false;
}

}  // namespace table
