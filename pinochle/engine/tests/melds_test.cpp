// Melds: the table, the recognition of the player's selection with its reuse refusals and the
// dix exchange, the partial melds, recording with the may-meld sequence, the finders by skill
// on hand-made hands, the availability of missing cards and the opponent's meld groups.
#include <gtest/gtest.h>

#include "pinochle/engine/card_text.h"
#include "pinochle/engine/cards.h"
#include "pinochle/engine/melds.h"
#include "pinochle/engine/table_ops.h"

namespace pinochle {
namespace {

// A 48-card round with hearts trump (the Ace turned up unless asked otherwise) and a stock of
// known cards after position 25.
struct Fixture {
  Game game;
  RecordingTableOps ops;
  // The recorder lives beside the game and the game keeps a pointer to it, so a Fixture should be
  // built in place: a copy's game would still point at the original's recorder. An omitted
  // opponent hand is empty.
  explicit Fixture(const char* player, const char* opponent = "", const char* trump = "AHa") {
    game.ops = &ops;
    game.DeckCount = 48;
    // The stock is positions 25 to 48, so 48 - 25 + 1 = 24 cards. The availability figures further
    // down depend on this number.
    game.StockNext = 25;
    // The deck is 1-based and starts as one repeated nine of clubs. It does not match the hands,
    // so a test that needs a certain card in the stock has to write it to a position itself. The
    // turned-up card must go in after this loop, or the filler would overwrite it.
    for (int i = 1; i <= 48; ++i) game.Deck[i] = CardCode(RankNine, Clubs, 1);
    game.Deck[48] = ParseCard(trump);
    // Trump follows from the turned-up card, so passing another trump text changes the suit as
    // well as the card.
    game.TrumpSuit = GetCardSuit(game.Deck[48]);
    game.TrumpCard = game.Deck[48];
    // The may-meld flag has three values in these tests: -1 leaves melding open, 1 allows just a
    // further dix, and 0 allows nothing.
    game.PlayerMayMeld = -1;
    game.OpponentMayMeld = -1;
    SetHand(game, SidePlayer, player);
    SetHand(game, SideOpponent, opponent);
  }
  // Adds flags but replaces the count. A second call with other slots needs ClearCardSelection
  // first, or the old flags stay set while SelectedCount covers just the new list.
  void Select(std::initializer_list<int> slots) {
    for (int s : slots) game.PlayerCardSelected[s] = true;
    game.SelectedCount = static_cast<int>(slots.size());
  }
};

TEST(MeldTable, NamesPointsAndFamilies) {
  Game game;
  EXPECT_EQ(GetMeldTypeName(MeldExchangedDix), "Exchanged Dix");
  EXPECT_EQ(GetSpokenMeldName(MeldPinochle), "DadIdedir");
  EXPECT_EQ(GetMeldPoints(game, MeldAces), 100);
  // The roundhouse is worth 220 by itself; the bonus option adds 20 and leaves the meld type
  // unchanged.
  EXPECT_EQ(GetMeldPoints(game, MeldRoundhouse), 220);
  game.PrefRoundhouseBonus = true;
  EXPECT_EQ(GetMeldPoints(game, MeldRoundhouse), 240);
  EXPECT_EQ(MeldUsageFlag(MeldRoyalMarriage), FamilyMarriage);
  EXPECT_EQ(MeldUsageFlag(MeldJacks), FamilyAround);
  // The option changes just the Queen that pairs with the Jack of Diamonds: spades by default,
  // hearts for the red pinochle.
  EXPECT_EQ(PinochleQueenSuit(game), Spades);
  game.PrefRedPinochle = true;
  EXPECT_EQ(PinochleQueenSuit(game), Hearts);
  EXPECT_EQ(SpokenMeldText(game, MeldRoyalMarriage), "Royal Marriage  40 points");
}

// Three kinds of result are told apart: a positive meld type, 0 when the selection is no complete
// meld, and a negative code when it is one but a card's earlier use forbids it.
TEST(LayPlayerMeld, RecognisesCompleteMeldsAndRefusesReuse) {
  struct Case {
    const char* what;
    const char* hand;  // every card selected
    int flagSlot, flag;  // a meld-use flag set on one card first (slot 0: none)
    bool red, roundhouse;
    int expected;
  };
  // In the refusals the code follows the family already on the card: pinochle -1, around -2,
  // marriage -3, flush -4 and roundhouse -7. A flag from another family need not block: the
  // married King of Hearts still counts in eighty kings, yet the same flag refuses a roundhouse
  // with -3.
  const Case cases[] = {
      {"royal marriage", "QHa KHb", 0, 0, false, false, MeldRoyalMarriage},
      {"marriage", "KCa QCb", 0, 0, false, false, MeldMarriage},
      {"pinochle", "JDa QSb", 0, 0, false, false, MeldPinochle},
      {"red pinochle wants the heart queen", "JDa QSb", 0, 0, true, false, 0},
      {"red pinochle", "QHa JDb", 0, 0, true, false, MeldPinochle},
      {"hundred aces", "ACa ADa ASb AHb", 0, 0, false, false, MeldAces},
      {"two and two queens are not sixty queens", "QCa QCb QHa QHb", 0, 0, false, false, 0},
      {"nines make no around", "9Ca 9Da 9Sa 9Ha", 0, 0, false, false, 0},
      {"flush", "JHa QHa KHa THa AHb", 0, 0, false, false, MeldFlush},
      {"a non-trump flush", "JSa QSa KSa TSa ASb", 0, 0, false, false, 0},
      {"roundhouse", "QCa KCa QDa KDa QSa KSa QHa KHa", 0, 0, false, true, MeldRoundhouse},
      {"a flush's king and queen as a royal marriage", "QHa KHa", 1, FamilyFlush, false, false, -4},
      {"a married king in eighty kings", "KCa KDa KSa KHa", 4, FamilyMarriage, false, false, MeldKings},
      {"a married king in a roundhouse", "QCa KCa QDa KDa QSa KSa QHa KHa", 8, FamilyMarriage, false, true, -3},
      {"a pinochle twice", "JDa QSb", 1, FamilyPinochle, false, false, -1},
      {"an around twice", "ACa ADa ASb AHb", 2, FamilyAround, false, false, -2},
      {"an around card in a roundhouse", "KCa KDa KSa KHa", 3, FamilyRoundhouse, false, false, -7},
      {"a marriage card again", "KCa QCb", 2, FamilyMarriage, false, false, -3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f(c.hand);
    f.game.PrefRedPinochle = c.red;
    f.game.PrefRoundhouse = c.roundhouse;
    // The use table is indexed by the card code without its last digit, which holds the mark of
    // the side that played the card. The flag therefore belongs to the card, whatever its mark.
    if (c.flagSlot > 0) f.game.PlayerMeldUse[f.game.PlayerHand[c.flagSlot] / 10] = c.flag;
    for (int s = 1; s <= f.game.PlayerSlotCount; ++s) f.game.PlayerCardSelected[s] = true;
    f.game.SelectedCount = f.game.PlayerSlotCount;
    EXPECT_EQ(LayPlayerMeld(f.game), c.expected);
  }
}

TEST(LayPlayerMeld, TheDixIsExchangedOnceAndTheSecondScoresPlain) {
  Fixture f("9Ha 9Hb KCa");
  f.Select({1});
  // The swap happens during recognition, before anything is recorded: the nine goes to position 48
  // and the Ace takes over the nine's slot in the hand. Calling LayPlayerMeld just to test a
  // selection therefore changes the table.
  EXPECT_EQ(LayPlayerMeld(f.game), MeldExchangedDix);
  EXPECT_EQ(CardText(f.game.Deck[48]), "9Ha");
  EXPECT_EQ(CardText(f.game.PlayerHand[1]), "AHa");
  EXPECT_EQ(f.ops.CallsStartingWith("Pause(80)").size(), 1u);
  RecordPlayerMeld(f.game, MeldExchangedDix);
  EXPECT_EQ(CardText(f.game.Deck[48]), "9Ha");  // recording does not exchange again
  ClearCardSelection(f.game);
  // The turned-up card is now itself the nine of trump, so the second nine has nothing to fetch
  // and scores as a plain dix.
  f.Select({2});
  EXPECT_EQ(LayPlayerMeld(f.game), MeldDix);
  // With 64 cards the dix is the Seven.
  Fixture big("7Ha 9Ha", "", "AHa");
  big.game.DeckCount = 64;
  // The turned-up card sits at position DeckCount, and the fixture filled just 48 places, so the
  // Ace must be copied to position 64 before the exchange can find it.
  big.game.Deck[64] = big.game.Deck[48];
  big.Select({2});
  EXPECT_EQ(LayPlayerMeld(big.game), 0);
  ClearCardSelection(big.game);
  big.Select({1});
  EXPECT_EQ(LayPlayerMeld(big.game), MeldExchangedDix);
}

TEST(LayPlayerMeld, OnlyADixAfterAMeldAndNothingWithoutTheRight) {
  Fixture f("KCa QCb 9Ha");
  f.game.PlayerMayMeld = 1;
  f.Select({1});
  EXPECT_EQ(LayPlayerMeld(f.game), 0);
  // With 0 even a complete King and Queen of Clubs gives 0, the same result as a selection that is
  // no meld.
  f.game.PlayerMayMeld = 0;
  // Slot 1 is still flagged from the step above; naming it again keeps the count of 2 in step with
  // the flags.
  f.Select({1, 2});
  EXPECT_EQ(LayPlayerMeld(f.game), 0);
}

TEST(ValidatePlayerMeld, PartialMelds) {
  struct Case {
    const char* what;
    const char* hand;
    int flagSlot, flag;
    bool roundhouse;
    int expected;  // > 0 the group index
  };
  // A lone card passes if it can still grow into a meld. The ten of trump may become part of a
  // flush, but a plain ten belongs to none and gives -11. A Queen and King of different suits fit
  // together just in a roundhouse, so that pair depends on the option. Reusing a flush card gives
  // -5 here, not the -4 of a royal marriage taken from a flush.
  const Case cases[] = {
      {"a jack", "JCa", 0, 0, false, 1},
      {"a nine", "9Ca", 0, 0, false, -11},
      {"the ten of trump", "THa", 0, 0, false, 1},
      {"a plain ten", "TCa", 0, 0, false, -11},
      {"two kings", "KCa KDa", 0, 0, false, 1},
      {"two kings, one in an around", "KCa KDa", 2, FamilyAround, false, -2},
      {"three aces, one in a roundhouse", "ACa ADa ASa", 1, FamilyRoundhouse, false, -7},
      {"two tens make no around", "TCa TDa", 0, 0, false, -11},
      {"a flush in progress", "JHa AHa", 0, 0, false, 1},
      {"a flush card again", "JHa THa KHa", 3, FamilyFlush, false, -5},
      {"a roundhouse in progress", "QCa KDa", 0, 0, true, 1},
      {"a married card in a roundhouse", "QCa KDa", 1, FamilyMarriage, true, -3},
      {"no roundhouse without the option", "QCa KDa", 0, 0, false, -11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f(c.hand);
    f.game.PrefRoundhouse = c.roundhouse;
    if (c.flagSlot > 0) f.game.PlayerMeldUse[f.game.PlayerHand[c.flagSlot] / 10] = c.flag;
    for (int s = 1; s <= f.game.PlayerSlotCount; ++s) f.game.PlayerCardSelected[s] = true;
    f.game.SelectedCount = f.game.PlayerSlotCount;
    // The partial check is meant for a selection that is not yet a full meld, so a row that
    // LayPlayerMeld accepts or refuses outright would test the wrong path.
    ASSERT_EQ(LayPlayerMeld(f.game), 0);
    EXPECT_EQ(ValidatePlayerMeld(f.game, 0), c.expected);
  }
}

TEST(RecordPlayerMeld, MayMeldSequenceLogAndTally) {
  struct Case {
    bool dixAlone;
    int first, second;
    int afterFirst, afterSecond;
  };
  // A dix leaves the right to meld as it was, so -1 stays -1 and 1 stays 1, while a marriage turns
  // -1 into 1. With the dix-alone option any first meld in these rows, dix or marriage, ends
  // melding at 0.
  const Case cases[] = {
      {false, MeldDix, MeldMarriage, -1, 1},
      {false, MeldMarriage, MeldDix, 1, 1},
      {true, MeldDix, 0, 0, 0},
      {true, MeldMarriage, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Fixture f("KCa");
    f.game.PrefDixAlone = c.dixAlone;
    // LayPlayerMeld is not called here, so the candidate list, which starts at index 1, is filled
    // by hand. The type and its points come from the argument, which is why a single King can
    // stand in for a marriage.
    f.game.MeldCandidateCount = 1;
    f.game.MeldCandidate[1] = f.game.PlayerHand[1];
    RecordPlayerMeld(f.game, c.first);
    EXPECT_EQ(f.game.PlayerMayMeld, c.afterFirst);
    if (c.second != 0) {
      RecordPlayerMeld(f.game, c.second);
      EXPECT_EQ(f.game.PlayerMayMeld, c.afterSecond);
    }
    EXPECT_EQ(f.game.PlayerRoundScore, f.game.PlayerMeldTally);
    // The front entry is still the first meld after a second one has been recorded, because new
    // entries go to the back.
    EXPECT_EQ(f.game.RoundLog.front().Description, GetMeldTypeName(c.first));
  }
  Fixture byRound("KCa QCa");
  byRound.game.PrefScoreByRound = true;
  byRound.game.MeldCandidateCount = 2;
  byRound.game.MeldCandidate[1] = byRound.game.PlayerHand[1];
  byRound.game.MeldCandidate[2] = byRound.game.PlayerHand[2];
  RecordPlayerMeld(byRound.game, MeldMarriage);
  EXPECT_EQ(byRound.game.PlayerRoundScore, 20);
  // When scoring by round, the 20 points go to the round score alone and the meld tally stays at
  // 0; without the option both rise together, as the loop above checks.
  EXPECT_EQ(byRound.game.PlayerMeldTally, 0);
  // Recording sets the family flag that LayPlayerMeld later reads to refuse reuse, the same flag
  // the earlier tables set by hand.
  EXPECT_EQ(byRound.game.PlayerMeldUse[byRound.game.PlayerHand[1] / 10], FamilyMarriage);
}

// Reads the plan from step 2, since step 1 is not a meld. With a count of 0 or 1 the list is
// empty, and after a search its length equals what FindBestMeldSet returns.
std::vector<int> PlanTypes(const Game& game) {
  std::vector<int> types;
  for (int i = 2; i <= game.PlanStepCount; ++i) types.push_back(game.PlanSteps[i].Kind);
  return types;
}

TEST(Finders, FindBestMeldSetBySkill) {
  // Pinochle, a royal marriage and a dix (turned-up Ace: the dix is to be exchanged).
  const char* hand = "JDa QSa QHa KHa 9Hb 8Cb";
  struct Case {
    int skill;
    bool dixAlone;
    std::vector<int> types;
  };
  // The plan respects the may-meld sequence: after the pinochle just a dix may follow, so the
  // royal marriage is left out at skill 3. With the dix-alone option the pinochle ends melding and
  // the plan stops at one step.
  const Case cases[] = {
      {0, false, {}},
      {3, false, {MeldPinochle, MeldExchangedDix}},
      {5, true, {MeldPinochle}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    Fixture f("", hand);
    f.game.PrefDixAlone = c.dixAlone;
    f.game.EvalMode = c.skill;
    LoadOpponentHandForEvaluation(f.game);
    EXPECT_EQ(FindBestMeldSet(f.game, Mode1), static_cast<int>(c.types.size()));
    EXPECT_EQ(PlanTypes(f.game), c.types);
  }
  // A double pinochle is two melds of one search step; both dixes are found.
  Fixture dbl("", "JDa QSa JDb QSb 9Ha 9Hb");
  dbl.game.EvalMode = 3;
  LoadOpponentHandForEvaluation(dbl.game);
  // Loading the hand plans nothing; the steps appear once the search has run.
  EXPECT_EQ(PlanTypes(dbl.game), std::vector<int>{});
  FindBestMeldSet(dbl.game, Mode1);
  EXPECT_EQ(PlanTypes(dbl.game), (std::vector<int>{MeldPinochle, MeldPinochle, MeldExchangedDix, MeldDix}));
  // The analysis runs every finder.
  Fixture all("", hand);
  all.game.EvalMode = 3;
  LoadOpponentHandForEvaluation(all.game);
  FindBestMeldSet(all.game, Mode4);
  EXPECT_EQ(PlanTypes(all.game), (std::vector<int>{MeldPinochle, MeldRoyalMarriage, MeldExchangedDix}));
}

TEST(Finders, FindAllMeldsFiltersAndTheMainBlockRule) {
  // The four dashes are empty places that take slots 5 to 8, so the grouped King and Queen of
  // Hearts are in slots 9 and 10, the indexes used below.
  Fixture f("KCa QCa JDa QSa -- -- -- -- |10: KHa QHa");
  f.game.EvalMode = 3;
  LoadPlayerHandForEvaluation(f.game);
  EXPECT_EQ(FindAllMelds(f.game, FilterAny), MeldPinochle);
  // A search leaves marks in the evaluation, so the hand is loaded again before the next one.
  LoadPlayerHandForEvaluation(f.game);
  EXPECT_EQ(FindAllMelds(f.game, 1), MeldMarriage);
  // The royal marriage lies in a group only: it cannot be laid again, and a meld needs a
  // card of the main block anyway.
  f.game.PlayerMeldUse[f.game.PlayerHand[9] / 10] = FamilyMarriage;
  f.game.PlayerMeldUse[f.game.PlayerHand[10] / 10] = FamilyMarriage;
  LoadPlayerHandForEvaluation(f.game);
  EXPECT_EQ(FindAllMelds(f.game, 9), 0);
  Fixture grouped("9Ca -- -- -- -- |10: KCa QCa");
  grouped.game.EvalMode = 3;
  LoadPlayerHandForEvaluation(grouped.game);
  // The nine in the main block makes no meld and the marriage lies wholly in a group, so nothing
  // new can be laid.
  EXPECT_EQ(FindAllMelds(grouped.game, FilterAny), 0);
  EXPECT_TRUE(HasAnyMeld(f.game, 3));
  // The marriage flags set above on the heart King and Queen are still in place, so this filter
  // finds nothing while filter 3 does.
  EXPECT_FALSE(HasAnyMeld(f.game, 9));
  EXPECT_EQ(RecheckMelds(grouped.game, FilterAny), 0);
}

TEST(Finders, PartialAroundsAndAvailability) {
  // Three aces; the fourth (Ace of Hearts) lies in the stock after the next card.
  Fixture f("", "ACa ADa ASa 9Ca");
  f.game.Deck[30] = CardCode(RankAce, Hearts, 2);
  struct Case {
    int skill;
    int availability;
  };
  // One unseen copy, 24 stock cards, the player holds no main block: p = 1.
  const Case cases[] = {{0, 0}, {1, 0}, {2, 100}, {3, 100}, {5, 100}};
  for (const Case& c : cases) {
    f.game.EvalMode = c.skill;
    LoadOpponentHandForEvaluation(f.game);
    EXPECT_EQ(MeldCardAvailability(f.game, RankAce, Hearts), c.availability) << c.skill;
  }
  // Just the number of cards matters here: 24 nines give the player a main block as large as the
  // stock, so an unseen card is in the stock with chance 24 / (24 + 24), or one half.
  SetHand(f.game, SidePlayer, "9Da 9Db 9Sa 9Sb 9Ha 9Hb 9Ca 9Cb 9Da 9Db 9Sa 9Sb 9Ha 9Hb 9Ca 9Cb 9Da 9Db 9Sa 9Sb 9Ha 9Hb 9Ca 9Cb");
  f.game.EvalMode = 5;
  LoadOpponentHandForEvaluation(f.game);
  // Two unseen copies (the turned-up Ace counts): 1 - (1 - 24 / 48)^2.
  EXPECT_EQ(MeldCardAvailability(f.game, RankAce, Hearts), 75);
  EXPECT_EQ(MeldCardAvailability(f.game, RankKing, Hearts), 0);
  f.game.EvalMode = 4;
  // On the same table where skill 5 weighs the chance at 75, skill 4 answers 100.
  EXPECT_EQ(MeldCardAvailability(f.game, RankAce, Hearts), 100);
  LoadOpponentHandForEvaluation(f.game);
  EXPECT_TRUE(FindAround(f.game, MeldAces, FilterPartial));
  EXPECT_EQ(f.game.Eval.Mark[1], MarkPartial);
  EXPECT_EQ(f.game.Eval.Value[1], 75);
  // Slot 4 is the nine of clubs, which has no part in the aces and stays free for other melds.
  EXPECT_EQ(f.game.Eval.Mark[4], MarkFree);
  f.game.HandAnalysis = true;
  // The deck built here holds no King of Hearts, yet with the analysis flag set the card counts as
  // fully available.
  EXPECT_EQ(MeldCardAvailability(f.game, RankKing, Hearts), 100);
}

TEST(Finders, ARoundhouseHopeHoldsBackTheSmallerMelds) {
  Fixture f("", "QCa KCa QDa KDa QSa KSa 9Ca");
  // The two cards the roundhouse lacks are put in the stock, within positions 25 to 48, so the
  // hope can come true.
  f.game.Deck[30] = CardCode(RankQueen, Hearts, 1);
  f.game.Deck[31] = CardCode(RankKing, Hearts, 1);
  f.game.PrefRoundhouse = true;
  f.game.EvalMode = 3;
  LoadOpponentHandForEvaluation(f.game);
  // The hope is set by hand to test its effect alone: the hand holds three plain marriages, yet
  // none is offered until the flag is cleared.
  f.game.RoundhouseHoped = true;
  EXPECT_EQ(FindAllMelds(f.game, FilterAny), 0);
  f.game.RoundhouseHoped = false;
  LoadOpponentHandForEvaluation(f.game);
  EXPECT_EQ(FindAllMelds(f.game, FilterAny), MeldMarriage);
  LoadOpponentHandForEvaluation(f.game);
  EXPECT_TRUE(FindRoundhouse(f.game, FilterPartial));  // six of eight, 24 stock cards
}

TEST(OpponentMeld, PlayOpponentMeldOpensAGroupAndExchangesTheDix) {
  Fixture f("", "9Ha KCa QCa JDa 9Sa");
  // The caller names the cards of the meld: the list starts at index 1, and slots 2 and 3 are the
  // King and Queen of Clubs.
  f.game.SelectionCount = 2;
  f.game.SelectionList[1] = f.game.OpponentHand[2];
  f.game.SelectionList[2] = f.game.OpponentHand[3];
  ASSERT_TRUE(PlayOpponentMeld(f.game, MeldMarriage));
  // The whole layout is compared, gaps included: the two cards leave the main block, which is put
  // in a new order, and five empty places separate it from the new group.
  EXPECT_EQ(HandText(f.game, SideOpponent), "9Sa 9Ha JDa -- -- -- -- -- |10: KCa QCa");
  EXPECT_EQ(f.game.OpponentRoundScore, 20);
  EXPECT_EQ(f.game.OpponentMayMeld, 1);
  f.game.SelectionCount = 1;
  f.game.SelectionList[1] = CardCode(RankNine, Hearts, 1);
  ASSERT_TRUE(PlayOpponentMeld(f.game, MeldExchangedDix));
  EXPECT_EQ(CardText(f.game.Deck[48]), "9Ha");
  // The Ace fetched by the exchange does not join the main block but opens a group of its own, two
  // empty places after the marriage.
  EXPECT_EQ(HandText(f.game, SideOpponent), "9Sa JDa -- -- -- -- -- |10: KCa QCa -- -- |4: AHa");
  // 20 for the marriage plus 10 for the exchanged dix.
  EXPECT_EQ(f.game.OpponentRoundScore, 30);
  EXPECT_EQ(f.game.RoundLog.back().Description, "Exchanged Dix");
}

}  // namespace
}  // namespace pinochle
