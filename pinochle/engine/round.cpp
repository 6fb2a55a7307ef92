/*
 * Carries a round from shuffling to its last trick, with all state in the Game passed by reference
 * and everything visible or audible done through game.ops. StartRound prepares the deck, deals and
 * shows both hands, then gives the first lead to one side. ResolveTrick settles the two cards on
 * the table, and DrawAfterTrick lets the opponent draw and switches TrickState from StockPhase to
 * PlayOff once the stock is used up. An opponent's turn may end or restart the round from inside
 * the call, so both callers take a MarkRound first and check SameRound before setting the phase.
 */
#include "pinochle/engine/round.h"

#include <algorithm>

#include "pinochle/engine/cards.h"
#include "pinochle/engine/layout.h"
#include "pinochle/engine/melds.h"
#include "pinochle/engine/opponent.h"
#include "pinochle/engine/scoring.h"
#include "pinochle/engine/table_ops.h"
#include "platform/runtime/conventions.h"

namespace pinochle {

namespace {

// All pauses are in milliseconds. The quick trick pause depends on PrefQuickDisplay, while the
// quick highlight and stock pauses depend on AutoPlayQuick.
constexpr int TrickPauseMs = 1400;
constexpr int QuickTrickPauseMs = 400;
constexpr int HighlightPauseMs = 1000;
constexpr int QuickHighlightPauseMs = 100;
constexpr int AutoPlayPauseMs = 1000;
constexpr int StockTakePauseMs = 1000;
constexpr int QuickStockTakePauseMs = 100;
constexpr int DixDealtPoints = 10;
constexpr int LastTrickPoints = 10;
constexpr int IconQuestion = 2;
constexpr int IconInformation = 5;

// Any value that is not SidePlayer, SideNone included, gives SidePlayer, so pass a real side.
int Other(int side) { return side == SidePlayer ? SideOpponent : SidePlayer; }

// The second card of a trick wins with a higher card of the led suit or a trump on another
// suit; equal cards go to the leader.
bool SecondCardWins(const Game& game, int led, int second) {
  if (GetCardSuit(second) == GetCardSuit(led)) return GetCardRank(second) > GetCardRank(led);
  // Reached only when the suits differ, so a led trump cannot be beaten here and a plain card of
  // another suit loses whatever its rank.
  return GetCardSuit(second) == game.TrumpSuit;
}

// A restarted round replays the same deck order only while the deck size and the cards per hand
// still match the preferences. After a change of either, StartRound has to shuffle anew.
bool RestartedRoundStillFits(const Game& game) {
  return game.DeckCount == DeckSize(game) && game.DealtCardsPerHand == (game.PrefDeal16 ? 16 : 12);
}

}  // namespace

// The goal rises only while both sides have reached it, so one side ahead alone leaves it
// unchanged. With 1260 and 1010, both pass 1000 and the goal becomes 1250; 1010 is below that, so
// the loop ends there. With 1300 and 1270 it goes on to 1500.
int ComputeGoal(int playerTotal, int opponentTotal) {
  int goal = 1000;
  while (playerTotal >= goal && opponentTotal >= goal) goal += 250;
  return goal;
}

// Adds the running round score to the game points of each side and compares both with the stored
// game.Goal. With a goal of 1000, 960 + 50 against 990 may knock; against 1000 it may not, because
// the other side has reached the goal too.
bool SideMayKnock(const Game& game, int side) {
  const int own = side == SidePlayer ? game.GamePointsPlayer + game.PlayerRoundScore
                                     : game.GamePointsOpponent + game.OpponentRoundScore;
  const int other = side == SidePlayer ? game.GamePointsOpponent + game.OpponentRoundScore
                                       : game.GamePointsPlayer + game.PlayerRoundScore;
  return own >= game.Goal && other < game.Goal;
}

// An unknown code gives an empty text, which ShowStatus records as code 0.
std::string StatusText(int code) {
  switch (code) {
    case StatusSettingUp: return "Setting up game...";
    case StatusShuffling: return "Shuffling...";
    case StatusCutting: return "Cutting for deal...";
    case StatusDealing: return "Dealing...";
    case StatusTakeCard: return "Take a card.";
    case StatusMeldOrTake: return "Meld or take a card.";
    case StatusPlayCard: return "Play a card.";
    case StatusAddToMeld: return "Click on a meld to add card(s).";
    case StatusSelectThree: return "Select at least three cards to meld.";
    case StatusClickNewMeld: return "Click on table to play new meld.";
    case StatusClickPlayMeld: return "Click on the table to play the meld.";
    case StatusThinking: return "Opponent is thinking...";
    case StatusEndOfRound: return "End of round.";
    case StatusEndOfGame: return "End of game.";
    case StatusReady: return "Ready to start.";
    case StatusLoading: return "Loading card images...";
    case StatusEndOfAutoPlay: return "End of AutoPlay.";
    case StatusPressStart: return "  <--- Press button to start";
    case StatusAutoPlayer: return "AutoPlay: Player's Hand";
    case StatusAutoOpponent: return "AutoPlay: Opponent's Hand";
    default: return "";
  }
}

void ShowStatus(Game& game, int code) {
  // A play prompt right after the dealing message is dropped. LastStatusCode stays StatusDealing,
  // so later play prompts are dropped as well until another code gets through.
  if (code == StatusPlayCard && game.LastStatusCode == StatusDealing) return;
  std::string text;
  // While AutoPlay runs, whatever was asked for is replaced by the name of the hand being played,
  // taken from EvalSide. The closing AutoPlay message is exempt. PrefNoStatus is not consulted in
  // this branch, and the replaced code is the one remembered below.
  if (game.AutoPlayRunning && !game.PrefStatusScores && code != StatusEndOfAutoPlay) {
    code = game.EvalSide == SidePlayer ? StatusAutoPlayer : StatusAutoOpponent;
    text = StatusText(code);
  } else if ((!game.PrefNoStatus && !game.PrefStatusScores) || code == StatusPressStart) {
    text = StatusText(code);
  }
  // The window is told only when the text changes, so repeated calls with the same status cost
  // nothing.
  if (text != game.StatusMessage) {
    game.StatusMessage = text;
    game.ops->SetStatusMessage(text);
  }
  game.LastStatusCode = text.empty() ? 0 : code;
}

// Stores the phase first, then adjusts menus, hand area and prompts for the player. AutoPlay gets
// the stored phase only. Phases other than taking or playing a card have no further effect.
void SetTurnPhase(Game& game, int phase) {
  game.TurnPhase = phase;
  if (game.AutoPlayRunning) return;
  if (phase == PhaseTakeCard) {
    game.EvalSide = SidePlayer;
    game.ops->EnableMenuItem("menuSwapCards", true);
    game.ops->ShowActionMessage(0);
    // PlayerMayMeld uses -1 for yes and 0 for no. It must be set before this call, since the
    // prompt is chosen from it.
    ShowStatus(game, game.PlayerMayMeld == -1 ? StatusMeldOrTake : StatusTakeCard);
  } else if (phase == PhasePlayCard) {
    game.ops->ShowActionMessage(0);
    game.ops->EnablePlayerArea(true);
    // A first group start other than NoGroup means a meld already lies on the table. Two selected
    // cards then prompt to add to a meld, without one to select at least three; three or more
    // selected cards prompt for a new meld or for playing the meld.
    const bool groups = game.HandGroupStarts[1] != NoGroup;
    if (game.SelectedCount == 0) ShowStatus(game, StatusPlayCard);
    else if (game.SelectedCount <= 2) ShowStatus(game, groups ? StatusAddToMeld : StatusSelectThree);
    else ShowStatus(game, groups ? StatusClickNewMeld : StatusClickPlayMeld);
  }
}

// Tests the same nine preferences that RulesPanelWords lists, and the two must stay in step. A
// rule missing here would leave the panel blank whenever it was the only one switched on.
bool AnyVariationActive(const Game& game) {
  return game.PrefAutoKnock || game.PrefScoreByRound || game.PrefScoreBase5 || game.PrefRedPinochle ||
         game.PrefMustOverPlay || game.PrefDixAlone || game.PrefAllTricks || game.PrefStock64 || game.PrefRoundhouse;
}
bool AnyBonusActive(const Game& game) { return game.PrefRoundhouseBonus || game.PrefLastTrick || game.PrefDixDealt; }

std::vector<std::string> RulesPanelWords(const Game& game) {
  std::vector<std::string> words;
  const std::pair<bool, const char*> rules[] = {
      {game.PrefAllTricks, "Score All"},       {game.PrefRoundhouse, "Roundhouse"},
      {game.PrefAutoKnock, "AutoKnock"},       {game.PrefScoreByRound, "Score Rounds"},
      {game.PrefScoreBase5, "Simplified"},     {game.PrefRedPinochle, "Red Pinochle"},
      {game.PrefMustOverPlay, "Must Overplay"}, {game.PrefDixAlone, "Dix Alone"},
      {game.PrefStock64, "Stock64"}};
  // The words appear in the order of the table above, not in the order of the preferences
  // elsewhere.
  for (const auto& [on, word] : rules)
    if (on) words.push_back(word);
  // Happens on the panel when only bonuses are active, because DrawRulesPanel lets either kind
  // through.
  if (words.empty()) words.push_back("(None)");
  return words;
}

std::vector<std::string> BonusesPanelWords(const Game& game) {
  std::vector<std::string> words;
  if (game.PrefDixDealt) words.push_back("Dix Dealt");
  if (game.PrefRoundhouseBonus) words.push_back("Roundhouse");
  if (game.PrefLastTrick) words.push_back("Last Trick");
  if (words.empty()) words.push_back("(None)");
  return words;
}

void DrawRulesPanel(Game& game) {
  // An empty title with an empty list is how the panel is blanked, so turning off the last rule
  // also removes the old words.
  if (game.PrefNoRulesPanel || (!AnyVariationActive(game) && !AnyBonusActive(game))) {
    game.ops->DrawRulesPanel("", {});
    return;
  }
  if (game.RulesPanelShowsBonuses) DrawBonusesPanel(game);
  else game.ops->DrawRulesPanel("Rules", RulesPanelWords(game));
}

// Draws without looking at PrefNoRulesPanel; that test is made in DrawRulesPanel, so a direct
// caller must decide for itself.
void DrawBonusesPanel(Game& game) { game.ops->DrawRulesPanel("Bonuses", BonusesPanelWords(game)); }

void EnableGameMenus(Game& game, bool on) {
  for (const char* item : {"menuRestartRound", "menuRedealGame", "menuAssist", "menuHint", "menuSwapCards",
                           "menuRoundScores", "menuSaveScoreboard"})
    game.ops->EnableMenuItem(item, on);
}

// Returns false only when the player backs out, and NestedDialogOpen is cleared on those paths
// alone. Mode4 is the mode that can be cancelled: it adds a Cancel button to the save question, or
// asks for confirmation when there is nothing to save or AutoPlay is running.
bool ExitGame(Game& game, int mode) {
  game.NestedDialogOpen = true;
  const std::string caption = "Exit Pinochle";
  // The scoreboard counts as saved when the current game and round are exactly the ones after the
  // saved counts. With 2 games and 3 rounds saved, only game 3, round 4 needs no question.
  const bool unsaved = game.GameNumber != game.SavedGameCount + 1 || game.RoundNumber != game.SavedRoundCount + 1;
  if (unsaved && !game.AutoPlayRunning) {
    game.PendingSpeech = "Save scoreboard?";
    const int answer = game.ops->ShowMessageDialog("Save updated scoreboard for " + game.PlayerName + "?", IconQuestion,
                                                   "Yes", "No", mode == Mode4 ? "Cancel" : "", "", 1, caption);
    // Buttons are numbered from 1, so 3 is Cancel. Answer 2, No, falls through and exits without
    // saving.
    if (answer == 3) {
      game.NestedDialogOpen = false;
      return false;
    }
    if (answer == 1) game.ops->SavePlayerScoreboard();
  } else if (mode == Mode4) {
    if (game.ops->ShowMessageDialog("Are You Sure?", IconQuestion, "Yes", "No", "", "", 1, caption) != 1) {
      game.NestedDialogOpen = false;
      return false;
    }
  }
  game.ops->StopMusic();
  game.ops->Say("Take care " + game.PlayerName);
  game.ops->UnloadPreferencesWindow();
  game.WaitingForStart = false;
  game.ops->DeleteTemporaryGamesFile();
  // The waits on both sides of the exit sound let earlier sound finish and the exit sound play out
  // before the windows go.
  game.ops->WaitForSound();
  game.ops->PlaySoundFile(game.PrefSoundExit);
  game.ops->WaitForSound();
  game.ops->UnloadDialogWindows();
  game.ops->PurgeSpeech();
  // Written just before the program ends, so the mark is set only when the whole exit sequence has
  // run.
  game.ops->SaveSettingIfChanged("Pinochle", "LastExitOK", "True", "99");
  game.ops->EndProgram();
  return true;
}

void StartNewGame(Game& game) {
  game.RoundCount = 0;
  game.RoundTable.clear();
  // With -1 the saved count plus one is 0, which never equals round 1, so ExitGame sees the new
  // game as unsaved.
  if (game.SavedRoundCount > 0) game.SavedRoundCount = -1;
  game.RoundNumber = 1;
  game.GamePointsPlayer = game.GamePointsOpponent = 0;
  game.RoundsWon = game.RoundsLost = 0;
  game.PlayerMeldPointsLaid = game.OpponentMeldPointsLaid = 0;
  game.ops->RedrawTurnField();
  game.ops->HideStock();
  // Must be cleared before StartRound, which would otherwise replay the previous deck order.
  game.RoundRestarted = false;
  StartRound(game);
}

// RoundNumber is used as it stands, so the caller must already have advanced it.
void StartNewRound(Game& game) {
  game.RoundRestarted = false;
  StartRound(game);
}

// Resets the round, shuffles or reuses the deck, deals, scores a dealt dix, sorts and draws the
// hands, and finally announces who starts. When the opponent starts, its first play is made before
// this returns.
void StartRound(Game& game) {
  TableOps& ops = *game.ops;
  // The caller's value is kept and put back just before the first turn, so commands are blocked
  // during set-up but not by it afterwards.
  const bool busy = game.CommandBusy;
  game.CommandBusy = true;
  // Goes up on a restart as well, where RoundNumber stays the same, so two starts of one round can
  // be told apart.
  ++game.RoundSerial;
  if (game.PrefStatusScores) ShowStatus(game, StatusShuffling);
  ops.SetMousePointer(PointerHourglass);
  // Kept while PhaseSettingUp covers the deal, and put back before the hands are sorted and laid
  // out. PhaseAnnouncing replaces it after that.
  const int phase = game.TurnPhase;
  SetTurnPhase(game, PhaseSettingUp);
  game.ScoringChangeAllowed = true;
  ops.ClearDeckBox();
  ops.ResetTrickArea();
  ops.ClearPlayerArea();
  ops.ClearOpponentArea();
  ops.SetPlayerAreaVisible(false);
  ops.DrawStock(RopPlainCopy);
  game.TurnCount = 1;
  game.NoRoundRunning = true;
  for (int field : {17, 16, 14}) ops.DrawStatusField(field);
  game.StockNext = 0;
  ops.BlankStatusCounters();
  ops.DrawStatusField(15);
  game.PlayerSlotCount = game.PlayerGapCount = game.PlayerCardCount = 0;
  game.PlayerMeldTally = game.OpponentMeldTally = 0;
  game.DraggedSlot = 0;
  game.MeldInProgress = 0;
  game.MeldsPending = false;
  game.MeldLaidThisTurn = false;
  game.LastTrickWinner = SideNone;
  game.PlayerSnapshot = SideSnapshot{};
  ClearCardSelection(game);
  ops.DoEvents();
  if (!game.PrefStatusScores) ShowStatus(game, StatusShuffling);

  ops.CentreDeckBoxOnTable(!game.PrefNoAnimation && !game.PrefQuickDeal);
  if (game.RoundNumber > 1) game.CutDone = false;
  // The deck order survives only for a restart that still fits; otherwise a fresh shuffle is made.
  if (!game.RoundRestarted || !RestartedRoundStillFits(game)) {
    ShuffleStock(game, false);
    game.CutDone = false;
    // The cut is offered only in the first round of a game and never in AutoPlay. Its result sets
    // RoundStarter, and the deck is shuffled again afterwards.
    if (game.RoundNumber == 1 && !game.AutoPlayRunning && game.PrefNewGameDealCut) {
      ops.ShowTableForCut();
      DrawRulesPanel(game);
      ShowStatus(game, StatusCutting);
      game.RoundStarter = ops.ShowDealCut();
      game.CutDone = true;
      ShuffleStock(game, false);
    } else if (game.RoundNumber == 1) {
      // Without a cut the starter alternates by game: game 3 gives the player, game 4 the
      // opponent. Later rounds leave RoundStarter alone.
      game.RoundStarter = game.GameNumber % 2 == 0 ? SideOpponent : SidePlayer;
    }
  } else {
    game.DeckCount = DeckSize(game);
  }

  // The deck is counted from 1. StockNext is the next card to leave it, and the card at DeckCount
  // is the turned-up one, which goes last.
  game.StockNext = 1;
  game.TrickCardCount = 0;
  ShowStatus(game, StatusDealing);
  game.PlayerTricksWon = game.OpponentTricksWon = 0;
  game.PlayerRoundScore = game.OpponentRoundScore = 0;
  RefreshScoresheet(game);
  DealHands(game);
  game.NoRoundRunning = false;
  ops.DoEvents();
  game.HandGroupStarts.Fill(NoGroup);
  SortOpponentHand(game);
  game.TrickState = StockPhase;
  // A quick deal turns the trump up only after both hands are drawn, further down.
  if (!game.PrefQuickDeal) ops.TrumpTurnUp();
  ops.HideFloatCard();
  if (game.PrefNoAnimation && !game.PrefQuietDeal) ops.PlaySoundFile(game.PrefSoundCardPlace);

  game.PlayerRoundScore = game.OpponentRoundScore = 0;
  game.RoundLog.clear();
  if (!game.AutoPlayRunning || game.RoundNumber > 1) RefreshScoresheet(game);

  // A turned-up card of the lowest rank gives 10 points to the dealer, the side that was not dealt
  // to first. The score is assigned rather than added, which is right only because both round
  // scores were just set to 0.
  if (game.PrefDixDealt && GetCardRank(game.Deck[game.DeckCount]) == LowestRank(game)) {
    const int dealer = Other(FirstDealtSide(game, game.RoundNumber));
    RecordTrickOrMeldPoints(game, dealer, "Dix Dealt", DixDealtPoints, 0, 0);
    (dealer == SidePlayer ? game.PlayerRoundScore : game.OpponentRoundScore) = DixDealtPoints;
    // The meld tally gets the points as well, except when scoring by round.
    if (!game.PrefScoreByRound) (dealer == SidePlayer ? game.PlayerMeldTally : game.OpponentMeldTally) = DixDealtPoints;
    RefreshScoresheet(game);
  }

  for (int field : {13, 15, 17}) ops.DrawStatusField(field);
  ops.EnableStockBox(true);
  game.TurnPhase = phase;
  ops.SetMousePointer(PointerDefault);
  // A quick deal sorts the player's hand even when PrefNoPlayerSort is set.
  if (game.PrefQuickDeal || !game.PrefNoPlayerSort) {
    ops.ClearPlayerArea();
    ops.SetPlayerAreaVisible(false);
    ops.DoEvents();
    SortPlayerHand(game, Mode1);
    ops.WaitForSound();
  }
  LayoutPlayerHand(game, Mode1, true);
  ops.DrawPlayerHand(Mode1);
  ops.PlaySoundFile(game.PrefSoundCardPlace);
  LayoutOpponentHand(game, Mode1);
  ops.DrawOpponentHand(Mode1);
  if (game.PrefQuickDeal) ops.TrumpTurnUp();

  game.TurnPhase = PhaseAnnouncing;
  game.NoRoundRunning = false;
  ops.DrawStatusField(16);
  game.LastTouchedSlot = 0;
  // Taken once the hand is sorted and laid out, so a restore brings back this arrangement and not
  // the raw deal.
  SaveOrRestoreSnapshot(game, SidePlayer, SnapshotSave);

  if (FirstDealtSide(game, game.RoundNumber) == SideOpponent) {
    AnnounceStarter(game, SideOpponent);
    game.SideToLead = SideOpponent;
    SetTurnPhase(game, PhaseOpponent);
    game.OpponentTurnKind = TurnPlay;
    game.CommandBusy = busy;
    // The opponent's turn can replace the round, and setting the play phase then would disturb the
    // new one.
    const RoundMark mark = MarkRound(game);
    RunOpponentTurn(game);
    if (SameRound(game, mark)) SetTurnPhase(game, PhasePlayCard);
  } else {
    AnnounceStarter(game, SidePlayer);
    game.SideToLead = SidePlayer;
    SetTurnPhase(game, PhasePlayCard);
    game.CommandBusy = busy;
  }
  ops.MoveCursorToHandCard(game.LastTouchedSlot);
}

void AnnounceStarter(Game& game, int side) {
  const std::string when =
      game.RoundNumber == 1 ? "Game " + platform::Str(game.GameNumber) : "Round " + platform::Str(game.RoundNumber);
  const std::string speech = (side == SideOpponent ? "I start " : "You start ") + when;
  // Without the reminder the sentence is spoken at once; otherwise it waits in PendingSpeech,
  // which ExitGame also fills just before opening a dialog.
  if (game.PrefNoStartReminder) game.ops->Say(speech);
  else game.PendingSpeech = speech;
  if (game.AutoPlayRunning || game.PrefNoStartReminder) return;
  const std::string caption =
      "Game " + std::to_string(game.GameNumber) + " - " + "Round " + std::to_string(game.RoundNumber);
  const std::string sentence = side == SideOpponent ? "Opponent's turn to start first" : "Your turn to start first";
  std::string text = sentence;
  // The winner of the cut deals and the other side starts, so an opponent's start reads as the
  // player having won the cut.
  if (game.PrefNewGameDealCut && (game.CutDone || game.RoundRestarted))
    text = std::string(side == SideOpponent ? "You" : "Opponent") + " won the cut for deal\n\n" + sentence;
  game.ops->ShowMessageDialog(text, IconInformation, "OK", "", "", "", 1, caption);
  game.ops->WaitForSound();
}

// Expects the led card and the reply as the last two entries of TrickCards, the reply at
// TrickCardCount. It scores the trick, runs the opponent's turn if the opponent won, sets the next
// phase, and ends the round when both hands are empty.
void ResolveTrick(Game& game) {
  TableOps& ops = *game.ops;
  const int led = game.TrickCards[game.TrickCardCount - 1];
  const int second = game.TrickCards[game.TrickCardCount];
  // The last digit of a played card carries a mark telling who played it; the led card's mark
  // identifies the leader.
  const int leader = led % 10 == MarkOpponentPlayed ? SideOpponent : SidePlayer;
  const bool secondWins = SecondCardWins(game, led, second);
  const int winner = secondWins ? Other(leader) : leader;
  // Dividing and multiplying by 10 clears the mark for the log: 347 becomes 340.
  const int winningCard = (secondWins ? second : led) / 10 * 10;
  const int losingCard = (secondWins ? led : second) / 10 * 10;

  // Highlighting stands in for the animation. PrefNoPlayHilite suppresses it in normal play but
  // not in AutoPlay.
  if (game.PrefNoAnimation && !(game.PrefNoPlayHilite && !game.AutoPlayRunning)) {
    PauseUnlessFast(game, HighlightPauseMs);
    ops.HighlightTrickCard(winner == SidePlayer ? 2 : 1);
    PauseUnlessFast(game, game.AutoPlayQuick ? QuickHighlightPauseMs : HighlightPauseMs);
  }
  PauseUnlessFast(game, game.PrefQuickDisplay ? QuickTrickPauseMs : TrickPauseMs);
  ops.LiftTrickCard(winner);

  // Tricks won during the stock phase score nothing unless PrefAllTricks is on; they still decide
  // who may meld.
  const bool scores = game.TrickState == PlayOff || game.PrefAllTricks;
  // A stock-phase trick leaves the lead open here; only play-off tricks name the next leader
  // below.
  if (game.TrickState == StockPhase) game.SideToLead = SideNone;
  if (scores) {
    const int points = GetCardTrickPoints(game, led) + GetCardTrickPoints(game, second);
    (winner == SidePlayer ? game.PlayerRoundScore : game.OpponentRoundScore) += points;
    RecordTrickOrMeldPoints(game, winner, "Trick", points, winningCard, losingCard);
  }
  RefreshScoresheet(game);
  // Read before the opponent's turn, which can change the card counts.
  const bool cardsRemain = game.PlayerCardCount > 0 || game.OpponentCardCount > 0;
  const RoundMark mark = MarkRound(game);

  if (winner == SideOpponent) {
    ops.Say("Mine");
    ops.PlaySoundFile(game.PrefSoundCardPlace);
    // The number passed is that of the tricks taken before this one, so the winner's counter goes
    // up only afterwards.
    ops.AnimateTrickToWinner(1, game.PlayerTricksWon + game.OpponentTricksWon, true);
    ++game.OpponentTricksWon;
    game.LastTrickWinner = SideOpponent;
    if (cardsRemain) {
      if (game.TrickState == StockPhase) {
        // Only the winner of a stock-phase trick may meld, so one flag is cleared as the other is
        // set.
        game.PlayerMayMeld = 0;
        ops.DrawStatusField(13);
        game.OpponentMayMeld = -1;
        game.OpponentTurnKind = TurnMeldAndDraw;
      } else {
        game.SideToLead = SideOpponent;
        game.OpponentTurnKind = TurnPlay;
      }
      RunOpponentTurn(game);
      // The round this trick belonged to is gone, so neither the phase nor the score may be
      // touched any more.
      if (!SameRound(game, mark)) return;
    }
    if (game.TrickState == StockPhase) {
      SetTurnPhase(game, PhaseTakeCard);
      ops.MoveCursorToStock();
    } else {
      SetTurnPhase(game, PhasePlayCard);
      game.LastTouchedSlot = FindFirstPlayerCardSlot(game) - 1;
    }
  } else {
    ops.Say("Yours");
    ops.PlaySoundFile(game.PrefSoundCardPlace);
    ops.AnimateTrickToWinner(2, game.PlayerTricksWon + game.OpponentTricksWon, true);
    ++game.PlayerTricksWon;
    game.LastTrickWinner = SidePlayer;
    if (game.TrickState == StockPhase) {
      game.OpponentMayMeld = 0;
      // Set before SetTurnPhase so that the prompt offers melding as well as taking a card.
      game.PlayerMayMeld = -1;
      ops.DrawStatusField(13);
      SetTurnPhase(game, PhaseTakeCard);
      // With a meld available the cursor is not sent to the stock, and it goes to the hand only
      // when PrefDisplayMeldablePoints is on.
      if (RecheckMelds(game, FilterAny) > 0) {
        game.LastTouchedSlot = FindFirstPlayerCardSlot(game) - 1;
        if (game.PrefDisplayMeldablePoints) ops.MoveCursorToHandCard(game.LastTouchedSlot);
      } else {
        ops.MoveCursorToStock();
      }
    } else if (cardsRemain) {
      game.SideToLead = SidePlayer;
      SetTurnPhase(game, PhasePlayCard);
    }
  }

  if (game.PlayerCardCount == 0 && game.OpponentCardCount == 0) {
    // The bonus has to be added before ScoreRound is called, so that it is part of the round score
    // by then.
    if (game.PrefLastTrick) {
      (winner == SidePlayer ? game.PlayerRoundScore : game.OpponentRoundScore) += LastTrickPoints;
      RecordTrickOrMeldPoints(game, winner, "Last Trick", LastTrickPoints, 0, 0);
      if (game.PrefShowEndTricks) ops.RedrawTrickArea(1);
      RefreshScoresheet(game);
      if (game.AutoPlayRunning) PauseUnlessFast(game, AutoPlayPauseMs);
    }
    game.LastRoundEndedByKnock = false;
    ScoreRound(game);
    game.LastTrickWinner = SideNone;
    // Leaves before the snapshot below, since there is no further turn in this round to go back
    // to.
    return;
  }
  // Taken after any opponent's turn, so undoing the player's next move does not undo the
  // opponent's.
  SaveOrRestoreSnapshot(game, SidePlayer, SnapshotSave);
}

// Gives the opponent the next stock card, shows the draw, and inserts the card into its main
// block. Does nothing once the stock is used up.
void DealStockAfterTrick(Game& game) {
  TableOps& ops = *game.ops;
  if (game.StockNext > game.DeckCount) return;
  const int card = game.Deck[game.StockNext];
  // The card just before the turned-up one: with 48 cards, StockNext is 47. It is shown face up
  // and, outside AutoPlay, announced, even if the opponent's hand is hidden.
  const bool penultimate = game.StockNext == game.DeckCount - 1;
  if (penultimate) {
    ops.DrawStockTopFaceUp(RopPlainCopy);
    if (!game.AutoPlayRunning) {
      game.PendingSpeech = "I take the " + GetCardName(card);
      ops.ShowMessageDialog("Opponent is taking the " + GetCardName(card), IconInformation, "OK", "", "", "", 1,
                            "Penultimate Stock Card");
    }
  }
  if (!game.PrefNoAnimation) {
    ops.PickUpStockCard(game.PrefShowOpponent || penultimate, true);
    ops.GlideStockCardToHand(SideOpponent, 0);
  } else {
    if (!game.PrefNoStockHilite) ops.DrawStockTopFaceUp(game.PrefShowOpponent ? RopPlainCopy : RopInverted);
  }
  // The pause is dropped only when the glide is animated and PrefNoStockHilite is set.
  if (game.PrefNoAnimation || !game.PrefNoStockHilite)
    PauseUnlessFast(game, game.AutoPlayRunning && game.AutoPlayQuick ? QuickStockTakePauseMs : StockTakePauseMs);
  // The card goes to the end of the main block; the groups move one slot right.
  const int at = OpponentMainBlockEnd(game) + 1;
  // Copies from the right end so that no card is overwritten before it has moved, and the limit
  // keeps s + 1 inside the hand. With 14 slots and a main block ending at 11, slots 14, 13 and 12
  // move to 15, 14 and 13, and the new card takes 12.
  for (int s = std::min(game.OpponentSlotCount, HandSlots - 1); s >= at; --s) game.OpponentHand[s + 1] = game.OpponentHand[s];
  game.OpponentHand[at] = card;
  ++game.OpponentSlotCount;
  // Groups fill the array from 1 without gaps, so the first NoGroup ends the loop.
  for (int g = 1; g <= MaxGroups && game.OpponentGroupStarts[g] != NoGroup; ++g) ++game.OpponentGroupStarts[g];
  RecountOpponentCards(game);
  ++game.StockNext;
  SignDecision(game, SignCardDrawn, SideOpponent, card);
  SortOpponentHand(game);
  ops.DrawStock(1);
  LayoutOpponentHand(game, Mode1);
  ops.DrawOpponentHand(Mode1);
  ops.HideFloatCard();
  ops.PlaySoundFile(game.PrefSoundCardPlace);
  ops.DrawStatusField(15);
}

void DrawAfterTrick(Game& game) {
  DealStockAfterTrick(game);
  // Also catches the case where the last card was already gone and the call above did nothing. The
  // TrickState test keeps the switch from happening twice.
  if (game.StockNext > game.DeckCount && game.TrickState == StockPhase) EnterPlayOff(game);
  if (game.SideToLead == SideOpponent) game.ops->MoveCursorToStock();
}

// TrickState changes first, so everything redrawn here already sees the play-off. The trick
// counters are cleared last, while the stock-phase counts are still there for the gathering.
void EnterPlayOff(Game& game) {
  game.TrickState = PlayOff;
  RefreshScoresheet(game);
  game.ops->GatherPlayOffTricks();
  game.ops->DrawStatusField(13);
  game.PlayerTricksWon = game.OpponentTricksWon = 0;
}

// Copies one side's turn state out or back; the references pick the side, so both directions share
// one list of fields. A field added to the save half must be added to the restore half too.
void SaveOrRestoreSnapshot(Game& game, int side, int mode) {
  const bool player = side == SidePlayer;
  SideSnapshot& snap = player ? game.PlayerSnapshot : game.OpponentSnapshot;
  auto& starts = player ? game.HandGroupStarts : game.OpponentGroupStarts;
  auto& types = player ? game.PlayerGroupMeldTypes : game.OpponentGroupMeldTypes;
  auto& use = player ? game.PlayerMeldUse : game.OpponentMeldUse;
  int& score = player ? game.PlayerRoundScore : game.OpponentRoundScore;
  auto& hand = player ? game.PlayerHand : game.OpponentHand;
  int& slots = player ? game.PlayerSlotCount : game.OpponentSlotCount;
  int& gaps = player ? game.PlayerGapCount : game.OpponentGapCount;
  int& may = player ? game.PlayerMayMeld : game.OpponentMayMeld;
  int& tally = player ? game.PlayerMeldTally : game.OpponentMeldTally;
  if (mode == SnapshotSave) {
    snap.GroupStarts = starts;
    snap.GroupMeldTypes = types;
    snap.MeldUse = use;
    snap.RoundScore = score;
    snap.Hand = hand;
    snap.SlotCount = slots;
    snap.GapCount = gaps;
    snap.MayMeld = may;
    // The last deck card is saved as well, so a turn that replaced it can be taken back.
    snap.TurnedUpCard = game.Deck[game.DeckCount];
    snap.MeldTally = tally;
    snap.Log = game.RoundLog;
    snap.StockNext = game.StockNext;
    snap.TrickCardCount = game.TrickCardCount;
    snap.TurnPhase = game.TurnPhase;
    snap.Saved = true;
    return;
  }
  // Without an earlier save, a restore changes nothing.
  if (!snap.Saved) return;
  starts = snap.GroupStarts;
  types = snap.GroupMeldTypes;
  use = snap.MeldUse;
  score = snap.RoundScore;
  hand = snap.Hand;
  slots = snap.SlotCount;
  gaps = snap.GapCount;
  may = snap.MayMeld;
  game.Deck[game.DeckCount] = snap.TurnedUpCard;
  tally = snap.MeldTally;
  // The log is shared by both sides, so restoring either one drops every entry made since its
  // snapshot.
  game.RoundLog = snap.Log;
  // Stock position, trick count and phase go back only for the player; restoring the opponent
  // leaves the shared turn as it is. The selection is cleared because its slots belonged to the
  // hand just replaced.
  if (player) {
    game.StockNext = snap.StockNext;
    game.TrickCardCount = snap.TrickCardCount;
    game.TurnPhase = snap.TurnPhase;
    ClearCardSelection(game);
  }
  // Card counts are not part of the snapshot and are worked out again from the hands.
  RecountPlayerCards(game);
  RecountOpponentCards(game);
}

}  // namespace pinochle
