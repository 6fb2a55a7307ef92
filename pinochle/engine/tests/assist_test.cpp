// The hint and what is built beside it: the hint's texts and "Do It" through the player's own
// entries, the hand analysis, the meld lines and the flush order, the laid meld types, the
// card matrix of Recall and the distribution grid, the Explain texts, and one AutoPlayer pass;
// the hint stops once its round has ended, even when the next game starts in round 1 again.
#include <gtest/gtest.h>

#include <algorithm>

#include "pinochle/engine/hint.h"
#include "pinochle/engine/melds.h"
#include "pinochle/engine/player_moves.h"
#include "pinochle/engine/round.h"
#include "pinochle/engine/tests/fixtures.h"

namespace pinochle {
namespace {

using testing::Table;

const std::string Ten(10, ' ');

// Hearts are trump with the Ace turned up; the player holds a club marriage.
struct HintTable : Table {
  HintTable(const char* player = "KCa QCa 9Sa 9Da JSa", const char* opponent = "ACa ADa JCa QDb KDb")
      : Table(player, opponent, "ACb ADb TDa TDb AHa") {
    game.PrefOpponentSkill = 3;
    game.PrefNoAnimation = true;
    SaveOrRestoreSnapshot(game, SidePlayer, SnapshotSave);
  }
  void WonTrick() {
    game.TurnPhase = PhaseTakeCard;
    game.PlayerMayMeld = -1;
    game.LastTrickWinner = SidePlayer;
    game.SideToLead = SideNone;
  }
};

TEST(Hint, AfterAWonTrickItMeldsThroughTheHand) {
  HintTable t;
  t.WonTrick();
  t.ops.boxAnswers = {1};  // "Do It"
  CmdSuggest(t.game);
  EXPECT_EQ(t.ops.boxTitles.back(), "Pinochle Hint");
  EXPECT_EQ(t.ops.boxTexts.back(), "You could meld:\n" + Ten + "Club Marriage (20 points)");
  ASSERT_FALSE(t.game.RoundLog.empty());
  EXPECT_EQ(t.game.RoundLog.back().Description, "Marriage");
  EXPECT_EQ(t.game.PlayerGroupMeldTypes[1], MeldMarriage);
  EXPECT_EQ(t.game.PlayerSlotCount - t.game.HandGroupStarts[1] + 1, 2);
  // The draw is the player's to make after the melds.
  EXPECT_EQ(t.game.TurnPhase, PhaseTakeCard);
}

TEST(Hint, AfterALostTrickDoItTakesTheCard) {
  HintTable t;
  t.game.TurnPhase = PhaseTakeCard;
  t.game.PlayerMayMeld = 0;
  t.game.LastTrickWinner = SideOpponent;
  t.game.SideToLead = SideOpponent;
  const int stock = t.game.StockNext;
  t.ops.boxAnswers = {1};
  CmdSuggest(t.game);
  EXPECT_EQ(t.ops.boxTexts.back(), "Opponent won trick.  Take a card.");
  EXPECT_EQ(t.game.StockNext, stock + 1);
  EXPECT_EQ(t.game.TrickCardCount, 1);  // and the opponent has led
  // "No Thanks" changes nothing.
  HintTable n;
  n.WonTrick();
  n.ops.boxAnswers = {2};
  CmdSuggest(n.game);
  EXPECT_TRUE(n.game.RoundLog.empty());
}

TEST(Hint, TheCardToPlayWithItsIntent) {
  {  // Leading in the stock phase without the right to meld.
    HintTable t;
    t.game.TurnPhase = PhasePlayCard;
    t.game.SideToLead = SidePlayer;
    bool take = false;
    const std::string text = BuildHintText(t.game, 1, take);
    EXPECT_EQ(text.rfind("You could play (", 0), 0u) << text;
    EXPECT_NE(text.find("): \n" + Ten), std::string::npos) << text;
    EXPECT_FALSE(take);
  }
  {  // Following in the play-off: the card on the intent's line.
    HintTable t("9Ca ACa", "KCa QSa");
    t.game.TrickState = PlayOff;
    t.game.StockNext = 49;
    t.game.TurnPhase = PhasePlayCard;
    t.game.SideToLead = SideOpponent;
    t.Trick("KCa1");
    bool take = false;
    EXPECT_EQ(BuildHintText(t.game, 1, take), "You could play (taking trick): " + Ten + "Ace of Clubs");
    // "Do It" plays it through a right click on the card.
    t.ops.boxAnswers = {1};
    CmdSuggest(t.game);
    EXPECT_EQ(t.game.TrickCards[2], ParseCard("ACa") + MarkPlayerPlayed);
  }
}

TEST(Hint, TheAnalysisListsCardsByTheirUse) {
  HintTable t("KCa QCa KSa 9Da");
  t.game.TurnPhase = PhasePlayCard;
  AnalyzePlayerHand(t.game);
  EXPECT_EQ(t.ops.boxTitles.back(), "Player Hand Analysis");
  EXPECT_EQ(t.ops.boxTexts.back(),
            "Cards in Hand: \n        Meldable: King of Clubs, Queen of Clubs\n        Holdable: King of Spades\n"
            "        Playable:  Nine of Diamonds\nMelding Opportunities:\n" +
                Ten + "Club Marriage (20 points)");
  EXPECT_FALSE(t.game.HandAnalysis);
  HintTable none("9Da 9Db");
  none.game.TurnPhase = PhasePlayCard;
  AnalyzePlayerHand(none.game);
  EXPECT_EQ(none.ops.boxTexts.back(),
            "Cards in Hand: \n        Meldable: [none]\n        Holdable: [none]\n        Playable:  Nine of Diamonds, "
            "Nine of Diamonds\nNothing to meld.");
}

TEST(Hint, MeldLinesAndTheOrderOfLaying) {
  Game g;
  g.TrumpSuit = Hearts;
  auto step = [](int kind, const char* cards) {
    PlanStep s;
    s.Kind = s.MeldType = kind;
    for (int c : ParseCards(cards)) s.Cards[++s.Count] = c;
    return s;
  };
  const struct {
    PlanStep step;
    const char* line;
  } lines[] = {{step(MeldRoundhouse, ""), "RoundHouse (220 points)"},
               {step(MeldFlush, ""), "Flush (150 points)"},
               {step(MeldAces, ""), "Hundred Aces (100 points)"},
               {step(MeldJacks, ""), "Forty Jacks (40 points)"},
               {step(MeldPinochle, ""), "Pinochle (40 points)"},
               {step(MeldMarriage, "QSa KSa"), "Spade Marriage (20 points)"},
               {step(MeldMarriage, "QDa KDa"), "Diamond Marriage (20 points)"},
               {step(MeldExchangedDix, "9Ha"), "Dix (10 points)"}};
  for (const auto& l : lines) EXPECT_EQ(MeldLineText(g, l.step), l.line);
  g.PrefRoundhouseBonus = true;
  EXPECT_EQ(MeldLineText(g, step(MeldRoundhouse, "")), "RoundHouse (240 points)");

  // A flush whose first cards are the Queen and King is laid without passing a royal marriage.
  HintTable t("QHa KHa THa JHa AHb 9Ca");
  t.game.PlanSteps[2] = step(MeldFlush, "QHa KHa THa JHa AHb");
  t.game.PlanStepCount = 2;
  int type = 0;
  EXPECT_EQ(CardsText(CollectMeldCards(t.game, 2, type)), "QHa THa KHa JHa AHb");
  EXPECT_EQ(type, MeldFlush);
  // A roundhouse never opens with a marriage; a card of a group cannot open a meld.
  t.game.PlanSteps[2] = step(MeldRoundhouse, "QCa KCa QDa KDa QSa KSa QHa KHa");
  const std::vector<int> rh = CollectMeldCards(t.game, 2, type);
  ASSERT_EQ(rh.size(), 8u);
  EXPECT_NE(GetCardSuit(rh[0]), GetCardSuit(rh[1]));
  // The dealt trump still turned up: a plain dix step is laid as the exchange.
  t.game.PlanSteps[2] = step(MeldDix, "9Ha");
  CollectMeldCards(t.game, 2, type);
  EXPECT_EQ(type, MeldExchangedDix);
}

TEST(Hint, ACardNotFoundIsReportedInThePlainBox) {
  HintTable t;
  t.game.TurnPhase = PhasePlayCard;
  t.game.PlanSteps[1] = PlanStep{};
  t.game.PlanSteps[1].Kind = KindPlayCard;
  t.game.PlanSteps[1].Count = 1;
  t.game.PlanSteps[1].Cards[1] = ParseCard("AHb");
  t.game.PlanStepCount = 1;
  ExecuteHintForPlayer(t.game);
  EXPECT_EQ(t.ops.plainMessages, std::vector<std::string>{"lost Ace of Hearts"});
  EXPECT_EQ(t.game.TrickCardCount, 0);
}

// The AutoPlayer's card takes the opponent's lead and its plan goes on with the marriage, which
// brings the hand to the goal: it knocks, the game ends and the next one starts in round 1
// again. The dix of the old plan must not be laid in the new game.
TEST(Hint, StopsWhenItsRoundEndsEvenInRoundOneOfTheNextGame) {
  // A deal of the next game where the player holds that dix again, so a hint that went on
  // would click it there.
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    HintTable t("KCa QCa 9Ha KDa JSa");
    t.game.rng.Seed(seed);
    t.game.TurnPhase = PhasePlayCard;
    t.game.SideToLead = SideOpponent;
    t.Trick("9Db1");
    t.game.AutoPlayRunning = t.game.AutoPlayQuick = t.game.AutoPlayQuiet = true;
    t.game.AutoPlayerSkill = 3;
    t.game.GamePointsPlayer = 990;
    Game probe = t.game;
    bool take = false;
    BuildHintText(probe, 1, take);
    ASSERT_EQ(probe.PlanStepCount, 3);  // the card, the marriage, the dix
    ASSERT_EQ(probe.PlanSteps[3].Kind, MeldExchangedDix);
    ShowHintOrAnalysis(t.game, 1);
    ASSERT_EQ(t.game.KnockCount, 1);
    ASSERT_EQ(t.game.GameNumber, 2);
    ASSERT_EQ(t.game.RoundNumber, 1);
    if (FindPlayerSlotOfCard(t.game, ParseCard("9Ha")) == 0) continue;
    EXPECT_EQ(t.ops.CallsStartingWith("RecordCompletedGame"), std::vector<std::string>{"RecordCompletedGame(1,1010,0)"});
    for (const RoundLogRecord& r : t.game.RoundLog) EXPECT_NE(r.Side, SidePlayer) << r.Description;
    EXPECT_TRUE(t.ops.actionMessages.empty());
    EXPECT_EQ(t.game.SelectedCount, 0);
    return;
  }
  FAIL() << "no deal of the next game holds the dix";
}

TEST(MeldTypes, ReviewOfBothSides) {
  HintTable t("9Ca -- -- -- -- |11: QHa KHa |6: JCa JDa JSa JHa");
  ShowPlayerMeldTypes(t.game);
  EXPECT_EQ(t.ops.boxTexts.back(), "From left to right:\n         Royal Marriage\n         Forty Jacks");
  EXPECT_EQ(t.game.PendingSpeech, "These are your melds");
  ShowOpponentMeldTypes(t.game);
  EXPECT_EQ(t.ops.boxTexts.back(), "No melds visible");
  EXPECT_EQ(t.ops.boxTitles.back(), "Opponent's Meld Types");
}

TEST(CardMatrix, RecallSourcesAndRows) {
  HintTable t("9Ca KCa -- -- -- -- |10: QSa KSa", "ACa ADa");
  t.Trick("JHa1 JHb2");
  EXPECT_EQ(LoadCardMatrix(t.game, 55, 1), 2);
  EXPECT_EQ(LoadCardMatrix(t.game, 50, 1), 2);
  EXPECT_EQ(LoadCardMatrix(t.game, 20, 1), 2);
  EXPECT_EQ(t.game.CardMatrix(Hearts, GetCardRankIndex(ParseCard("JHb"))), 2);
  // The unseen stock leaves out the turned-up trump.
  EXPECT_EQ(LoadCardMatrix(t.game, 70, 1), 4);
  EXPECT_EQ(t.game.CardMatrix(Hearts, GetCardRankIndex(ParseCard("AHa"))), 0);
  const struct {
    int position;
    const char* label;
  } rows[] = {{1, "7"}, {2, "7"}, {5, "9"}, {8, "J"}, {10, "Q"}, {11, "K"}, {13, "10"}, {16, "A"}, {17, "17"}};
  for (const auto& r : rows) EXPECT_EQ(FormatRecallRow(r.position), r.label);
}

TEST(CardMatrix, TheDistributionGrid) {
  HintTable t("9Ca KCa -- -- -- -- |10: QSa KSa", "ACa ADa");
  t.Trick("JHb1 ASb2");
  // Twelve cells from the Nines to the Aces; a lone known copy shows in the left column.
  auto row = [](const char* suit, std::vector<std::pair<int, const char*>> cells) {
    std::string r = std::string(suit) + " ";
    for (int p = 5; p <= 16; ++p) {
      const char* cell = " - ";
      for (const auto& [position, text] : cells)
        if (position == p) cell = text;
      r += cell;
    }
    return r;
  };
  const std::vector<std::string> rows = CardDistributionRows(t.game);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], " 9  9  J  J  Q  Q  K  K 10 10  A  A");
  EXPECT_EQ(rows[1], row("C", {{5, "Up "}, {11, "Up "}}));
  EXPECT_EQ(rows[2], row("D", {}));
  EXPECT_EQ(rows[3], row("S", {{9, "Mp "}, {11, "Mp "}, {15, "Pp "}}));
  EXPECT_EQ(rows[4], row("H", {{7, "Po "}, {15, "Tr "}}));
  // With 64 cards the Sevens and Eights come first.
  t.game.DeckCount = 64;
  t.game.Deck[64] = t.game.Deck[48];
  EXPECT_EQ(CardDistributionRows(t.game)[0], " 7  7  8  8  9  9  J  J  Q  Q  K  K 10 10  A  A");
}

TEST(Explain, TextsByPhase) {
  HintTable t;
  t.WonTrick();
  WizardTexts w = ExplainTexts(t.game, true);
  EXPECT_EQ(w.Caption, "You Won The Trick");
  EXPECT_EQ(w.Line2, "Then take a new card from the stock.");
  t.game.MeldLaidThisTurn = true;
  EXPECT_EQ(ExplainTexts(t.game, true).Line2,
            "Then take a new card from the stock, or \"Undo\" if you would prefer to play a different meld.)");
  TogglePlayerCardSelection(t.game, 1);
  EXPECT_EQ(ExplainTexts(t.game, true).Line1,
            "If required, select more of your cards for melding.  Then click on the space to the right of your cards "
            "to execute the meld.");
  ClearCardSelection(t.game);
  t.game.PlayerMayMeld = 0;
  w = ExplainTexts(t.game, true);
  EXPECT_EQ(w, (WizardTexts{"Take A Card", "Click on the stock to take a new card.",
                            "Alternatively, you may \"Undo\" if you would prefer to play a different meld."}));
  t.game.TurnPhase = PhasePlayCard;
  EXPECT_EQ(ExplainTexts(t.game, true),
            (WizardTexts{"Your Turn To Play", "Play a card from your hand by right-clicking on it.", ""}));
}

TEST(AutoPlayer, OnePassPlaysAndTheUncheckedItemEndsTheLoop) {
  HintTable t;
  t.game.TurnPhase = PhasePlayCard;
  t.game.SideToLead = SidePlayer;
  t.game.AutoPlayRunning = t.game.AutoPlayQuick = t.game.AutoPlayQuiet = true;
  ASSERT_TRUE(AutoPlayerPass(t.game));
  EXPECT_GE(t.game.TrickCardCount, 2);  // the player's card and the opponent's reply
  t.ops.autoPlayChecked = false;
  EXPECT_FALSE(AutoPlayerPass(t.game));
  EXPECT_FALSE(t.game.AutoPlayRunning);
  EXPECT_TRUE(t.game.NoRoundRunning);
  EXPECT_EQ(t.game.StatusMessage, "End of AutoPlay.");
}

}  // namespace
}  // namespace pinochle
