/*
 * Turns the engine's evaluation of the player's hand into a plan, a text and, on request, the
 * clicks that carry the plan out. BuildHintText leaves the card to play in step 1 of PlanSteps and
 * the melds from step 2 on; ExecuteHintForPlayer then replays those steps through the hand and
 * stock click handlers. The plan is shared state in Game, so it has to be built just before it is
 * carried out. AutoPlayerPass uses the same path without a dialog. The remaining functions only
 * report on the table: laid melds, card positions and help texts.
 */
#include "pinochle/engine/hint.h"

#include <algorithm>

#include "pinochle/engine/cards.h"
#include "pinochle/engine/layout.h"
#include "pinochle/engine/melds.h"
#include "pinochle/engine/opponent.h"
#include "pinochle/engine/player_moves.h"
#include "pinochle/engine/round.h"
#include "pinochle/engine/scoring.h"

namespace pinochle {

namespace {

const std::string Ten(10, ' ');
constexpr int IconInformation = 5;

// Lists the cards in the evaluation copy of the hand that carry the given mark, so it is
// meaningful only after an evaluation has set the marks.
std::string CardList(const Game& game, int mark) {
  std::vector<std::string> names;
  for (int s = 1; s <= game.Eval.SlotCount; ++s)
    if (game.Eval.Hand[s] != EmptySlot && game.Eval.Mark[s] == mark) names.push_back(GetCardName(game.Eval.Hand[s]));
  if (names.empty()) return "[none]";
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) {
    // Four names go on a line: the fifth one (i = 4) starts a new line, indented by 24 spaces.
    if (i > 0) out += i % 4 == 0 ? ",\n" + std::string(24, ' ') : ", ";
    out += names[i];
  }
  return out;
}

// The search starts at step 2 because step 1 is kept for the card to play or the stock draw.
bool PlanHasDix(const Game& game) {
  for (int i = 2; i <= game.PlanStepCount; ++i)
    if (game.PlanSteps[i].Kind == MeldDix || game.PlanSteps[i].Kind == MeldExchangedDix) return true;
  return false;
}

// A click is a press followed by the click event; both are sent, in that order and at the same
// point.
void ClickHandSlot(Game& game, int slot) {
  const int x = HandSlotClickX(game, slot);
  HandMouseDown(game, ButtonLeft, x, HandClickY);
  HandleHandClick(game, HandClickLeft, x, HandClickY);
}

void ClickRightOfHand(Game& game) {
  const int x = RightOfHandClickX(game);
  HandMouseDown(game, ButtonLeft, x, HandClickY);
  HandleHandClick(game, HandClickLeft, x, HandClickY);
}

}  // namespace

// The wording depends on Kind, not MeldType. The points are written into the texts, so a change in
// the scoring does not reach them by itself. Any other kind gives an empty string.
std::string MeldLineText(const Game& game, const PlanStep& step) {
  switch (step.Kind) {
    case MeldRoundhouse: return game.PrefRoundhouseBonus ? "RoundHouse (240 points)" : "RoundHouse (220 points)";
    case MeldFlush: return "Flush (150 points)";
    case MeldAces: return "Hundred Aces (100 points)";
    case MeldKings: return "Eighty Kings (80 points)";
    case MeldQueens: return "Sixty Queens (60 points)";
    case MeldJacks: return "Forty Jacks (40 points)";
    case MeldPinochle: return "Pinochle (40 points)";
    case MeldRoyalMarriage: return "Royal Marriage (40 points)";
    case MeldMarriage: {
      // Suits count from 1, so index 0 is only a filler.
      static const char* suits[] = {"", "Club", "Diamond", "Spade", "Heart"};
      return std::string(suits[GetCardSuit(step.Cards[1])]) + " Marriage (20 points)";
    }
    case MeldDix:
    case MeldExchangedDix: return "Dix (10 points)";
    default: return "";
  }
}

// Every line begins with its own line break, so the result can be appended directly to a heading;
// a plan without melds gives an empty string.
std::string ListMeldTypes(const Game& game) {
  std::string out;
  for (int i = 2; i <= game.PlanStepCount; ++i) out += "\n" + Ten + MeldLineText(game, game.PlanSteps[i]);
  return out;
}

// Evaluates the player's hand, finds melds while the stock phase lasts, then chooses a card, and
// words the outcome for the current turn phase. It overwrites EvalSide, EvalMode, the plan and its
// saved copy. takeCard comes back true when drawing from the stock is the whole advice.
std::string BuildHintText(Game& game, int mode, bool& takeCard) {
  takeCard = false;
  game.EvalSide = SidePlayer;
  game.EvalMode = game.AutoPlayRunning ? game.AutoPlayerSkill : 3;
  EvaluateHand(game, SidePlayer);
  LoadPlayerHandForEvaluation(game);
  ClearEvaluationMarks(game);
  const bool stock = game.TrickState == StockPhase;
  int melds = 0;
  // At skill 1 melds are looked for only when turn plus round is even: turn 3 of round 1 (sum 4)
  // looks, turn 4 (sum 5) does not. Higher skills look on every turn of the stock phase.
  if (stock && (game.EvalMode > 1 || (game.TurnCount + game.RoundNumber) % 2 == 0)) melds = FindBestMeldSet(game, mode);
  // The melds are set aside here because the plan is put back from this copy once ChooseCard has
  // run.
  game.PlanStepsSaved = game.PlanSteps;
  game.PlanStepsSaved[1].Count = game.PlanStepCount;
  const int planCount = game.PlanStepCount;
  MarkMeldCardsUnplayable(game, mode == 1 && melds > 0);
  const std::string meldLines = ListMeldTypes(game);
  const bool phase2 = game.TurnPhase == PhaseTakeCard;
  int card = 0;
  if (mode != Mode4) {
    // The card choice works on marks of its own; the analysis keeps the finders' marks.
    card = ChooseCard(game);
    game.PlanSteps = game.PlanStepsSaved;
    game.PlanStepCount = planCount;
    PlanStep& first = game.PlanSteps[1];
    // The restored step 1 still carries the step count in its Count field, so it is cleared before
    // it is filled for this turn.
    first = PlanStep{};
    if (phase2) {
      // Only the AutoPlayer gets a draw step. For a person the step stays empty, which lets
      // ExecuteHintForPlayer go straight on to the melds; a pure draw is reported through takeCard
      // instead.
      first.Kind = game.AutoPlayRunning ? KindTakeStock : KindEmpty;
    } else {
      first.Kind = KindPlayCard;
      first.Count = 1;
      first.Cards[1] = card;
    }
  }
  std::string meldText;
  if (melds == 0) meldText = phase2 ? "Nothing to meld. Take a card." : "Nothing to meld.";
  else if (mode == Mode4) meldText = "Melding Opportunities:" + meldLines;
  else if (phase2) meldText = "You could meld:" + meldLines;
  else if (game.PlayIntent == IntentTake) meldText = "And then meld:" + meldLines;
  else meldText = "You might then meld:" + meldLines;

  std::string text;
  if (mode == Mode4) {
    text = "Cards in Hand: \n";
    text += "        Meldable: " + CardList(game, MarkMelded) + "\n";
    text += "        Holdable: " + CardList(game, MarkPartial) + "\n";
    text += "        Playable:  " + CardList(game, MarkFree) + "\n";
    if (stock) text += meldText;
  } else {
    if (!phase2) {
      std::string intro = game.PlayIntent == IntentTake      ? "You could play (taking trick): "
                          : game.PlayIntent == IntentAttempt ? "You could play (attempting trick): "
                                                             : "You could play (discarding): ";
      text += intro + (stock ? "\n" : "") + Ten + GetCardName(card) + "\n";
    }
    if (stock) {
      // With PlayerMayMeld at 1 the melds are offered only if the plan contains a dix; at 0 they
      // are not offered at all.
      const bool mayMeld = game.PlayerMayMeld == -1 || (game.PlayerMayMeld == 1 && PlanHasDix(game));
      if (phase2 && game.LastTrickWinner == SideOpponent) {
        text += "Opponent won trick.  Take a card.";
        takeCard = true;
      } else if (mayMeld) {
        text += meldText;
        // While melds remain, accepting the hint lays them and leaves the draw to the player.
        if (phase2 && melds == 0) takeCard = true;
      } else if (phase2) {
        text += "Nothing meldable. Take a card.";
        takeCard = true;
      } else if (game.PlayIntent == IntentTake || game.PlayIntent == IntentAttempt) {
        text += meldText;
      } else if (melds > 0) {
        text += "(Cannot win trick for meld.)";
      }
    }
  }
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

void ShowHintOrAnalysis(Game& game, int mode) {
  bool takeCard = false;
  const std::string text = BuildHintText(game, mode, takeCard);
  // The AutoPlayer has nobody to ask, so its hints count as accepted; otherwise only the first
  // button, result 1, accepts.
  bool doIt = game.AutoPlayRunning;
  if (!game.AutoPlayRunning) {
    if (mode == Mode4) {
      game.ops->ShowMessageDialog(text, IconInformation, "OK", "", "", "", 1, "Player Hand Analysis");
    } else {
      doIt = game.ops->ShowMessageDialog(text, IconInformation, "Do It", "No Thanks", "", "", 1, "Pinochle Hint") == 1;
    }
  }
  // Only the hint itself is ever carried out; the analysis ends once its box has been shown.
  if (mode != 1 || !doIt) return;
  // The AutoPlayer skips this branch because its draw is step 1 of the plan.
  if (takeCard && !game.AutoPlayRunning) {
    game.CommandBusy = false;
    if (StockMouseDown(game, ButtonLeft)) HandleStockClick(game, ButtonLeft, 0, 0);
    return;
  }
  ExecuteHintForPlayer(game);
}

void CmdSuggest(Game& game) {
  // While the AutoPlayer runs, a hint would be carried out without asking, so the command is
  // refused.
  if (game.AutoPlayRunning) {
    game.ops->Beep();
    return;
  }
  ShowHintOrAnalysis(game, 1);
}

void AnalyzePlayerHand(Game& game) {
  // The flag is up only for this one evaluation; left on, it would make later hints count missing
  // cards as available.
  game.HandAnalysis = true;
  ShowHintOrAnalysis(game, Mode4);
  game.HandAnalysis = false;
}

// Returns the cards of one plan step in the order they should be clicked, and its meld type
// through type. It reads game.PlanSteps, so the step must be in place there.
std::vector<int> CollectMeldCards(const Game& game, int step, int& type) {
  const PlanStep& p = game.PlanSteps[step];
  type = p.MeldType;
  std::vector<int> cards(p.Cards.begin(), p.Cards.begin() + std::min(p.Count, MaxMeldCards));
  if (type == MeldRoundhouse) {
    // Queens and Kings alternate over different suits, so no two first cards are a marriage.
    std::vector<int> ordered;
    // Each pass takes the Queen of one suit and the King of the next: Queen of Clubs (1) with King
    // of Diamonds (2), and at k = 3 Queen of Hearts (4) with King of Clubs (4 % 4 + 1 = 1).
    for (int k = 0; k < 4; ++k)
      for (int card : cards)
        if ((GetCardRank(card) == RankQueen && GetCardSuit(card) == k + 1) ||
            (GetCardRank(card) == RankKing && GetCardSuit(card) == (k + 1) % 4 + 1))
          ordered.push_back(card);
    // If some card fitted no pair the reordered list is shorter, and the original order is kept so
    // that no card is lost.
    if (ordered.size() == cards.size()) cards = ordered;
  }
  // A flush must not begin with a marriage either: Queen, King, Jack becomes Queen, Jack, King.
  // The next test does the same for King before Queen.
  if (type == MeldFlush && cards.size() >= 3 && GetCardRank(cards[0]) == RankQueen && GetCardRank(cards[1]) == RankKing)
    std::swap(cards[1], cards[2]);
  if (type == MeldFlush && cards.size() >= 3 && GetCardRank(cards[0]) == RankKing && GetCardRank(cards[1]) == RankQueen)
    std::swap(cards[1], cards[2]);
  // A card of the main block first: group cards cannot start a new meld.
  const int blockEnd = PlayerMainBlockEnd(game);
  auto inBlock = [&](int card) {
    const int slot = FindPlayerSlotOfCard(game, card);
    return slot > 0 && slot <= blockEnd;
  };
  if (!cards.empty() && !inBlock(cards[0])) {
    auto it = std::find_if(cards.begin(), cards.end(), inBlock);
    // Only the first card and the first main-block card change places. If no card is in the block,
    // the order stands.
    if (it != cards.end()) std::iter_swap(cards.begin(), it);
  }
  if (type == MeldDix && game.Deck[game.DeckCount] == game.TrumpCard && DixExchangePending(game)) type = MeldExchangedDix;
  return cards;
}

// Carries out the plan click by click. A click can end the round, so the round mark is compared
// again after the clicks, and the rest of the plan is dropped once it no longer matches.
void ExecuteHintForPlayer(Game& game) {
  const RoundMark mark = MarkRound(game);
  // Works from a copy, because the handlers called below take the whole Game and may change its
  // plan.
  const Plan plan = game.PlanSteps;
  const int steps = game.PlanStepCount;
  for (int i = 1; i <= steps && SameRound(game, mark); ++i) {
    const PlanStep& step = plan[i];
    if (i == 1) {
      if (step.Kind == KindPlayCard) {
        const int slot = FindPlayerSlotOfCard(game, step.Cards[1]);
        if (slot == 0) {
          game.ops->ShowPlainMessage("lost " + GetCardName(step.Cards[1]));
          return;
        }
        HandleHandClick(game, HandClickRight, HandSlotClickX(game, slot), HandClickY);
        // The melds that follow depend on winning the trick; without it the plan ends with the
        // played card.
        if (game.LastTrickWinner != SidePlayer) return;
      } else if (step.Kind == KindTakeStock) {
        if (StockMouseDown(game, ButtonLeft)) HandleStockClick(game, ButtonLeft, 0, 0);
        return;
      }
      continue;
    }
    // CollectMeldCards reads the step from the game, so it is put back from the copy first.
    game.PlanSteps[i] = step;
    int type = 0;
    const std::vector<int> cards = CollectMeldCards(game, i, type);
    for (size_t k = 0; k < cards.size() && SameRound(game, mark); ++k) {
      const int slot = FindPlayerSlotOfCard(game, cards[k]);
      if (slot == 0) break;
      ClickHandSlot(game, slot);
      // With animation the meld is started after its first card and the others are added singly; a
      // marriage is card, space, card, group. Without animation all cards are selected first and
      // one click on the space lays them: card, card, space.
      if (k == 0 && !game.PrefNoAnimation) ClickRightOfHand(game);
    }
    if (!SameRound(game, mark)) return;
    if (game.PrefNoAnimation) {
      ClickRightOfHand(game);
    } else if (game.MeldInProgress > 0) {
      // The meld in progress is completed by a click on its group.
      const int start = game.HandGroupStarts[game.MeldInProgress];
      if (start != NoGroup) ClickHandSlot(game, start);
    }
    if (!SameRound(game, mark)) return;
    // A refused meld leaves nothing half-laid behind it.
    if (game.SelectedCount > 0) ClearCardSelection(game);
    // A meld still unfinished after its last click is taken back, and the remaining steps are
    // given up with it.
    if (game.MeldInProgress > 0 && game.MeldsPending) {
      UndoPlayerTurn(game);
      return;
    }
    game.ops->WaitForSound();
  }
}

void ShowPlayerMeldTypes(Game& game) {
  if (game.AutoPlayRunning) {
    game.ops->Beep();
    return;
  }
  std::string text;
  // Groups fill the list from the front and NoGroup ends it, so an empty first entry means that no
  // meld is laid.
  if (game.HandGroupStarts[1] == NoGroup) {
    game.PendingSpeech = "No melds visible";
    text = "No melds visible";
  } else {
    game.PendingSpeech = "These are your melds";
    text = "From left to right:";
    for (int g = 1; g <= MaxGroups && game.HandGroupStarts[g] != NoGroup; ++g)
      text += "\n" + std::string(9, ' ') + GetMeldTypeName(game.PlayerGroupMeldTypes[g]);
  }
  game.ops->ShowMessageDialog(text, IconInformation, "OK", "", "", "", 1, "Player's Meld Types");
}

void ShowOpponentMeldTypes(Game& game) {
  if (game.AutoPlayRunning) {
    game.ops->Beep();
    return;
  }
  std::string text;
  // The opponent's groups end at the first NoGroup in the same way.
  if (game.OpponentGroupStarts[1] == NoGroup) {
    game.PendingSpeech = "No melds visible";
    text = "No melds visible";
  } else {
    game.PendingSpeech = "These are my melds";
    text = "From left to right:";
    for (int g = 1; g <= MaxGroups && game.OpponentGroupStarts[g] != NoGroup; ++g)
      text += "\n" + std::string(9, ' ') + GetMeldTypeName(game.OpponentGroupMeldTypes[g]);
  }
  game.ops->ShowMessageDialog(text, IconInformation, "OK", "", "", "", 1, "Opponent's Meld Types");
}

// Writes the position of each card of one source into its suit and rank cell and returns how many
// cards were placed. Without clear = 1 the new source is laid over what is there, and a later card
// overwrites an earlier one in the same cell. An unknown source places nothing and returns 0.
int LoadCardMatrix(Game& game, int source, int clear) {
  if (clear == 1) game.CardMatrix.Fill(0);
  int placed = 0;
  auto place = [&](int card, int index) {
    game.CardMatrix(GetCardSuit(card), GetCardRankIndex(card)) = index;
    ++placed;
  };
  auto hand = [&](const BArray<int, 1, HandSlots>& h, int from, int to, bool plainOnly) {
    for (int s = from; s <= to; ++s)
      if (h[s] != EmptySlot && (!plainOnly || h[s] % 10 == 0)) place(h[s], s);
  };
  switch (source) {
    case 5: hand(game.OpponentHand, 1, game.OpponentSlotCount, false); break;
    case 60: hand(game.OpponentHand, OpponentMainBlockEnd(game) + 1, game.OpponentSlotCount, false); break;
    case 65: hand(game.OpponentHand, 1, OpponentMainBlockEnd(game), false); break;
    case 50: hand(game.PlayerHand, PlayerMainBlockEnd(game) + 1, game.PlayerSlotCount, false); break;
    // Here only cards with units digit 0 are taken; marked ones are passed over.
    case 55: hand(game.PlayerHand, 1, PlayerMainBlockEnd(game), true); break;
    case 20:
      for (int i = 1; i <= game.TrickCardCount; ++i) place(game.TrickCards[i], i);
      break;
    case 70:
      // The turned-up trump is seen, so it is not counted with the unseen stock.
      if (game.StockNext >= 1 && game.StockNext < game.DeckCount)
        for (int i = game.StockNext; i < game.DeckCount; ++i) place(game.Deck[i], 100 * (i - game.StockNext + 1) + i);
      break;
    default: break;
  }
  return placed;
}

// Two neighbouring positions share a rank: 3 and 4 both give index 1, "8", and 13 and 14 give
// "10". A position outside 1 to 16 is returned as its number.
std::string FormatRecallRow(int position) {
  static const char* labels[] = {"7", "8", "9", "J", "Q", "K", "10", "A"};
  if (position >= 1 && position <= 16) return labels[(position - 1) / 2];
  return std::to_string(position);
}

std::vector<std::string> CardDistributionRows(Game& game) {
  auto& m = game.CardMatrix;
  m.Fill(0);
  // The first code written to a cell stays, so the order of the calls below sets the priority:
  // played cards, laid melds, the player's main block, then the turned-up card.
  auto fill = [&](int card, int code) {
    int& cell = m(GetCardSuit(card), GetCardRankIndex(card));
    if (cell == 0) cell = code;
  };
  // The units digit tells who played the card: 10001 for the opponent, 10002 for the player.
  for (int i = 1; i <= game.TrickCardCount; ++i) fill(game.TrickCards[i], 10000 + game.TrickCards[i] % 10);
  for (int s = OpponentMainBlockEnd(game) + 1; s <= game.OpponentSlotCount; ++s)
    if (game.OpponentHand[s] != EmptySlot) fill(game.OpponentHand[s], 14000);
  for (int s = PlayerMainBlockEnd(game) + 1; s <= game.PlayerSlotCount; ++s)
    if (game.PlayerHand[s] != EmptySlot) fill(game.PlayerHand[s], 13000 + game.PlayerHand[s] % 10);
  for (int s = 1; s <= PlayerMainBlockEnd(game); ++s)
    if (game.PlayerHand[s] != EmptySlot) fill(game.PlayerHand[s], 12000 + game.PlayerHand[s] % 10);
  // The last deck card counts as the turned-up trump only while there is stock left to draw.
  if (game.TrickState == StockPhase && CountStockRemaining(game) > 0) fill(game.Deck[game.DeckCount], 15000);
  // Moves a lone copy to the first column of its pair, so a Queen known only at position 10 shows
  // at 9. The change stays in CardMatrix.
  for (int suit = 1; suit <= 4; ++suit)
    for (int p = 1; p <= 15; p += 2)
      if (m(suit, p) == 0 && m(suit, p + 1) != 0) std::swap(m(suit, p), m(suit, p + 1));
  auto cellText = [](int v) -> std::string {
    if (v == 15000) return "Tr ";
    if (v == 14000) return "Mo ";
    if (v >= 13000 && v < 14000) return "Mp ";
    if (v > 12000 && v < 13000) return "Ps ";
    if (v == 12000) return "Up ";
    if (v == 11000) return "Os ";
    if (v == 10002) return "Pp ";
    if (v == 10001) return "Po ";
    if (v == 10000) return "Di ";
    return " - ";
  };
  const bool big = game.DeckCount == 64;
  std::vector<std::string> rows;
  rows.push_back(std::string(big ? " 7  7  8  8 " : "") + " 9  9  J  J  Q  Q  K  K 10 10  A  A");
  static const char* suitLabels[] = {"", "C", "D", "S", "H"};
  for (int suit = 1; suit <= 4; ++suit) {
    std::string row = suitLabels[suit];
    row += " ";
    // Positions 1 to 4 are the Sevens and Eights; only the 64-card deck shows them, so other decks
    // start at 5, the first Nine.
    for (int p = big ? 1 : 5; p <= 16; ++p) row += cellText(m(suit, p));
    if (big) {
      const int v = m(suit, 14);
      row += v == 12000 ? " P " : v == 11000 ? " O " : v == 10000 ? " D " : " - ";
    }
    rows.push_back(row);
  }
  return rows;
}

// The branches run from the most specific to the most general: selected cards first, then a
// possible meld, then the plain draw. In phases other than taking or playing a card the texts stay
// empty.
WizardTexts ExplainTexts(const Game& game, bool /*speechOn*/) {
  WizardTexts t;
  if (game.TurnPhase == PhaseTakeCard && game.SelectedCount > 0) {
    t.Caption = "You Won The Trick";
    t.Line1 = "If required, select more of your cards for melding.  Then click on the space to the right of your "
              "cards to execute the meld.";
    t.Line2 = "Or left-click on each of the highlighted cards to deselect them, and then take a new card from the stock.";
  } else if (game.TurnPhase == PhaseTakeCard && game.PlayerMayMeld != 0) {
    t.Caption = "You Won The Trick";
    t.Line1 = "If there are meldable cards in your hand, you may now play a meld by selecting each meldable card and "
              "then clicking on the space to the right of your cards.";
    t.Line2 = game.MeldLaidThisTurn
                  ? "Then take a new card from the stock, or \"Undo\" if you would prefer to play a different meld.)"
                  : "Then take a new card from the stock.";
  } else if (game.TurnPhase == PhaseTakeCard) {
    t.Caption = "Take A Card";
    t.Line1 = "Click on the stock to take a new card.";
    t.Line2 = game.MeldLaidThisTurn ? "Alternatively, you may \"Undo\" if you would prefer to play a different meld." : "";
  } else if (game.TurnPhase == PhasePlayCard) {
    t.Caption = "Your Turn To Play";
    t.Line1 = "Play a card from your hand by right-clicking on it.";
  }
  return t;
}

void ShowCardDistributionWindow(Game& game) { game.ops->ShowCardDistribution(CardDistributionRows(game)); }

void ShowExplainWindow(Game& game) { game.ops->ShowWizard(ExplainTexts(game, game.PrefSpeakToMe)); }

// Plays if a card is due, gives the window a chance to stop the loop, then draws or plays once
// more during the stock phase. Melds are laid straight after a winning card, so the draw step has
// none to lay.
bool AutoPlayerPass(Game& game) {
  game.EvalMode = game.AutoPlayerSkill;
  game.EvalSide = SidePlayer;
  ShowStatus(game, 0);
  if (game.TurnPhase == PhasePlayCard) ShowHintOrAnalysis(game, 1);
  // Events are handled before the menu item is read, so unchecking it takes effect in this same
  // pass.
  game.ops->DoEvents();
  if (!game.ops->IsAutoPlayChecked()) {
    game.NoRoundRunning = true;
    game.AutoPlayRunning = false;
    game.ops->RedrawStatusBar();
    game.ops->BlankStatusCounters();
    ShowStatus(game, StatusEndOfAutoPlay);
    return false;
  }
  if (game.TrickState == StockPhase) {
    // A recorded trick winner means a draw is due; without one no trick has been decided yet, and
    // a card is played instead.
    if (game.LastTrickWinner != SideNone) {
      SetTurnPhase(game, PhaseTakeCard);
      game.EvalMode = game.AutoPlayerSkill;
      game.EvalSide = SidePlayer;
      ShowHintOrAnalysis(game, 1);
      // After the draw, the next pass opens with a play.
      game.TurnPhase = PhasePlayCard;
    } else {
      SetTurnPhase(game, PhasePlayCard);
      game.EvalMode = game.AutoPlayerSkill;
      game.EvalSide = SidePlayer;
      ShowHintOrAnalysis(game, 1);
      // The card has just been played, so this phase keeps the next pass from opening with a
      // second one.
      game.TurnPhase = PhaseTakeCard;
    }
  }
  game.ops->DoEvents();
  return true;
}

}  // namespace pinochle
