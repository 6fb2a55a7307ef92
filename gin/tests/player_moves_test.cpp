// The player's moves: the meld validator over selections, targets and rule switches; every
// refusal of the moves with the state left as it was; where a drawn card lands; Undo back to
// the snapshot after a stock draw and after a pile take; going down, knocking and gin by
// melding everything, each ending the round with its entry.
#include "gin/player_moves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gin/actions.h"
#include "gin/card_text.h"
#include "gin/cards.h"
#include "gin/round.h"
#include "gin/scoring.h"
#include "gin/table_ops.h"
#include "gin/tests/turn_fixtures.h"
#include "platform/runtime/clock.h"

namespace gin {
namespace {

using turn_fixtures::C;

// A round in progress: the player's turn, hands, pile and melds from text, the rest of the
// deck in the stock.
struct Position : turn_fixtures::PlayerTurnFixture {
  // The defaults put the player in the middle of a turn, with a card already drawn and a meld or
  // discard due. Tests about drawing pass PhaseTakeCard instead and usually give the player one
  // card fewer. The stock takes whatever the hands, pile and melds leave over, so a card named in
  // one place must not be named in another.
  Position(const std::string& player, const std::string& opponent, const std::string& pile,
           const std::vector<std::string>& melds = {}, int phase = PhaseMeldOrDiscard, const std::string& stockTop = "")
      : PlayerTurnFixture(player, opponent, pile, melds, phase, stockTop, 5, 5) {}
  // Selects through the same toggle the player uses, so the selection rules apply and naming a
  // card that is already selected would deselect it. A failed ASSERT here returns from Select
  // only; the test that called it runs on.
  void Select(const std::string& cards) {
    for (int code : ParseCards(cards)) {
      // Slots count from 1, which leaves 0 free to mean that the card is not in the hand.
      int slot = 0;
      // Gaps in the hand hold EmptySlot and are skipped before any card comparison.
      for (int i = 1; i <= game.PlayerSlotCount; ++i)
        if (game.PlayerHand[i] != EmptySlot && SameCard(game.PlayerHand[i], code)) slot = i;
      ASSERT_NE(slot, 0) << CardText(code);
      ASSERT_TRUE(TogglePlayerCardSelection(game, slot)) << CardText(code);
    }
  }
};

// Everything a move or Undo may touch.
struct Trace {
  std::string text;  // hands, stock, pile and melds with their kinds and ranks
  BArray<bool, 1, HandSlots> selected;
  // These fields are compared along with the text because a move could leave every card in place
  // and still change the phase, the knock state or the selection.
  int selectedCount, groupStart, turnPhase, knockState, discardReserve, cardTaken, ginMelds, slotCount, gapCount;
  bool meldsPending;
  // The defaulted comparison covers every member, so a refusal test fails if just one of them
  // moved.
  bool operator==(const Trace&) const = default;

  // The values are matched to the members by position, and most are plain ints, so two swapped
  // entries would still compile. A member added at the end of Trace but not filled here would be
  // zero in every trace and would compare equal every time.
  static Trace Of(const Game& g) {
    return {DescribeGame(g),   g.PlayerCardSelected, g.SelectedCount, g.PlayerGroupStart,
            g.TurnPhase,       g.KnockState,         g.DiscardReserve, g.CardTakenFromPile,
            g.GinMeldCount,    g.PlayerSlotCount,    g.PlayerGapCount, g.MeldsPending};
  }
};

// googletest prints a failed comparison through this operator. It leaves out the selected slots,
// ginMelds, slotCount, gapCount and meldsPending, so two traces that differ only there print the
// same text.
std::ostream& operator<<(std::ostream& out, const Trace& t) {
  return out << t.text << "selected " << t.selectedCount << ", group " << t.groupStart << ", phase " << t.turnPhase
             << ", knock " << t.knockState << ", reserve " << t.discardReserve << ", taken " << t.cardTaken;
}

// ---- the validator ----

TEST(ValidateSelectedMeld, SelectionsTargetsAndRuleSwitches) {
  // Targets: "" a new meld; "=XX" a lone card laid as a new meld (low); "=XX^" a lone ace laid
  // high; otherwise a table meld.
  struct Case {
    const char* selection;
    const char* target;
    // Copied into PrefAceCanMeldHigh, PrefRankMeldsOnly and PrefRunMeldsOnly, in that order.
    bool aceHigh, rankOnly, runOnly;
    bool valid;
    // What the validator must leave in the work fields. Rows with valid false carry zeros here,
    // which are not compared.
    int kind, top, bottom;
  };
  // An ace counts 1 at the bottom of a run and 14 at the top, so queen, king, ace gives 14 down to
  // 12, and king, ace, two fails under either setting. A run that holds the low ace has its own
  // kind, even when the ace is laid onto an existing 2-3-4. A set reports its rank as both top and
  // bottom, and aces in a set report 1 even beside an ace laid high.
  const Case cases[] = {
      {"AH 2H 3H", "", false, false, false, true, KindLowAceRun, 3, 1},
      {"3H AH 2H", "", false, false, false, true, KindLowAceRun, 3, 1},
      {"QH KH AH", "", false, false, false, false, 0, 0, 0},
      {"QH KH AH", "", true, false, false, true, KindRun, 14, 12},
      {"KH AH 2H", "", false, false, false, false, 0, 0, 0},
      {"KH AH 2H", "", true, false, false, false, 0, 0, 0},
      {"7H 7S 7D", "", false, false, false, true, KindSet, 7, 7},
      {"7H 7S 8D", "", false, false, false, false, 0, 0, 0},
      {"5H 6H 8H", "", false, false, false, false, 0, 0, 0},
      {"5H 6H 7D", "", false, false, false, false, 0, 0, 0},
      {"9C", "", false, false, false, true, KindRun, 9, 9},
      {"4D 5D 6D", "", false, true, false, false, 0, 0, 0},
      {"7H 7S 7D", "", false, true, false, true, KindSet, 7, 7},
      {"7H 7S 7D", "", false, false, true, false, 0, 0, 0},
      {"4D 5D 6D", "", false, false, true, true, KindRun, 6, 4},
      // Lone cards on the table.
      {"AS", "=AH^", true, false, false, true, KindSet, 1, 1},
      {"AS", "=AH", false, false, false, true, KindSet, 1, 1},
      {"2H 3H", "=AC", false, false, false, false, 0, 0, 0},
      {"2C 3C", "=AC", false, false, false, true, KindLowAceRun, 3, 1},
      {"KC QC", "=AC^", true, false, false, true, KindRun, 14, 12},
      {"7H", "=7S", false, false, false, true, KindSet, 7, 7},
      {"8S", "=7S", false, false, false, true, KindRun, 8, 7},
      {"8H", "=7S", false, false, false, false, 0, 0, 0},
      // Complete melds.
      {"TH", "7H 8H 9H", false, false, false, true, KindRun, 10, 7},
      {"5H 6H", "7H 8H 9H", false, false, false, true, KindRun, 9, 5},
      {"JH", "7H 8H 9H", false, false, false, false, 0, 0, 0},
      {"AH", "2H 3H 4H", false, false, false, true, KindLowAceRun, 4, 1},
      {"AH", "JH QH KH", false, false, false, false, 0, 0, 0},
      {"AH", "JH QH KH", true, false, false, true, KindRun, 14, 11},
      {"7C", "7H 7S 7D", false, false, false, true, KindSet, 7, 7},
      {"8C", "7H 7S 7D", false, false, false, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.selection) + " onto [" + c.target + "]");
    // A new Game for each row keeps rule switches, table melds and work fields of one case out of
    // the next.
    Game game;
    game.PrefAceCanMeldHigh = c.aceHigh;
    game.PrefRankMeldsOnly = c.rankOnly;
    game.PrefRunMeldsOnly = c.runOnly;
    // Table melds count from 1, and the branches below put at most one on the table, so 1 is the
    // target in every row.
    int target = 1;
    const std::string t = c.target;
    if (t.empty()) {
      game.NewMeldMode = true;
    } else if (t[0] == '=') {
      const bool high = t.back() == '^';
      // The two characters after the equals sign are the card: "=AH^" gives "AH", and the caret
      // has already been read into high.
      const int card = ParseCard(t.substr(1, 2));
      TableMeld& lone = game.TableMelds[1];
      // A lone card is stored as a run of one, though it can still become either kind: the seven
      // of spades takes the seven of hearts as a set and the eight of spades as a run.
      lone.Kind = KindRun;
      lone.Suit = GetCardSuit(card);
      lone.Count = 1;
      lone.Cards[1] = card;
      // The rank stored here decides which neighbours fit a lone ace. At 14 it takes the king and
      // queen and gives 14 down to 12; at 1 it takes the two and three and gives 3 down to 1.
      lone.TopRank = lone.BottomRank = high ? 14 : GetCardRank(card);
      game.MeldCount = 1;
    } else {
      AddTableMeld(game, t);
    }
    game.SelectionCount = 0;
    // SelectionList is filled from index 1, hence the increment before the store.
    for (int code : ParseCards(c.selection)) game.SelectionList[++game.SelectionCount] = code;
    // Sorting comes before validation, so "3H AH 2H" reaches the validator as ace, two, three and
    // gives the same result as the row above it.
    SortSelectedCards(game);
    EXPECT_EQ(ValidateSelectedMeld(game, target), c.valid);
    if (!c.valid) continue;
    EXPECT_EQ(game.CurrentMeldKind, c.kind);
    EXPECT_EQ(game.WorkTopRank, c.top);
    EXPECT_EQ(game.WorkBottomRank, c.bottom);
    // Comparing two conditions checks both directions: a set must leave the suit empty, and a run
    // must name one.
    EXPECT_EQ(game.WorkSuit == EmptySlot, c.kind == KindSet);
  }
}

TEST(SortSelectedCards, RanksUpwardsAndTheAceAfterTheKingOnlyWithAceHigh) {
  Game game;
  // One Game serves all four calls, so the lambda resets the switch and the count each time;
  // entries left beyond the count are not read back.
  auto sorted = [&](const char* cards, bool aceHigh) {
    game.PrefAceCanMeldHigh = aceHigh;
    game.SelectionCount = 0;
    for (int code : ParseCards(cards)) game.SelectionList[++game.SelectionCount] = code;
    SortSelectedCards(game);
    std::vector<int> list;
    for (int i = 1; i <= game.SelectionCount; ++i) list.push_back(game.SelectionList[i]);
    return CardsText(list);
  };
  // With the switch off the ace sorts as 1, ahead of the queen.
  EXPECT_EQ(sorted("KH AH QH", false), "AH QH KH");
  EXPECT_EQ(sorted("KH AH QH", true), "QH KH AH");
  // Cards of equal rank come out in the suit order clubs, diamonds, spades, hearts.
  EXPECT_EQ(sorted("7H 7C 7S 7D", false), "7C 7D 7S 7H");
  // The switch alone does not move the ace: beside a two and a three it stays at the bottom even
  // with ace high on.
  EXPECT_EQ(sorted("AH 2H 3H", true), "AH 2H 3H");
}

// ---- refusals ----

TEST(PlayerMoves, EveryRefusalShowsItsMessageAndChangesNothing) {
  struct Case {
    const char* what;
    int expected;
    // Runs before the trace is taken, so its changes count as the starting state; only what move
    // does is held against the trace.
    std::function<void(Position&)> setUp;
    std::function<void(Position&)> move;
  };
  // Each setUp adjusts the common position built in the loop below. Those that replace the hand
  // refill the stock afterwards, so that the cards no longer held return to the deck before the
  // invariants are checked.
  const std::vector<Case> cases = {
      {"discarding the card just taken from the pile", MsgTakenCard,
       [](Position& p) { p.game.CardTakenFromPile = C("9D2"); },
       [](Position& p) {
         p.game.DropSlot = p.Slot("9D");
         DiscardPlayerCard(p.game);
       }},
      {"a discard that leaves 11 points after going down", MsgTooManyPoints,
       [](Position& p) {
         // Throwing the nine leaves 5 + 6 = 11 points.
         SetHand(p.game, SidePlayer, "5H 6C 9D");
         p.game.KnockState = SidePlayer;
         turn_fixtures::FillStockWithRest(p.game);
       },
       [](Position& p) {
         p.game.DropSlot = p.Slot("9D");
         DiscardPlayerCard(p.game);
       }},
      {"a discard with cards selected", MsgDeselectFirst, [](Position& p) { p.Select("2C"); },
       [](Position& p) {
         p.game.DropSlot = p.Slot("9D");
         DiscardPlayerCard(p.game);
       }},
      {"a discard after the opponent went down", MsgDiscardToEnd,
       [](Position& p) {
         p.game.KnockState = SideOpponent;
         p.game.DiscardReserve = 0;
       },
       [](Position& p) {
         p.game.DropSlot = p.Slot("9D");
         DiscardPlayerCard(p.game);
       }},
      {"a meld that leaves only the card taken from the pile", MsgNeedDiscardable,
       [](Position& p) {
         // Melding 2-3-4 would leave only the nine of diamonds, and the first case shows that a
         // card just taken from the pile may not be thrown back, so the turn could not end.
         SetHand(p.game, SidePlayer, "2C 3C 4C 9D");
         turn_fixtures::FillStockWithRest(p.game);
         p.game.CardTakenFromPile = C("9D2");
         p.Select("2C 3C 4C");
       },
       [](Position& p) { MeldSelectedAsNew(p.game, 1, 5, 5); }},
      {"cards that do not meld", MsgInvalidMeld, [](Position& p) { p.Select("2C 3C KH"); },
       [](Position& p) { MeldSelectedAsNew(p.game, 1, 5, 5); }},
      {"laying off onto the opponent's gin", MsgNoLayoffOnGin,
       [](Position& p) {
         // The seven of spades would fit the three sevens on the table, so the refusal comes from
         // the opponent's gin, set up by KnockState and GinMeldCount, and not from a bad meld.
         SetHand(p.game, SidePlayer, "7S 2C 9D KH");
         turn_fixtures::FillStockWithRest(p.game);
         p.game.KnockState = SideOpponent;
         p.game.GinMeldCount = 1;
         p.game.DiscardReserve = 0;
         p.Select("7S");
       },
       [](Position& p) { HandleMeldAreaClick(p.game, 1, 5, 5); }},
      {"selecting the last card kept for the discard", MsgDiscardLastCard,
       [](Position& p) {
         // Two of the three cards are already selected; selecting the third would leave nothing to
         // discard.
         SetHand(p.game, SidePlayer, "2C 3C 4C");
         turn_fixtures::FillStockWithRest(p.game);
         p.Select("2C 3C");
       },
       [](Position& p) { TogglePlayerCardSelection(p.game, p.Slot("4C")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Position p("2C 3C 4C 5H 6H 9D KH KS QS QD JC", "AS 2S 3S 4D 5D 6D 8C 8H TC TD", "9H1", {"7H 7D 7C"});
    c.setUp(p);
    // Taken after setUp and before the move, so cards selected on purpose belong to the expected
    // state.
    const Trace before = Trace::Of(p.game);
    // Forgets what setUp caused, so that whatever is recorded from here on comes from the move
    // under test.
    p.ops.calls.clear();
    c.move(p);
    // Must stop the test here, because back() on an empty vector is undefined.
    ASSERT_FALSE(p.Messages().empty());
    EXPECT_EQ(p.Messages().back(), c.expected);
    EXPECT_EQ(Trace::Of(p.game), before);
    EXPECT_EQ(CheckInvariants(p.game), "");
  }
}

TEST(PlayerMoves, AFourteenthSelectionIsRefused) {
  // Thirteen cards selected is the most a selection holds (the opponent is down: no card is
  // kept back for a discard).
  Position p("AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC AD", "2S 3S 4S 5S 6S 7S 8S 9S TS JS", "KD1");
  // Without these two lines the selection could be refused for the discard rule before it reached
  // the limit of thirteen.
  p.game.KnockState = SideOpponent;
  p.game.DiscardReserve = 0;
  for (int slot = 1; slot <= 13; ++slot) ASSERT_TRUE(TogglePlayerCardSelection(p.game, slot));
  EXPECT_FALSE(TogglePlayerCardSelection(p.game, 14));
  EXPECT_EQ(p.Messages().back(), MsgTooManySelected);
  EXPECT_EQ(p.game.SelectedCount, 13);
  EXPECT_TRUE(TogglePlayerCardSelection(p.game, 1));  // deselecting is always allowed
  EXPECT_EQ(p.game.SelectedCount, 12);
}

TEST(PlayerMoves, TheMeldableDiscardQuestionCancelsOnAnythingButYes) {
  // Only 1 means yes. The other two values must leave the card in the hand, and 0 checks that a
  // missing choice is not taken for consent.
  for (int answer : {2, 0, 1}) {
    SCOPED_TRACE(answer);
    Position p("7S 7H 7D 2C 9D KH KS QS QD JC 4H", "AS 2S 3S 4D 5D 6D 8C 8H TC TD", "9H1");
    p.game.PrefCheckMeldableDiscard = true;
    p.ops.boxAnswers = {answer};
    // The seven of spades makes a set with the two other sevens in the hand, which is what
    // triggers the question.
    p.game.DropSlot = p.Slot("7S");
    const Trace before = Trace::Of(p.game);
    const bool thrown = DiscardPlayerCard(p.game);
    ASSERT_EQ(p.ops.boxTexts.size(), 1u);
    EXPECT_EQ(p.ops.boxTexts[0], "The Seven of Spades is meldable\n\nAre you sure you want to discard it?");
    EXPECT_EQ(thrown, answer == 1);
    if (answer == 1) {
      EXPECT_EQ(p.Slot("7S"), 0);
    } else {
      // A declined discard also queues a spoken line, which Trace does not cover, so it is checked
      // apart from the unchanged state.
      EXPECT_EQ(p.game.PendingSpeech, "You're sure?");
      EXPECT_EQ(Trace::Of(p.game), before);
    }
    EXPECT_EQ(CheckInvariants(p.game), "");
  }
}

// ---- drawing ----

TEST(PlayerMoves, ADrawnCardLandsAfterTheDropSlotOnlyWhenTheHandIsNotSorted) {
  struct Case {
    const char* what;
    bool noSort;
    bool group;
    // Counted from 1, with 0 for no drop slot. In "KS 9H 2C" slot 2 is the nine, so the unsorted
    // draw lands between the nine and the two.
    int dropSlot;
    const char* hand;  // after the draw of the 5 of diamonds
  };
  // In the group rows slots 1 and 2 are the main part, 3 to 6 are gaps and 7 holds the king.
  // Without a drop slot the five is sorted between the two and the nine, and the king moves along
  // to slot 8. With drop slot 7 the main part stays as it was and the five goes into slot 8.
  const Case cases[] = {
      {"sorted: the drop slot does not matter", false, false, 2, "2C 5D 9H KS"},
      {"unsorted: after the drop slot", true, false, 2, "KS 9H 5D 2C"},
      {"unsorted without a drop slot: at the end", true, false, 0, "KS 9H 2C 5D"},
      {"a group, no drop slot: into the main part", false, true, 0, "2C 5D 9H -- -- -- -- KS"},
      {"a group, dropped into the group: after the drop slot", false, true, 7, "2C 9H -- -- -- -- KS 5D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Position p(c.group ? "2C 9H -- -- -- -- KS" : "KS 9H 2C", "AS 2S 3S 4D 6D 7D 8C 8H TC TD", "9C1", {},
               PhaseTakeCard);
    // Slot 3 is the first one after the two cards of the main part.
    if (c.group) p.game.PlayerGroupStart = 3;
    p.game.PrefNoPlayerSort = c.noSort;
    // Puts the five of diamonds on top of the stock so that the drawn card is known. Neither hand
    // nor the pile may hold it.
    turn_fixtures::FillStockWithRest(p.game, "5D");
    // Set before the click, since the click both draws the card and places it.
    p.game.DropSlot = c.dropSlot;
    ASSERT_TRUE(HandleStockClick(p.game, 1, 0, 0));
    EXPECT_EQ(HandText(p.game, SidePlayer), c.hand);
    EXPECT_EQ(p.game.TurnPhase, PhaseMeldOrDiscard);
    // LastTouchedSlot must follow the card to where it ended up, after any sorting.
    EXPECT_EQ(p.game.PlayerHand[p.game.LastTouchedSlot], C("5D"));
    EXPECT_EQ(CheckInvariants(p.game), "");
  }
}

TEST(PlayerMoves, TakingTheDiscardMarksItKnownAndRemembersIt) {
  Position p("KS 9H 2C 3C 4C 5H 6H KH QD JC", "AS 2S 3S 4D 6D 7D 8C 8H TC TD", "9C1 5D1", {}, PhaseTakeCard);
  // The pile is written bottom first, so the five is the top card and the nine stays behind.
  ASSERT_TRUE(TakeDiscard(p.game, 1, 1, 1));
  // The remembered code keeps the 1 it had on the pile, while the copy in the hand carries a 2, as
  // checked below.
  EXPECT_EQ(p.game.CardTakenFromPile, C("5D1"));
  EXPECT_EQ(p.game.DiscardCount, 1);
  EXPECT_NE(p.Slot("5D"), 0);
  EXPECT_EQ(p.game.PlayerHand[p.Slot("5D")], C("5D2"));
  EXPECT_EQ(p.game.TurnPhase, PhaseMeldOrDiscard);
  // The take alone sets this, before any meld has been laid.
  EXPECT_TRUE(p.game.MeldsPending);
  EXPECT_EQ(CheckInvariants(p.game), "");
}

// ---- undo ----

TEST(UndoPlayerTurn, AfterAStockDrawTheDrawStaysAndTheMeldsGoBack) {
  Position p("2C 3C 4C 5H 6H 9D KH KS QS QD", "AS 2S 3S 4D 5D 6D 8C 8H TC TD", "9H1", {}, PhaseTakeCard);
  ASSERT_TRUE(HandleStockClick(p.game, 1, 0, 0));
  // Taken after the draw, not before it: a stock card has been seen, so Undo goes back only as far
  // as this point.
  const Trace afterDraw = Trace::Of(p.game);
  p.Select("2C 3C 4C");
  MeldSelectedAsNew(p.game, 1, 5, 5);
  ASSERT_EQ(p.game.MeldCount, 1);
  // The first meld is what puts the player down, so Undo has to clear KnockState as well as return
  // the cards.
  ASSERT_EQ(p.game.KnockState, SidePlayer);
  ASSERT_TRUE(p.game.MeldsPending);
  ASSERT_TRUE(UndoPlayerTurn(p.game));
  EXPECT_EQ(Trace::Of(p.game), afterDraw);
  EXPECT_EQ(p.game.KnockState, 0);
  EXPECT_EQ(p.game.MeldCount, 0);
  EXPECT_EQ(p.game.TurnPhase, PhaseMeldOrDiscard);
  EXPECT_EQ(CheckInvariants(p.game), "");
}

TEST(UndoPlayerTurn, AfterAPileTakeTheCardGoesBackAndThePlayerDrawsAgain) {
  Position p("2C 3C 5H 6H 9D KH KS QS QD JD", "AS 2S 3S 4D 5D 6D 8C 8H TC TD", "9H1 4C1", {}, PhaseTakeCard);
  // Taken before the take, unlike in the stock test, because here Undo returns the drawn card as
  // well.
  const Trace beforeTake = Trace::Of(p.game);
  ASSERT_TRUE(TakeDiscard(p.game, 1, 1, 1));
  p.Select("2C 3C 4C");
  MeldSelectedAsNew(p.game, 1, 5, 5);
  ASSERT_EQ(p.game.MeldCount, 1);
  // Cleared so that the two enabling calls counted below can only come from Undo.
  p.ops.calls.clear();
  ASSERT_TRUE(UndoPlayerTurn(p.game));
  EXPECT_EQ(Trace::Of(p.game), beforeTake);
  EXPECT_EQ(p.game.DiscardPile[p.game.DiscardCount], C("4C1"));
  EXPECT_EQ(p.game.CardTakenFromPile, 0);
  EXPECT_EQ(p.game.TurnPhase, PhaseTakeCard);
  // With the phase back at taking a card, both sources must be open again, each enabled once.
  EXPECT_EQ(p.ops.CallsStartingWith("EnableStockBox(1)").size(), 1u);
  EXPECT_EQ(p.ops.CallsStartingWith("EnableDiscardArea(1)").size(), 1u);
  EXPECT_EQ(CheckInvariants(p.game), "");
}

TEST(UndoPlayerTurn, RevertingTheLeadAsksFirst) {
  Position p("2C 3C 5H 6H 9D KH KS QS QD JD 4C2", "AS 2S 3S 4D 5D 6D 8C 8H TC TD", "9H1");
  // The position starts after the draw without a draw having been made, so the snapshot is saved
  // by hand.
  SaveOrRestoreTurnSnapshot(p.game, SidePlayer, SnapshotSave);
  // This value brings up the question about the lead, which the other two Undo tests do not meet.
  p.game.LeadExchange = -1;
  p.game.MeldsPending = true;
  const Trace before = Trace::Of(p.game);
  // Both answers decline, and a declined Undo changes nothing, so the second round can use the
  // same position.
  for (int answer : {2, 0}) {
    p.ops.boxAnswers = {answer};
    EXPECT_FALSE(UndoPlayerTurn(p.game));
    EXPECT_EQ(Trace::Of(p.game), before);
    // Checked separately because Trace does not include LeadExchange.
    EXPECT_EQ(p.game.LeadExchange, -1);
  }
  EXPECT_EQ(p.ops.boxTexts.back(), "Lead will revert to opponent.\n\nAre You Sure?");
  EXPECT_EQ(p.game.PendingSpeech, "Reverting lead.  Are you sure?");
}

// ---- ending the round ----

TEST(PlayerMoves, AKnockRecordsThePointsAndDealsTheNextRound) {
  // Down with 4-5-6 of clubs and three kings; the queen thrown leaves the ace and the two.
  Position p("4C 5C 6C KH KS KD AH 2D QS", "AS 2S 3S 9H 9S 8S 7D 3D JC TC", "9C1");
  p.Select("4C 5C 6C");
  MeldSelectedAsNew(p.game, 1, 5, 5);
  ASSERT_EQ(p.game.KnockState, SidePlayer);
  p.Select("KH KS KD");
  MeldSelectedAsNew(p.game, 1, 5, 5);
  // No message means that both melds were accepted.
  ASSERT_EQ(p.Messages(), std::vector<int>{});
  // Read just before the discard, so a change of serial can only come from the throw.
  const int serial = p.game.RoundSerial;
  p.game.DropSlot = p.Slot("QS");
  EXPECT_TRUE(DiscardPlayerCard(p.game));
  EXPECT_NE(p.game.RoundSerial, serial);  // scored, and the next round dealt
  ASSERT_GE(p.game.RoundCount, 1);
  // The opponent melds its A-2-3 of spades and has nothing to lay off: 56 against 3.
  EXPECT_EQ(p.game.RoundTable(1).PlayerEntry, 53);
  // The opponent's cards outside the meld are 9 + 9 + 8 + 7 + 3 + 10 + 10 = 56, and the player
  // holds 1 + 2 = 3, so the whole difference of 53 goes to the player and the other side gets
  // nothing.
  EXPECT_EQ(p.game.RoundTable(1).OpponentEntry, 0);
}

TEST(PlayerMoves, AfterGoingDownTheDiscardMayLeaveTheKnockLimitAndNotOnePointMore) {
  struct Case {
    const char* hand;  // the nine of diamonds is thrown
    int limit;
    bool accepted;
  };
  // The first two rows leave 4 + 6 = 10 and 5 + 6 = 11 against a limit of 10, the last two 2 + 5 =
  // 7 and 3 + 5 = 8 against 7. Each pair sits on both sides of the edge, so the limit itself is
  // allowed and must be read from KnockLimit.
  const Case cases[] = {
      {"4H 6C 9D", 10, true},
      {"5H 6C 9D", 10, false},
      {"2H 5C 9D", 7, true},  // an Oklahoma seven turned up
      {"3H 5C 9D", 7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hand) + ", limit " + std::to_string(c.limit));
    Position p("2C 3C 4C 5H 6H 9D KH KS QS QD JC", "AS 2S 3S 4D 5D 6D 8C 8H TC TD", "9H1", {"7H 7D 7C"});
    SetHand(p.game, SidePlayer, c.hand);
    // Has to follow SetHand: the eleven cards dealt above are replaced by three, and the rest must
    // go back to the stock.
    turn_fixtures::FillStockWithRest(p.game);
    p.game.KnockState = SidePlayer;
    p.game.KnockLimit = c.limit;
    const int serial = p.game.RoundSerial;
    p.game.DropSlot = p.Slot("9D");
    EXPECT_EQ(DiscardPlayerCard(p.game), c.accepted);
    // Holds in both directions: the message appears on a refusal and must not appear on an
    // accepted discard.
    EXPECT_EQ(p.LastMessage() == MsgTooManyPoints, !c.accepted);
    EXPECT_EQ(p.game.RoundSerial != serial, c.accepted);  // scored, and the next round dealt
    EXPECT_EQ(p.game.RoundCount, c.accepted ? 1 : 0);
  }
}

TEST(PlayerMoves, DoubleGinMeldsAllElevenCardsAndEndsTheRound) {
  Position p("AH 2H 3H 4H 5H 7C 7D 7S 9S 9D 9C", "AS 2S 3S 4D 5D 6D 8C 8H TC TD", "KC1");
  p.game.PrefDoubleGin = true;
  // With a card kept back for the discard, the last card could not be selected and the third meld
  // would be impossible.
  p.game.DiscardReserve = 0;
  const int serial = p.game.RoundSerial;
  p.Select("AH 2H 3H 4H 5H");
  MeldSelectedAsNew(p.game, 1, 5, 5);
  p.Select("7C 7D 7S");
  MeldSelectedAsNew(p.game, 1, 5, 5);
  // Eight of the eleven cards are down here, and the round must still be running.
  ASSERT_EQ(p.game.RoundSerial, serial);
  p.Select("9S 9D 9C");
  MeldSelectedAsNew(p.game, 1, 5, 5);
  EXPECT_EQ(p.Messages(), std::vector<int>{});
  EXPECT_EQ(p.ops.CallsStartingWith("Say(Your jin)").size(), 1u);
  // The last meld ends the round by itself, with no discard made.
  EXPECT_NE(p.game.RoundSerial, serial);
  // The opponent is left with two eights and two tens, 8 + 8 + 10 + 10 = 36. The bonus kind is
  // carried in the thousands of the entry, so the total is 2086.
  ASSERT_GE(p.game.RoundCount, 1);
  // The opponent melds A-2-3 of spades and 4-5-6 of diamonds (no lay-offs onto a gin), which
  // leaves 36; gin with the gin bonus doubled adds 2 x 25, bonus kind 2.
  EXPECT_EQ(p.game.RoundTable(1).PlayerEntry, 36 + 50 + 2000);
}

}  // namespace
}  // namespace gin
