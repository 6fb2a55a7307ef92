// Games and rounds: the start of a game and of a round, the cut, shuffle and deal, the starter
// and its announcement, the knock limit, the first-turn upcard evaluations, the phase prompts,
// the tied-round and impasse redeals, the rules panel and the orderly end of the program.
#include "gin/round.h"

#include "gin/cards.h"
#include "gin/meld_columns.h"
#include "gin/meld_search.h"
#include "gin/opponent.h"
#include "gin/opponent_turn.h"
#include "gin/planner.h"
#include "gin/score_columns.h"
#include "gin/scoring.h"
#include "gin/table_ops.h"
#include "platform/runtime/conventions.h"
#include "platform/runtime/paths.h"

namespace gin {

namespace {

using platform::CInt;
using platform::Str;

// Runs the life of a round, with all state in the shared Game and all drawing, sound and dialogs
// going through game.ops. StartNewGame and StartNewRound both end in StartRound, which clears the
// table, settles deck and starter, deals, turns the upcard and begins the first turn. StockNext
// ties these steps together: it is the 1-based place in Deck of the next card to leave the stock.
// Discards are counted by CountDiscard, and CheckTiedRoundOrImpasse redeals a void round through
// StartNewGame, so one StartRound can run inside the first turn of another; RoundSerial tells them
// apart.
constexpr const char* ProgramTitle = "Gin Rummy";
// The deal's first upcard: card 2 x CardsPerHand + 1 of the shuffled deck.
constexpr int UpcardIndex = 2 * CardsPerHand() + 1;
// Icon kinds of the message box.
constexpr int IconStop = 1;
constexpr int IconNotice = 1;
constexpr int IconQuestion = 2;
constexpr int IconInformation = 5;

struct Point {
  int x = 0;
  int y = 0;
};

// The stock box centred on the mat (where it shuffles and deals).
Point StockCentre(const Game& game) {
  // Half the free space is added to the mat's own edge, since the result is in window coordinates.
  // With Left 100, Width 600 and CardDrawWidth 71 the x is 100 + (600 - 71 + 1) / 2 = 365.
  return {game.Table.Left + static_cast<int>(CInt((game.Table.Width - game.CardDrawWidth + 1) / 2.0)),
          game.Table.Top + static_cast<int>(CInt((game.Table.Height - game.CardHeight) / 2.0))};
}

// The stock box's playing place, beside the mat in the left margin.
Point StockHome(const Game& game) {
  // Centres the card in the margin left of the mat: with Table.Left 120 and CardWidth 71 the x is
  // (120 - 71 + 1) / 2 = 25. The y lies one card height and two pixels down.
  return {static_cast<int>(CInt((game.Table.Left - game.CardWidth + 1) / 2.0)), game.CardHeight + 2};
}

// Moves the drawn stock and its recorded position together. DeckBox must match what the window
// shows, so code that moves the stock another way, as the glide in StartRound does, has to set
// DeckBox itself.
void MoveStockTo(Game& game, Point where) {
  game.ops->PlaceStock(where.x, where.y);
  game.DeckBox.Left = where.x;
  game.DeckBox.Top = where.y;
}

// The state half of resetting the table for a round; the drawing half is the window's.
void ResetTableForRoundState(Game& game) {
  game.StockNext = 0;
  game.DiscardArea.Width = game.CardDrawWidth;  // the pile one card wide
  game.DiscardStep = 0;
  SetMeldAreaWidthState(game, 0);
  game.MeldColumnPitch = game.CardDrawWidth;
  game.MeldColumnsSqueezed = false;
  // The division is done in double so that CInt receives the fraction: 99 / 5 reaches it as 19.8,
  // where an integer division would already have cut it to 19.
  game.MeldRowStep = static_cast<int>(CInt(static_cast<double>(game.CardHeight) / game.MeldRowDivisor));
  game.MeldCount = 0;
  // Table melds are numbered from 1, so the loop runs up to and including MaxTableMelds. Emptying
  // each Count goes with MeldCount = 0 above; the cards themselves are not wiped.
  for (int m = 1; m <= MaxTableMelds; ++m) game.TableMelds[m].Count = 0;
  game.DiscardHighlighted.Fill(false);
  ClearCardSelection(game);
  game.ops->ResetTableForRound();
  game.ops->EnableTableArea(false);
  // Stores the phase it already has, for the sake of the prompt SetTurnPhase refreshes. When
  // StartRound calls, the phase is PhaseSettingUp, which has no prompt there.
  SetTurnPhase(game, game.TurnPhase);
}

// The top stock card becomes the upcard on the pile; the window shows it.
void TurnUpUpcard(Game& game) {
  // Does nothing when StockNext is still 0 (nothing dealt) or has run past the deck, so Deck is
  // not read outside its cards.
  if (game.StockNext < 1 || game.StockNext > game.DeckCount) return;
  // The count is raised first, so the pile is 1-based and DiscardPile[DiscardCount] is its top
  // card. After a full deal of 20 cards StockNext is 21: Deck[21] becomes DiscardPile[1] and
  // StockNext moves on to 22.
  game.DiscardPile[++game.DiscardCount] = game.Deck[game.StockNext];
  ++game.StockNext;
  game.ops->TurnUpStockToDiscard(700);
}

// Where a card dealt into a slot lands (window pixels).
Point DealTarget(const Game& game, int side, int slot) {
  // Slots count from 1, so slot 1 lies at the hand's left edge and slot 3 with a step of 20 lies
  // 40 pixels further right.
  if (side == SidePlayer)
    return {game.PlayerArea.Left + game.PlayerHandLeft + (slot - 1) * game.PlayerCardStep, game.PlayerArea.Top};
  return {game.OpponentArea.Left + game.OpponentHandLeft + (slot - 1) * game.OpponentCardStep,
          game.OpponentArea.Top};
}

// One card from the stock into the next slot of a side's hand.
void DealOneCard(Game& game, int side, bool shown) {
  const int card = game.Deck[game.StockNext];
  // A card glides only when the deal is shown and animation is on; a shown deal without animation
  // still draws the hand and plays the sound for each card.
  const bool animate = shown && !game.PrefNoAnimation;
  auto& hand = side == SidePlayer ? game.PlayerHand : game.OpponentHand;
  // A reference, so the increment below changes the side's real slot count.
  int& slots = side == SidePlayer ? game.PlayerSlotCount : game.OpponentSlotCount;
  if (animate) {
    game.ops->PickUpStockCard(false);
    // The target is worked out before the card is stored, hence slots + 1: with four cards in the
    // hand it is the place of slot 5, which the increment below then fills.
    const Point target = DealTarget(game, side, slots + 1);
    game.ops->GlideFloatCard(target.x, target.y);
  }
  hand[++slots] = card;
  ++game.StockNext;
  // Both recounts run before the early return, so the card counts are right after a hidden deal
  // too.
  RecountPlayerCards(game);
  RecountOpponentCards(game);
  if (!shown) return;
  if (side == SidePlayer) game.ops->DrawPlayerHand();
  else game.ops->DrawOpponentHand(false);
  // The floating card goes only after the hand has been drawn with the new card in it, so the card
  // does not vanish between landing and being drawn.
  if (animate) game.ops->HideFloatCard();
  game.ops->DrawStatusField(15);
  if (!game.PrefQuietDeal) game.ops->PlaySoundFile(game.PrefSoundCardPlace, false, false);
}

std::string NumberedStart(const Game& game, const std::string& who) {
  return game.RoundNumber == 1 ? who + " start game " + Str(game.GameNumber)
                               : who + " start round " + Str(game.RoundNumber);
}

}  // namespace

// ---- games and rounds ----

void StartNewGame(Game& game, int mode) {
  // Only Mode800 resets the round number, the points and the win counts. With Mode803 they stay,
  // so a redeal in round 4 is dealt as round 4 again.
  if (mode == Mode800) {
    game.RoundCount = 0;
    if (game.SavedRoundCount > 0) game.SavedRoundCount = -1;  // the next exit asks to save
    DrawScoresheet(game, Mode800);
    game.RoundNumber = 1;
    game.GamePointsPlayer = 0;
    game.GamePointsOpponent = 0;
    game.RoundsWon = 0;
    game.RoundsLost = 0;
    game.ops->RedrawRoundAndTurn();
  }
  SetTurnPhase(game, PhaseSettingUp);
  game.ops->HideStock();
  game.DeckBoxVisible = false;
  game.StockCardLifted = false;
  // Must be cleared before StartRound, which would otherwise replay the old deck and keep the old
  // starter instead of shuffling.
  game.RoundRestarted = false;
  StartRound(game);
}

void StartNewRound(Game& game) {
  game.RoundRestarted = false;
  StartRound(game);
}

void StartRound(Game& game) {
  TableOps& ops = *game.ops;
  // The first turn may void the round and start another StartRound before it returns. That call
  // raises RoundSerial again, so the comparison at the end fails here and the outer call leaves
  // the pointer alone.
  const int serial = ++game.RoundSerial;
  // The busy flag is held for the whole set-up and then put back to the caller's value, not simply
  // to false. It is restored just before the first turn on both paths.
  const bool savedBusy = game.CommandBusy;
  game.CommandBusy = true;

  // An empty table.
  ops.SetMousePointer(PointerBusy);
  // The caller's phase is kept because the next line overwrites it. It is put back after the deal
  // by plain assignment, so no prompt appears then; coming from StartNewGame it is already
  // PhaseSettingUp.
  const int rememberedPhase = game.TurnPhase;
  SetTurnPhase(game, PhaseSettingUp);
  ops.ClearDiscardArea();
  ops.ClearMeldArea();
  ops.ClearPlayerArea(false);
  game.PlayerAreaCleared = true;
  ops.ClearOpponentArea();
  ops.SetPlayerAreaVisible(false);
  ops.SetOpponentAreaVisible(false);
  ops.DrawEmptyStock();
  game.TurnNumber = 1;
  game.StockNext = 0;
  ops.BlankStatusCounters();
  ops.DrawStatusField(15);
  ops.DrawStatusField(16);

  // A fresh round state.
  game.MeldCount = 0;
  game.PlayerSlotCount = 0;
  game.NoRoundRunning = true;
  game.RepeatDiscardCount = 0;
  // No card code divided by ten gives -1, so the first discard of the round cannot count as a
  // repeat in CountDiscard.
  game.RepeatDiscardCard = -1;
  game.PileTakeStreak = 0;
  game.KnockState = 0;
  game.SingleSuitWinner = 0;
  game.DoubleGinFlag = false;
  game.GinMeldCount = 0;
  game.PlayerCardCount = 0;
  ResetTableForRoundState(game);
  ops.DoEvents();

  // The stock to the middle of the mat.
  ShowStatus(game, StatusShuffling);
  const Point centre = StockCentre(game);
  if (game.PrefNoAnimation || game.PrefQuickDeal) {
    MoveStockTo(game, centre);
  } else {
    ops.GlideStock(centre.x, centre.y);
    // The glide moves only the drawn stock, so its recorded place is set here; MoveStockTo does
    // both in the other branch.
    game.DeckBox.Left = centre.x;
    game.DeckBox.Top = centre.y;
  }

  // 4.-6. The cut, the shuffle (a restarted round replays its deck) and the starter.
  game.CutThisRound = game.RoundNumber == 1 && !game.RoundRestarted && game.PrefNewGameDealCut &&
                      !game.AutoPlayRunning;
  // Dealing only moves StockNext along and leaves Deck as it is, so skipping the shuffle is enough
  // to give a restarted round the same cards.
  if (!game.RoundRestarted) ShuffleStock(game, false);
  if (game.CutThisRound) {
    ops.ShowTableForCut();
    ShowStatus(game, StatusCutting);
    const int starter = ops.ShowDealCut();
    // Any answer other than one of the two sides leaves RoundStarter as it was.
    if (starter == SidePlayer || starter == SideOpponent) game.RoundStarter = starter;
    ShuffleStock(game, true);
  } else if (!game.RoundRestarted) {
    // The loser of the last game (round 1) or of the last round plays first.
    const int lastWinner = game.RoundNumber == 1 ? game.LastGameWinner : game.LastRoundWinner;
    // Anything but a win by the player, including no winner yet, makes the player start. A redeal
    // of the same round without a cut looks at the same last winner and so gets the same starter.
    game.RoundStarter = lastWinner == SidePlayer ? SideOpponent : SidePlayer;
  }

  // The deal.
  game.StockNext = 1;
  // The pile must be empty here, because TurnUpUpcard adds to DiscardCount and the upcard has to
  // become card 1.
  game.DiscardCount = 0;
  ShowStatus(game, StatusDealing);
  DealHands(game);
  game.NoRoundRunning = false;
  game.PlayerGroupStart = NoGroup;
  SortOpponentHand(game);

  // The stock to its playing place.
  if (!game.PrefQuickDeal) ops.Pause(DealSettlePauseMs);
  const Point home = StockHome(game);
  // Three ways to bring the stock to its place: a gliding card with animation, a short pause and a
  // redraw without it, and an immediate redraw for a quick deal, whatever the animation setting.
  if (!game.PrefNoAnimation && !game.PrefQuickDeal) {
    ops.PickUpStockCard(false);
    ops.GlideFloatCard(home.x, home.y);
    MoveStockTo(game, home);
    ops.DrawStockNormal();
    game.DeckBoxVisible = true;
    ops.HideFloatCard();
  } else if (game.PrefNoAnimation && !game.PrefQuickDeal) {
    ops.Pause(StockPlacePauseMs);
    MoveStockTo(game, home);
    ops.DrawStockNormal();
    game.DeckBoxVisible = true;
  } else {
    // A quick deal draws nothing while it deals; the stock appears in its place at once.
    MoveStockTo(game, home);
    ops.DrawStockNormal();
    game.DeckBoxVisible = true;
  }
  if (!game.PrefQuickDeal && !game.PrefQuietDeal) {
    // Lets the sound of the last dealt card finish before the same sound is played for the stock.
    ops.WaitForSound();
    ops.PlaySoundFile(game.PrefSoundCardPlace, false, false);
  }

  // The upcard, the knock limit and the counters.
  TurnUpUpcard(game);
  // The limit comes before the rules panel, so KnockLimit already belongs to this round when the
  // panel is drawn.
  SetKnockLimit(game);
  DrawRulesPanel(game);
  game.PlayerHandPoints = SumPlayerDeadwood(game);
  ops.DrawStatusField(18);
  ops.DrawStatusField(13);
  ops.DrawStatusField(14);
  ops.DrawStatusField(15);
  ops.EnableTableArea(false);
  ops.EnableStockBox(true);
  game.TurnPhase = rememberedPhase;
  ops.SetMousePointer(PointerDefault);

  // The player's hand sorted and shown.
  if (game.PrefQuickDeal || !game.PrefNoPlayerSort) {
    if (!game.PrefQuickDeal) ops.Pause(SortPauseMs);
    // A quick deal sorts the hand even when PrefNoPlayerSort is set; that option counts only for a
    // normal deal.
    SortPlayerHand(game, Mode800);
    ops.LayoutPlayerHand();
    ops.DrawOpponentHand(true);
  }
  ops.DrawPlayerHand();
  ShowStatus(game, StatusReadyToStart);

  // 11.-12. The first turn.
  game.OpponentWantsUpcard = false;
  game.PlayerWantsUpcard = false;
  game.LeadExchange = 0;
  if (game.RoundStarter == SideOpponent) {
    if (!game.AutoPlayRunning) AnnounceStarter(game, SideOpponent);
    PredictPlayerWantsUpcard(game);
    game.CommandBusy = savedBusy;
    // May play on into a redeal, which is a complete nested StartRound, so nothing after this call
    // may assume that the round is still the one dealt above.
    PlayOpponentTurn(game);
  } else {
    if (!game.AutoPlayRunning) AnnounceStarter(game, SidePlayer);
    game.CommandBusy = savedBusy;
    // The opponent's wish is worked out before the player may draw, because UpcardGoesToOpponent
    // reads it when the player turns to the stock.
    RunOpponentEvaluationQuiet(game);
    SetTurnPhase(game, PhaseTakeCard);
  }

  // The pointer onto the stock, unless the lead passed to the player or the first turn
  // already ended this round (a redeal inside it starts a round of its own).
  if (game.RoundSerial == serial && game.LeadExchange != -1) ops.MoveCursorToStock();
}

// The caller must have set StockNext to the first card to deal; StartRound sets it to 1. Hands and
// slot counts are emptied first, as DealOneCard appends at the next slot.
void DealHands(Game& game) {
  TableOps& ops = *game.ops;
  if (!game.PrefQuickDeal) MoveStockTo(game, StockCentre(game));
  game.PlayerHand.Fill(EmptySlot);
  game.OpponentHand.Fill(EmptySlot);
  game.PlayerSlotCount = game.PlayerGapCount = 0;
  game.OpponentSlotCount = game.OpponentGapCount = 0;
  RecountPlayerCards(game);
  RecountOpponentCards(game);
  game.AiSkill = RestingSkill;
  game.HighlightedCard = 0;
  ops.PrepareHandsForDeal();
  game.TurnNumber = 1;
  if (!game.PrefQuickDeal) ops.DrawStockNormal();
  ops.SetPlayerAreaVisible(true);
  // Both flags are up only while cards are being dealt and are cleared after the loop, also when
  // the AutoPlayer stop breaks out of it.
  game.DealingHands = true;
  game.SkipFloatCornerPaint = true;

  // A quick deal gives the player the first card of each pair and shows nothing on the way.
  const bool shown = !game.PrefQuickDeal;
  // In a shown deal with the opponent as starter, round 1 gives Deck[1] to the opponent and
  // Deck[2] to the player; round 2 with the same starter turns this round.
  const int first = game.PrefQuickDeal ? SidePlayer : FirstDealtSide(game, game.RoundNumber);
  const int second = OtherSide(first);
  for (int i = 1; i <= CardsPerHand(); ++i) {
    // The stop is polled before each card, not each pair, so a stopped deal can leave the first
    // side one card ahead.
    if (AutoPlayStopRequested(game)) break;
    DealOneCard(game, first, shown);
    if (AutoPlayStopRequested(game)) break;
    DealOneCard(game, second, shown);
    ops.DoEvents();
  }

  game.DealingHands = false;
  game.SkipFloatCornerPaint = false;
  ops.DrawStatusField(17);
  ops.RedrawRoundAndTurn();
  game.PlayerDeadwood = ComputePlayerDeadwood(game, Mode803);
  // Both summaries start from the plain assumption that every dealt card is loose; no hand is
  // examined here.
  for (HandSummary* summary : {&game.PlayerSummary, &game.OpponentSummary}) {
    summary->PartialMeldCards = 0;
    summary->LooseCards = CardsPerHand();
  }
}

int FirstDealtSide(const Game& game, int round) {
  return round % 2 != 0 ? game.RoundStarter : OtherSide(game.RoundStarter);
}

// Oklahoma is tested first, so PrefMustGin has no effect while it is on. The upcard is read from
// its fixed place in the deck, not from the pile, so the answer stays the same when later discards
// cover it. An upcard worth 7 gives 7; one worth 1 gives 1, or 0 with AceMustGin.
int ComputeKnockLimit(const Game& game) {
  if (game.PrefOklahoma) {
    const int points = GetCardPointValue(game.Deck[UpcardIndex]);
    return points == 1 && game.AceMustGin ? 0 : points;
  }
  return game.PrefMustGin ? 0 : 10;
}

void SetKnockLimit(Game& game) { game.KnockLimit = ComputeKnockLimit(game); }

// The loser starts, so the box names the other side as winner: with the opponent starting it reads
// "You won the previous round" and "Opponent's turn to start first". With reminders on, the speech
// is left in PendingSpeech just before the box opens; with them off, the player's start is spoken
// directly and the opponent's is not announced.
void AnnounceStarter(Game& game, int side) {
  TableOps& ops = *game.ops;
  if (side == SidePlayer) {
    const std::string text = NumberedStart(game, "You");
    if (game.PrefNoStartReminder) ops.Say(text);
    else game.PendingSpeech = text;
  } else if (!game.PrefNoStartReminder) {
    game.PendingSpeech = NumberedStart(game, "I");
  }

  if (!game.PrefNoStartReminder && !game.AutoPlayRunning) {
    const std::string caption =
        "Game " + Str(game.GameNumber) + " - " + "Round " + Str(game.RoundNumber);
    std::string reason;
    if (game.PrefNewGameDealCut && (game.CutThisRound || game.RoundRestarted)) reason = " won the cut for deal";
    else if (game.RoundNumber == 1) reason = " won the previous game";
    else reason = " won the previous round";
    const std::string text = std::string(side == SideOpponent ? "You" : "Opponent") + reason + "\n\n" +
                             (side == SidePlayer ? "Your turn to start first" : "Opponent's turn to start first");
    ops.ShowMessageDialog(text, IconInformation, "OK", "", "", "", 1, caption);
  }
  ops.WaitForSound();
}

// Exchanges the two sides so that the planner judges the player's hand as if it were the
// opponent's, then exchanges them back. The two swaps must stay paired, or the hands would remain
// changed over. The old plan is cleared first so that a leftover first step cannot pass for the
// answer.
void PredictPlayerWantsUpcard(Game& game) {
  SwapSidesAfterExchange(game);
  ClearPlanSteps(game);
  PlanTakeDiscard(game);
  SwapSidesAfterExchange(game);
  game.PlayerWantsUpcard = game.TurnPlan[1].Kind == KindTakeDiscard;
}

void RunOpponentEvaluationQuiet(Game& game) {
  // ThinkOnly is up just for this call, which is to decide without playing. Left up, it would also
  // apply to the opponent's real draw later.
  game.ThinkOnly = true;
  DecideOpponentDraw(game);
  game.ThinkOnly = false;
}

bool UpcardGoesToOpponent(const Game& game) { return game.TurnNumber == 1 && game.OpponentWantsUpcard; }

void HandUpcardToOpponent(Game& game) {
  if (!game.AutoPlayRunning) {
    game.PendingSpeech = "I'll take the discard";
    game.ops->ShowMessageDialog("Opponent wants discard", IconNotice, "OK", "", "", "", 1, "Switching Lead");
  }
  // OpponentWantsUpcard stays set: the opponent's draw takes the upcard on it rather than
  // deciding afresh, so the lead always passes with the card.
  game.LeadExchange = 999;
  // The phase changes before the opponent plays, so the player's take-a-card phase is over by the
  // time the turn runs.
  SetTurnPhase(game, PhaseOpponent);
  PlayOpponentTurn(game);
}

// ---- phases and prompts ----

void SetTurnPhase(Game& game, int phase) {
  // The phase is stored before the AutoPlayer check, so it is right in both cases; under the
  // AutoPlayer this function leaves SideToMove, the menu and the prompt alone.
  game.TurnPhase = phase;
  if (game.AutoPlayRunning) return;
  if (phase == PhaseTakeCard) {
    game.SideToMove = SidePlayer;
    game.ops->EnableMenuItem("menuSwitch", true);
    game.ops->ShowActionMessage(0);
    ShowStatus(game, StatusTakeCard);
  } else if (phase == PhaseMeldOrDiscard) {
    game.ops->ShowActionMessage(0);
    int code;
    // The prompt follows the number of selected cards and whether melds lie on the table. Two
    // selected cards give StatusAddToMeld with a meld on the table and StatusSelectThree without;
    // three give StatusPlayNewMeld or StatusPlayMeld.
    if (game.SelectedCount == 0) code = StatusPlayTurn;
    else if (game.SelectedCount <= 2) code = game.MeldCount > 0 ? StatusAddToMeld : StatusSelectThree;
    else code = game.MeldCount > 0 ? StatusPlayNewMeld : StatusPlayMeld;
    ShowStatus(game, code);
  }
}

// The case numbers are the Status constants of the header written out, so a change to one must be
// made in the other.
std::string StatusText(const Game& game, int code) {
  switch (code) {
    case 1: return "Setting up game...";
    case 2: return "Shuffling...";
    case 3: return "Dealing...";
    case 4: return "Your turn.  Take a card.";
    case 5:
      return game.KnockState == SideOpponent ? "Play your turn.  Layoff cards" : "Play your turn.  Knock or discard.";
    case 6: return "Click on a meld to add card(s).";
    case 7: return "Select at least three cards to meld.";
    case 8: return "Click on table to play new meld.";
    case 9: return "Click on the table to play the meld.";
    case 10: return "Opponent is thinking...";
    case 11: return "End of round.";
    case 12: return "End of game.";
    case 13: return "Ready to start.";
    case 14: return "Loading card images...";
    case 15: return "End of AutoPlay.";
    case 16: return "  <--- Press button to start";
    case 21: return "Cutting for deal...";
    default: return "";
  }
}

void ShowStatus(Game& game, int code) {
  // The play-turn prompt is dropped while the dealing prompt is the last one recorded.
  if (code == StatusPlayTurn && game.LastStatusCode == StatusDealing) return;
  std::string text;
  // The AutoPlayer's line replaces every prompt except StatusEndOfAutoPlay and appears even with
  // PrefNoStatus set. With PrefStatusScores on, this branch is skipped.
  if (game.AutoPlayRunning && !game.PrefStatusScores && code != StatusEndOfAutoPlay) {
    if (game.SideToMove == SidePlayer) {
      text = "AutoPlay: Player's Hand";
      code = StatusAutoPlayPlayer;
    } else {
      text = "AutoPlay: Opponent's Hand";
      code = StatusAutoPlayOpponent;
    }
  } else if ((!game.PrefNoStatus && !game.PrefStatusScores) || code == StatusPressStart) {
    text = StatusText(game, code);
  }
  // The status bar is written only when the text changes or an error message has to be cleared
  // away.
  if (text != game.StatusMessage || !game.ErrorMessage.empty()) {
    game.ErrorMessage.clear();
    game.StatusMessage = text;
    if (code == StatusPressStart) game.ops->PrintStartPrompt(text);
    else game.ops->SetStatusMessage(text);
  }
  // An empty text records 0, so a suppressed prompt does not count as the last one shown.
  game.LastStatusCode = text.empty() ? 0 : code;
}

// ---- tied round and impasse ----

void CountDiscard(Game& game, int card, bool tookFromPile) {
  // The last digit of the card code is ignored in the comparison: codes 123 and 127 both give 12
  // and count as the same card.
  if (card / 10 == game.RepeatDiscardCard) ++game.RepeatDiscardCount;
  else game.RepeatDiscardCard = card / 10;
  // One turn that draws from the stock sets the streak back to 0, so only an unbroken run of pile
  // takes can reach the limit.
  game.PileTakeStreak = tookFromPile ? game.PileTakeStreak + 1 : 0;
}

bool IsRoundVoid(const Game& game) {
  // The two limits are tested differently: repeats must exceed 5, so the sixth voids the round,
  // while the twelfth pile take in a row is already enough. The stock test needs StockNext at 51
  // or more and no meld on the table.
  return game.RepeatDiscardCount > ImpasseRepeatLimit || game.PileTakeStreak >= PileTakeStreakLimit ||
         (game.MeldCount == 0 && game.StockNext > TiedRoundStockLimit);
}

bool CheckTiedRoundOrImpasse(Game& game, int discardingSide) {
  if (discardingSide == SideOpponent && game.AutoPlayRunning) return false;
  if (!IsRoundVoid(game)) return false;
  if (!game.AutoPlayRunning) {
    // The stock alone decides the name: with StockNext at 50 or less the round can only be void
    // through repeats or pile takes, so it is an impasse.
    const bool impasse = game.StockNext <= TiedRoundStockLimit;
    game.ops->SetMousePointer(PointerDefault);
    game.ops->RingBell();
    game.PendingSpeech = impasse ? "Impasse" : "Tied round";
    game.ops->ShowMessageDialog("Redealing.", IconStop, "OK", "", "", "", 1, impasse ? "Impasse" : "Tied Round");
  }
  // Deals the new round and starts its first turn before returning, so on true the caller must not
  // go on with the turn it was in.
  StartNewGame(game, Mode803);
  return true;
}

// ---- start button, menus, counters, variations ----

void StartFromPressButton(Game& game) {
  game.WaitingForStart = false;
  EnableGameMenus(game, true);
  game.ops->MoveCursorToStatusButton(1);
  game.ops->EraseStartPrompt();
  if (game.PrefStatusScores) game.ops->ShowPlayerBanner();
  game.ops->RedrawStatusButtons(0);
  // Comes last because StartRound may play the opponent's whole first turn before it returns; the
  // menus and the status bar have to be ready by then.
  StartNewRound(game);
}

void EnableMainMenus(Game& game, bool on) { game.ops->EnableMainMenus(on); }

void EnableGameMenus(Game& game, bool on) { game.ops->EnableGameMenus(on); }

void ResetRoundCounters(Game& game) {
  game.RoundCount = 0;
  game.RoundSkill = 0;
  game.RoundPointsPlayer = 0;
  game.RoundPointsOpponent = 0;
}

// Tests the same ten options that ActiveVariationNames lists, so a new variation has to be added
// in both places. AceMustGin, which only refines Oklahoma, is in neither.
bool AnyVariationActive(const Game& game) {
  return game.PrefOklahoma || game.PrefMustGin || game.PrefHollywoodScoring || game.PrefSeriesScoring ||
         game.PrefTolbeckGin || game.PrefAceCanMeldHigh || game.PrefDoubleGin || game.PrefLayoffOnGin ||
         game.PrefRankMeldsOnly || game.PrefRunMeldsOnly;
}

std::vector<std::string> ActiveVariationNames(const Game& game) {
  const std::pair<bool, const char*> variations[] = {
      {game.PrefHollywoodScoring, "Hollywood"}, {game.PrefSeriesScoring, "Series"},
      {game.PrefOklahoma, "Oklahoma"},          {game.PrefMustGin, "Must Gin"},
      {game.PrefTolbeckGin, "Tolbeck"},         {game.PrefDoubleGin, "Double Gin"},
      {game.PrefLayoffOnGin, "Layoff on Gin"},  {game.PrefAceCanMeldHigh, "Allow Q-K-A"},
      {game.PrefRankMeldsOnly, "Rank Melds"},   {game.PrefRunMeldsOnly, "Run Melds"},
  };
  std::vector<std::string> names;
  for (const auto& [on, name] : variations)
    if (on) names.emplace_back(name);
  return names;
}

void DrawRulesPanel(Game& game) { game.ops->DrawRulesPanel(); }

void DrawPointsPanel(Game& game) { game.ops->DrawPointsPanel(); }

std::string GetWindowsFolder() { return platform::ProgramFolder() + "/" + WindowsFolderName + "/"; }

// ---- the end of the program ----

bool ExitGame(Game& game, int mode) {
  TableOps& ops = *game.ops;
  const std::string caption = std::string("Exit ") + ProgramTitle;
  // Both cancelled returns lower this flag again; on the way to the end of the program it stays
  // up.
  game.NestedDialogOpen = true;
  if (ScoreboardUnsaved(game) && !game.AutoPlayRunning) {
    game.PendingSpeech = "Save scoreboard?";
    // Button 1 is Yes, 2 is No and 3 is Cancel, which has a label only in Mode803. No falls
    // through and ends the program without saving.
    const int answer = ops.ShowMessageDialog("Save updated scoreboard for " + game.PlayerName + "?", IconQuestion,
                                             "Yes", "No", mode == Mode803 ? "Cancel" : "", "", 1, caption);
    // 0 means another box is open and nobody answered: that is no choice to end the program
    // without saving, so it counts as Cancel.
    if (answer == 3 || answer == 0) {
      game.NestedDialogOpen = false;
      return false;
    }
    if (answer == 1) ops.SavePlayerScoreboard();
  } else if (mode == Mode803) {
    // Only Yes goes on; No and an unanswered box both keep the program running. In other modes
    // with nothing to save the program ends without a question.
    if (ops.ShowMessageDialog("Are You Sure?", IconQuestion, "Yes", "No", "", "", 1, caption) != 1) {
      game.NestedDialogOpen = false;
      return false;
    }
  }

  ops.StopMusic();
  ops.CloseMusicDevice();
  ops.Say("Take care " + game.PlayerName);
  ops.UnloadPreferencesWindow();
  game.WaitingForStart = false;
  ops.DeleteTemporaryGamesFile();
  // The first wait lets earlier sound finish before the exit sound starts, and the second lets the
  // exit sound play out before the windows are unloaded and the program ends.
  ops.WaitForSound();
  ops.PlaySoundFile(game.PrefSoundExit, false, false);
  ops.WaitForSound();
  ops.UnloadDialogWindows();
  ops.PurgeSpeech();
  // Start-up wrote "False"; against an impossible default the clean exit is always written.
  ops.SaveSettingIfChanged(ProgramTitle, "LastExitOK", "True", "99");
  ops.EndProgram();
  return true;
}

}  // namespace gin
