// Round scoring: the outcome of every kind of round, and whole ScoreRound calls from the end
// of a round to the next deal or the next game.
#include "gin/scoring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "gin/card_text.h"
#include "gin/opponent_turn.h"
#include "gin/round.h"
#include "gin/cards.h"
#include "gin/score_columns.h"
#include "gin/table_ops.h"

namespace gin {
namespace {

// Checks how a finished gin round is turned into points and what follows it. The outcome table
// gives fixed hands to ComputeRoundOutcome and compares the result with its labels. The fixture
// tests set up earlier rounds, final hands and box answers, call ScoreRound, then read the Game
// and the calls kept by RecordingTableOps. The last test plays seeded games and works out each
// outcome before ScoreRound replaces the hands. A recorded entry holds the round's kind in its
// thousands and the points below them, so 2037 is kind 2 with 37 points.
struct OutcomeCase {
  const char* name;
  int knockState;
  const char* playerHand;
  const char* opponentHand;
  // settings and flags
  int ginBonus = 25, undercutBonus = 25, ginOffBonus = 25;
  bool doubleGin = false;
  int singleSuitWinner = 0;
  bool spadeDoubled = false;  // Oklahoma + Double Spade with a spade upcard on the pile
  // expected
  int winner;
  int playerEntry, opponentEntry;
  int kind;
  const char* bonusLabel;
  const char* bonusType;
  const char* suitBonus;
  const char* remark;
};

// Puts one card both at deck place 21, the first place after two hands of ten, and at the bottom
// of the discard pile. With spade false it is a heart of the same rank, so only the suit differs
// between the two set-ups.
void SetUpSpadeUpcard(Game& game, bool spade) {
  game.PrefOklahoma = true;
  game.PrefDoubleSpade = true;
  game.Deck(21) = ParseCard(spade ? "7S" : "7H");
  game.DiscardPile(1) = game.Deck(21);
  game.DiscardCount = 1;
}

// The hands are deadwood. Knocking with 2 + 3 against 5 + 7 earns 12 - 5 = 7 and carries no
// thousands. An undercut of 9 by 6 with a bonus of 10 is 1000 + 3 + 10 = 1013. Double Gin counts
// the gin bonus twice, 2000 + 12 + 50 = 2062, and a single suit adds 45 more, giving 2107.
TEST(RoundOutcome, EveryCase) {
  // Doubling reaches the kind as well as the points: gin 2037 becomes 4074 and gin off 3032
  // becomes 6064, while a knock of 7 is just 14. The bonus label keeps the undoubled figure. When
  // the points are 0, the thousands are what still mark the winner, as in 1000 or 2000. With
  // nobody down both entries are 0, yet Winner is expected to be 100.
  const OutcomeCase cases[] = {
      // The player goes down.
      {.name = "knock 5 against 12", .knockState = 100, .playerHand = "2C 3D", .opponentHand = "5D 7H",
       .winner = 100, .playerEntry = 7, .opponentEntry = 0, .kind = 0, .bonusLabel = "", .bonusType = "",
       .suitBonus = "", .remark = ""},
      {.name = "undercut at equal deadwood", .knockState = 100, .playerHand = "8C", .opponentHand = "8D",
       .winner = 5, .playerEntry = 0, .opponentEntry = 1025, .kind = 1, .bonusLabel = "+ 25",
       .bonusType = "Undercut", .suitBonus = "", .remark = "I undercut you"},
      {.name = "undercut by 3", .knockState = 100, .playerHand = "9C", .opponentHand = "6D",
       .undercutBonus = 10, .winner = 5, .playerEntry = 0, .opponentEntry = 1013, .kind = 1,
       .bonusLabel = "+ 10", .bonusType = "Undercut", .suitBonus = "", .remark = "I undercut you"},
      {.name = "undercut with no bonus still goes to the undercutter", .knockState = 100, .playerHand = "8C",
       .opponentHand = "8D", .undercutBonus = 0, .winner = 5, .playerEntry = 0, .opponentEntry = 1000,
       .kind = 1, .bonusLabel = "+ 0", .bonusType = "Undercut", .suitBonus = "", .remark = "I undercut you"},
      {.name = "the opponent goes off against a knock", .knockState = 100, .playerHand = "4C", .opponentHand = "",
       .ginOffBonus = 30, .winner = 5, .playerEntry = 0, .opponentEntry = 3034, .kind = 3,
       .bonusLabel = "+ 30", .bonusType = "Gin Off", .suitBonus = "", .remark = "I undercut you"},
      {.name = "gin", .knockState = 100, .playerHand = "", .opponentHand = "5D 7H", .winner = 100,
       .playerEntry = 2037, .opponentEntry = 0, .kind = 2, .bonusLabel = "+ 25", .bonusType = "Gin",
       .suitBonus = "", .remark = ""},
      {.name = "Double Gin", .knockState = 100, .playerHand = "", .opponentHand = "5D 7H", .doubleGin = true,
       .winner = 100, .playerEntry = 2062, .opponentEntry = 0, .kind = 2, .bonusLabel = "+ 50",
       .bonusType = "Double Gin", .suitBonus = "", .remark = ""},
      {.name = "single-suit gin", .knockState = 100, .playerHand = "", .opponentHand = "5D 7H",
       .singleSuitWinner = 100, .winner = 100, .playerEntry = 2082, .opponentEntry = 0, .kind = 2,
       .bonusLabel = "+ 25", .bonusType = "Gin", .suitBonus = "+ 45", .remark = ""},
      {.name = "single-suit Double Gin", .knockState = 100, .playerHand = "", .opponentHand = "5D 7H",
       .doubleGin = true, .singleSuitWinner = 100, .winner = 100, .playerEntry = 2107, .opponentEntry = 0,
       .kind = 2, .bonusLabel = "+ 50", .bonusType = "Double Gin", .suitBonus = "+ 45", .remark = ""},
      {.name = "the other side's single suit earns nothing", .knockState = 100, .playerHand = "",
       .opponentHand = "5D 7H", .singleSuitWinner = 5, .winner = 100, .playerEntry = 2037, .opponentEntry = 0,
       .kind = 2, .bonusLabel = "+ 25", .bonusType = "Gin", .suitBonus = "", .remark = ""},
      {.name = "gin worth nothing against an empty hand still goes to the ginner", .knockState = 100,
       .playerHand = "", .opponentHand = "", .ginBonus = 0, .winner = 100, .playerEntry = 2000,
       .opponentEntry = 0, .kind = 2, .bonusLabel = "+ 0", .bonusType = "Gin", .suitBonus = "", .remark = ""},
      {.name = "spade-doubled gin", .knockState = 100, .playerHand = "", .opponentHand = "5D 7H",
       .spadeDoubled = true, .winner = 100, .playerEntry = 4074, .opponentEntry = 0, .kind = 4,
       .bonusLabel = "+ 25", .bonusType = "Gin", .suitBonus = "", .remark = ""},
      {.name = "spade-doubled knock", .knockState = 100, .playerHand = "2C 3D", .opponentHand = "5D 7H",
       .spadeDoubled = true, .winner = 100, .playerEntry = 14, .opponentEntry = 0, .kind = 0,
       .bonusLabel = "", .bonusType = "", .suitBonus = "", .remark = ""},
      // The opponent goes down: the mirror image.
      {.name = "opponent knocks 3 against 10", .knockState = 5, .playerHand = "KD", .opponentHand = "AC 2C",
       .winner = 5, .playerEntry = 0, .opponentEntry = 7, .kind = 0, .bonusLabel = "", .bonusType = "",
       .suitBonus = "", .remark = ""},
      {.name = "the player undercuts", .knockState = 5, .playerHand = "5C", .opponentHand = "9C", .winner = 100,
       .playerEntry = 1029, .opponentEntry = 0, .kind = 1, .bonusLabel = "+ 25", .bonusType = "Undercut",
       .suitBonus = "", .remark = "You undercut me"},
      {.name = "the player lays everything off: gin off", .knockState = 5, .playerHand = "",
       .opponentHand = "3C 4D", .winner = 100, .playerEntry = 3032, .opponentEntry = 0, .kind = 3,
       .bonusLabel = "+ 25", .bonusType = "Gin Off", .suitBonus = "", .remark = "You undercut me"},
      {.name = "spade-doubled gin off", .knockState = 5, .playerHand = "", .opponentHand = "3C 4D",
       .spadeDoubled = true, .winner = 100, .playerEntry = 6064, .opponentEntry = 0, .kind = 6,
       .bonusLabel = "+ 25", .bonusType = "Gin Off", .suitBonus = "", .remark = "You undercut me"},
      {.name = "the player undercuts with no bonus", .knockState = 5, .playerHand = "6C", .opponentHand = "6D",
       .undercutBonus = 0, .winner = 100, .playerEntry = 1000, .opponentEntry = 0, .kind = 1,
       .bonusLabel = "+ 0", .bonusType = "Undercut", .suitBonus = "", .remark = "You undercut me"},
      {.name = "opponent gin", .knockState = 5, .playerHand = "KS QS", .opponentHand = "", .winner = 5,
       .playerEntry = 0, .opponentEntry = 2045, .kind = 2, .bonusLabel = "+ 25", .bonusType = "Gin",
       .suitBonus = "", .remark = ""},
      {.name = "opponent single-suit gin", .knockState = 5, .playerHand = "KS QS", .opponentHand = "",
       .singleSuitWinner = 5, .winner = 5, .playerEntry = 0, .opponentEntry = 2090, .kind = 2,
       .bonusLabel = "+ 25", .bonusType = "Gin", .suitBonus = "+ 45", .remark = ""},
      {.name = "opponent gin worth nothing is still the opponent's", .knockState = 5, .playerHand = "",
       .opponentHand = "", .ginBonus = 0, .winner = 5, .playerEntry = 0, .opponentEntry = 2000, .kind = 2,
       .bonusLabel = "+ 0", .bonusType = "Gin", .suitBonus = "", .remark = ""},
      // Nobody went down.
      {.name = "nobody down", .knockState = 0, .playerHand = "KS", .opponentHand = "QS", .winner = 100,
       .playerEntry = 0, .opponentEntry = 0, .kind = 0, .bonusLabel = "", .bonusType = "", .suitBonus = "",
       .remark = ""},
  };
  for (const OutcomeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Game game;
    game.RoundNumber = 4;
    SetHand(game, SidePlayer, c.playerHand);
    SetHand(game, SideOpponent, c.opponentHand);
    game.KnockState = c.knockState;
    game.PrefGinBonusPoints = c.ginBonus;
    game.PrefUndercutBonusPoints = c.undercutBonus;
    game.PrefGinOffBonusPoints = c.ginOffBonus;
    game.DoubleGinFlag = c.doubleGin;
    game.SingleSuitWinner = c.singleSuitWinner;
    if (c.spadeDoubled) SetUpSpadeUpcard(game, true);

    const RoundOutcome o = ComputeRoundOutcome(game);
    EXPECT_EQ(o.Winner, c.winner);
    EXPECT_EQ(o.PlayerEntry, c.playerEntry);
    EXPECT_EQ(o.OpponentEntry, c.opponentEntry);
    EXPECT_EQ(o.BonusKind, c.kind);
    EXPECT_EQ(o.Remark, c.remark);
    EXPECT_EQ(o.Doubled, c.spadeDoubled);
    EXPECT_EQ(o.Labels.Caption, "End Of Round  4");
    EXPECT_EQ(o.Labels.Bonus, c.bonusLabel);
    EXPECT_EQ(o.Labels.BonusType, c.bonusType);
    EXPECT_EQ(o.Labels.SuitBonus, c.suitBonus);
    // The first character of an empty string is its terminating zero, so the Single Suit label is
    // expected exactly in the cases that show a suit bonus.
    EXPECT_EQ(o.Labels.SingleSuit, *c.suitBonus ? "Single Suit" : "");
    EXPECT_EQ(o.Labels.Doubled, c.spadeDoubled ? "Doubled" : "");
    // 100 stands for the player and 5 for the opponent, the same codes as in KnockState. The
    // winner is not always the side that went down: an undercut or a gin off gives the round to
    // the other side.
    EXPECT_EQ(o.Labels.Winner, c.winner == 100 ? "Player" : "Opponent");
    EXPECT_EQ(o.Labels.WonLost, c.winner == 100 ? "You Won This Round" : "You Lost This Round");
  }
}

TEST(RoundOutcome, SpadeDoublingNeedsEveryCondition) {
  struct Case {
    bool oklahoma, doubleSpade, spade, pile;
    bool doubled;
  };
  // The first row meets all four conditions and each later row takes away just one, so a condition
  // dropped from IsSpadeDoubleRound makes exactly its own row fail.
  const Case cases[] = {{true, true, true, true, true},   {false, true, true, true, false},
                        {true, false, true, true, false}, {true, true, false, true, false},
                        {true, true, true, false, false}};
  for (const Case& c : cases) {
    Game game;
    SetUpSpadeUpcard(game, c.spade);
    game.PrefOklahoma = c.oklahoma;
    game.PrefDoubleSpade = c.doubleSpade;
    // Only the count is cleared. The spade still stands at deck place 21 and in pile place 1, so
    // the row shows that a leftover card does not double the round.
    if (!c.pile) game.DiscardCount = 0;
    EXPECT_EQ(IsSpadeDoubleRound(game), c.doubled);
  }
}

TEST(RoundOutcome, DeadwoodSkipsGapsAndMeldedCards) {
  Game game;
  // The dashes are empty slots between cards, as a hand has after cards have left it. A sum that
  // stopped at the first gap would give 10 instead of 18.
  SetHand(game, SidePlayer, "KS -- AC -- 7D");
  SetHand(game, SideOpponent, "");
  AddTableMeld(game, "9H TH JH");
  // King 10, ace 1 and seven 7 make 18. The heart run on the table would add 9 + 10 + 10 if melded
  // cards were counted.
  EXPECT_EQ(SumPlayerDeadwood(game), 18);
  EXPECT_EQ(SumOpponentDeadwood(game), 0);
}

TEST(SingleSuitHand, OnlyRunsOfOneSuitWithTheOption) {
  struct Case {
    const char* name;
    bool option;
    std::vector<const char*> melds;
    int expected;
  };
  // The expected 5 is the opponent, the side passed to the check. One meld in another suit or one
  // set spoils the hand even when the other meld is all hearts, and the last row has suitable
  // melds but lacks the option.
  const Case cases[] = {
      {"two heart runs", true, {"3H 4H 5H 6H", "9H TH JH QH KH"}, 5},
      {"one long run", true, {"AS 2S 3S 4S 5S 6S 7S 8S 9S TS"}, 5},
      {"runs of two suits", true, {"3H 4H 5H", "9S TS JS"}, 0},
      {"a set among the melds", true, {"3H 4H 5H 6H", "9H 9S 9C"}, 0},
      {"the option off", false, {"3H 4H 5H 6H", "9H TH JH"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game game;
    game.PrefTolbeckGin = c.option;
    game.SingleSuitWinner = 100;  // a stale value is replaced
    for (const char* m : c.melds) AddTableMeld(game, m);
    // The result is written on failure too: the rows expecting 0 start from 100, so a winner left
    // from an earlier round cannot earn the suit bonus again.
    CheckSingleSuitHand(game, SideOpponent);
    EXPECT_EQ(game.SingleSuitWinner, c.expected);
  }
}

TEST(GameResult, TextsOfWinLossAndTie) {
  Game game;
  game.GameNumber = 3;
  // Each number brings a leading space of its own, which is why two spaces follow the dash. The
  // player's total comes first whoever won, and equal totals get the tie wording.
  EXPECT_EQ(GameResultText(454, 80), "You Won This Game ( 454 -  80)\n\n            Play Another?");
  EXPECT_EQ(GameResultText(80, 454), "You Lost This Game ( 80 -  454)\n\n            Play Another?");
  EXPECT_EQ(GameResultText(150, 150), "You Tied This Game ( 150 -  150)\n\n            Play Another?");
  // The margin is spoken without a sign: 454 - 80 and 80 - 454 both give 374, and only the wording
  // tells who won. A tie names no margin.
  EXPECT_EQ(GameResultSpeech(game, 454, 80), "and you win game  3 by  374 points.");
  EXPECT_EQ(GameResultSpeech(game, 80, 454), "and I win game  3 by  374 points.");
  EXPECT_EQ(GameResultSpeech(game, 150, 150), "and we tie game  3.");
}

// ---- whole ScoreRound calls ----

class ScoreRoundTest : public ::testing::Test {
 protected:
  // The members are already built when this body runs, so the game may hold pointers to them. The
  // game owns neither ops nor clock; both have to outlive every call made on it. The fixed seed
  // makes the deals repeatable.
  ScoreRoundTest() {
    game.ops = &ops;
    game.clock = &clock;
    game.rng.Seed(20261221);
    game.PrefNewGameDealCut = false;
    game.PrefNoStartReminder = true;
    game.TurnPhase = PhaseRoundOver;
  }
  // Rounds already played in this game (entries as recorded).
  void Played(std::initializer_list<std::pair<int, int>> rounds) {
    // Only the round table and the round number move on. RoundsWon, RoundsLost and the point
    // totals are left alone, so a test that needs them has to set them itself. After one earlier
    // round the round being scored is number 2.
    for (auto [p, o] : rounds) {
      AppendRoundTableRow(game, 2, 11677, p, o);
      ++game.RoundNumber;
    }
  }
  // The round that has just ended.
  void EndedWith(int knockState, const char* playerHand, const char* opponentHand) {
    // The hands given are what is left as deadwood after melding, so an empty string for the side
    // that goes down means gin. No melds are laid on the table here.
    game.KnockState = knockState;
    SetHand(game, SidePlayer, playerHand);
    SetHand(game, SideOpponent, opponentHand);
  }
  // Boxes asked with a caption that starts with prefix.
  size_t Boxes(const std::string& captionPrefix) const {
    // The recorded call starts with the caption, so a prefix is enough to count boxes whose
    // caption goes on with a game number, such as "END OF GAME  1".
    return ops.CallsStartingWith("ShowMessageDialog(" + captionPrefix).size();
  }
  // Compares the whole recorded text, arguments included. A call with one different argument does
  // not count, so a negative check on a call that takes arguments should use CallsStartingWith.
  bool Called(const std::string& call) const {
    for (const auto& c : ops.calls)
      if (c == call) return true;
    return false;
  }

  // Day 11677 fits a count in which 1 January 1994 is day 0; the same count gives 1460 for 31
  // December 1997.
  platform::FixedClock clock{43200.0, {2025, 12, 21}};  // day number 11677
  RecordingTableOps ops;
  Game game;
};

TEST_F(ScoreRoundTest, RoundInTheMiddleOfAGameDealsTheNext) {
  game.RoundNumber = 1;
  game.RoundSkill = 3;
  game.PrefShowRemaining = true;
  EndedWith(SidePlayer, "8C", "8D");  // undercut
  ScoreRound(game);

  ASSERT_EQ(game.RoundCount, 1);
  // The row takes its first field from RoundSkill and the day from the clock. ScoreRound is then
  // expected to put RoundSkill back to 0, so the next round does not inherit it.
  EXPECT_EQ(game.RoundTable(1), (RoundRecord{3, 11677, 0, 1025}));
  // The running total takes the points without the kind: 1025 adds 25. Adding the raw entry would
  // put the opponent a thousand points ahead.
  EXPECT_EQ(game.RoundPointsOpponent, 25);
  EXPECT_EQ(game.RoundsLost, 1);
  EXPECT_EQ(game.RoundsWon, 0);
  EXPECT_EQ(game.LastRoundWinner, SideOpponent);
  EXPECT_EQ(game.RoundSkill, 0);
  EXPECT_TRUE(Called("DrawOpponentHandFaceUp"));
  EXPECT_TRUE(Called("Say(I undercut you)"));
  EXPECT_TRUE(Called("PlaySoundFile(\\Sounds\\klaxon.wav,0,0)"));
  ASSERT_EQ(ops.roundScores.size(), 1u);
  EXPECT_EQ(ops.roundScores[0].Caption, "End Of Round  1");
  EXPECT_EQ(ops.roundScores[0].Winner, "Opponent");
  EXPECT_EQ(ops.roundScores[0].Score, 0);  // the base points; the bonus shows beside them
  EXPECT_EQ(ops.roundScores[0].Bonus, "+ 25");
  EXPECT_EQ(ops.roundScores[0].BonusType, "Undercut");
  EXPECT_EQ(Boxes("END OF GAME"), 0u);  // the game goes on without a question
  // The next round is dealt: the loser of this round is not the one who won it.
  EXPECT_EQ(game.RoundNumber, 2);
  // The knock has to be cleared along with the deal, or the new round would start as one that is
  // already over.
  EXPECT_EQ(game.KnockState, 0);
  EXPECT_EQ(game.PlayerCardCount, 10);
  EXPECT_EQ(game.OpponentCardCount, 10);
  EXPECT_EQ(CheckInvariants(game), "") << DescribeGame(game);
}

TEST_F(ScoreRoundTest, ZeroPointGinCountsForTheGinner) {
  // A gin against a hand with nothing left, with no gin bonus: worth 0 points, but the round,
  // its start and its box are the ginner's.
  game.PrefGinBonusPoints = 0;
  EndedWith(SidePlayer, "", "");
  ScoreRound(game);
  // Without the 2000 both entries would be 0 and the table could not tell who won. The counters
  // and the score columns both depend on this marker.
  EXPECT_EQ(game.RoundTable(1).PlayerEntry, 2000);
  EXPECT_EQ(game.RoundTable(1).OpponentEntry, 0);
  EXPECT_EQ(game.RoundsWon, 1);
  EXPECT_EQ(game.LastRoundWinner, SidePlayer);
  // The columns are rebuilt from the round table here, so the box count that follows rests on the
  // recorded entries and not on what ScoreRound left behind.
  ComputeScoreColumns(game);
  EXPECT_EQ(game.ScoreColumns(1).Player.EntryCount, 1);
  EXPECT_EQ(game.ScoreColumns(1).Opponent.EntryCount, 0);
}

TEST_F(ScoreRoundTest, WinningTheGameAndCancellingTheExit) {
  // Standard, 100 a game: 95 then a knock for 7 closes the column with a shutout.
  Played({{95, 0}});
  // With both saved counts at 0, the game just finished counts as unsaved and the exit path asks
  // about saving. The next test sets them to 1 and gets the plain exit question instead.
  game.SavedGameCount = 0;
  game.SavedRoundCount = 0;
  EndedWith(SidePlayer, "2C 3D", "5D 7H");
  ops.boxAnswers = {2, 3};  // "No" to another game, then "Cancel" at the save question
  ScoreRound(game);

  EXPECT_EQ(game.GamesWon, 1);
  EXPECT_EQ(game.GamesLost, 0);
  EXPECT_EQ(game.LastGameWinner, SidePlayer);
  ASSERT_GE(ops.boxTexts.size(), 1u);
  // 102 points, 2 boxes (50), the game (100), a shutout (102 + 100).
  EXPECT_EQ(ops.boxTexts[0], "You Won This Game ( 454 -  0)\n\n            Play Another?");
  EXPECT_TRUE(Called("ShowMessageDialog(END OF GAME  1: You Won This Game ( 454 -  0)\n\n            Play Another? "
                     "[Yes|No|Scores|] icon 2 default 1)"));
  // The game line is code, day, player total and opponent total. The tens of the code hold the
  // scoring method, 0 for Standard, so the code here is just 2.
  EXPECT_TRUE(Called("AppendGameToTempFile(2,11677,454,0)"));
  EXPECT_TRUE(Called("PlaySoundFile(\\Sounds\\halleluj.wav,0,0)"));
  EXPECT_FALSE(Called("EndProgram"));
  // Cancelled: a new game is dealt.
  EXPECT_EQ(game.GameNumber, 2);
  EXPECT_EQ(game.RoundNumber, 1);
  EXPECT_EQ(game.RoundCount, 0);
  EXPECT_EQ(game.RoundsWon, 0);
  // The finished game's 102 points must not run on into the new one. The table, the counters and
  // the totals are all expected to start again from nothing.
  EXPECT_EQ(game.GamePointsPlayer, 0);
  EXPECT_EQ(CheckInvariants(game), "") << DescribeGame(game);
}

TEST_F(ScoreRoundTest, NoAnotherGameEndsTheProgram) {
  Played({{95, 0}});
  EndedWith(SidePlayer, "2C 3D", "5D 7H");
  game.SavedGameCount = 1;  // nothing unsaved once the game is counted: "Are You Sure?"
  game.SavedRoundCount = 1;
  // The answers are used in order, one for each box: 2 is No to another game and 1 is Yes to
  // leaving.
  ops.boxAnswers = {2, 1};
  ScoreRound(game);
  EXPECT_TRUE(Called("EndProgram"));
  // The recorder only notes EndProgram and returns, so ScoreRound itself has to stop there. A deal
  // after it would show up as later calls and as game number 2.
  EXPECT_EQ(ops.calls.back(), "EndProgram");  // nothing runs after the end
  EXPECT_EQ(game.GameNumber, 1);
}

TEST_F(ScoreRoundTest, NoAnswerFromTheBoxIsNoChoice) {
  // The box could not open (another one was up): the program must not end; play goes on.
  Played({{95, 0}});
  EndedWith(SidePlayer, "2C 3D", "5D 7H");
  // 0 is not the number of a button; the choices are counted from 1. Treating it like No would
  // lead to the exit questions, so it has to lead to a new game instead.
  ops.boxAnswers = {0};
  ScoreRound(game);
  EXPECT_EQ(Boxes("END OF GAME"), 1u);
  EXPECT_EQ(Boxes("Exit"), 0u);  // no save or exit question followed
  EXPECT_FALSE(Called("EndProgram"));
  EXPECT_EQ(game.GameNumber, 2);
  EXPECT_EQ(game.RoundNumber, 1);
}

TEST_F(ScoreRoundTest, ScoresShowsTheScoreboardAndAsksAgain) {
  Played({{95, 0}});
  EndedWith(SidePlayer, "2C 3D", "5D 7H");
  // Button 3 is Scores and button 1 is Yes. The scoreboard does not settle the question, so the
  // same box has to come back, which is why two boxes are counted.
  ops.boxAnswers = {3, 1};
  ScoreRound(game);
  EXPECT_TRUE(Called("ShowScoreboard(2)"));
  EXPECT_EQ(Boxes("END OF GAME"), 2u);
  EXPECT_EQ(game.GameNumber, 2);
}

TEST_F(ScoreRoundTest, TiedGameCountsNeitherWayAndSaysSo) {
  // No game bonus, 50 a box: the player's gin of 100 (150 with its box) against two wins of
  // 25 (50 + two boxes).
  game.PrefGameBonusPoints = 0;
  game.PrefLineBonusPoints = 50;
  game.PrefGinBonusPoints = 0;
  // Last winner and game counts start from values that differ from a new game's, so a tie that
  // wrongly reset or credited them would be seen.
  game.LastGameWinner = SideOpponent;
  game.GamesWon = 4;
  game.GamesLost = 2;
  Played({{0, 25}, {0, 25}});
  EndedWith(SidePlayer, "", "KS QS JS TS KH QH JH TH KD QD");
  ops.boxAnswers = {1};
  ScoreRound(game);
  ASSERT_GE(ops.boxTexts.size(), 1u);
  EXPECT_EQ(ops.boxTexts[0], "You Tied This Game ( 150 -  150)\n\n            Play Another?");
  EXPECT_EQ(game.GamesWon, 4);
  EXPECT_EQ(game.GamesLost, 2);
  EXPECT_EQ(game.LastGameWinner, SideOpponent);
  // Both end-of-game sounds are searched for by the start of the call, so their absence holds
  // whatever the remaining arguments are.
  EXPECT_TRUE(ops.CallsStartingWith("PlaySoundFile(\\Sounds\\halleluj").empty());
  EXPECT_TRUE(ops.CallsStartingWith("PlaySoundFile(\\Sounds\\trumpet").empty());
  EXPECT_EQ(game.GameNumber, 2);
}

TEST_F(ScoreRoundTest, TheAutoPlayerOnlyHearsTheResults) {
  game.AutoPlayRunning = true;
  Played({{0, 95}});
  // The opponent earns 9 - 1 = 8 and reaches 95 + 8 = 103. Two boxes add 50, the game 100 and the
  // shutout 103 + 100, which gives the 456 in the speech below.
  EndedWith(SideOpponent, "9C", "AC");  // the opponent knocks for 8 and wins the game
  ScoreRound(game);
  // No answers are queued, because with AutoPlayRunning on neither the score window nor the
  // question may open. The results are spoken, and the next game starts by itself.
  EXPECT_TRUE(ops.roundScores.empty());
  EXPECT_EQ(Boxes("END OF GAME"), 0u);
  EXPECT_TRUE(Called("Say(I win round  2)"));
  EXPECT_TRUE(Called("Say(and I win game  1 by  456 points.)"));
  EXPECT_TRUE(Called("Pause(1000)"));
  EXPECT_EQ(game.GamesLost, 1);
  EXPECT_EQ(game.LastGameWinner, SideOpponent);
  EXPECT_EQ(game.GameNumber, 2);
}

TEST_F(ScoreRoundTest, GameOverFollowsTheMethod) {
  // A win of 120 closes column 1 at once. Standard ends the game there; Hollywood and Series
  // go on to columns 2 and 3.
  struct Case {
    int rule;
    bool over;
  };
  for (Case c : {Case{RuleStandard, true}, Case{RuleHollywood, false}, Case{RuleSeries, false}}) {
    SCOPED_TRACE(c.rule);
    RecordingTableOps caseOps;
    // Each rule gets its own game and recorder, since a finished round changes the record and the
    // deal. Only the clock is shared with the fixture.
    Game g;
    g.ops = &caseOps;
    g.clock = &clock;
    g.PrefNewGameDealCut = false;
    g.PrefNoStartReminder = true;
    g.ScoringRule = c.rule;
    g.KnockState = SidePlayer;
    SetHand(g, SidePlayer, "");
    // These ten cards are worth 10 each, so the gin brings at least 100 points and closes the
    // first column whatever the gin bonus adds.
    SetHand(g, SideOpponent, "KS QS JS TS KH QH JH TH KD QD");
    ScoreRound(g);
    EXPECT_EQ(g.ThreeColumnSheet, c.rule != RuleStandard);
    EXPECT_EQ(caseOps.CallsStartingWith("ShowMessageDialog(END OF GAME").size(), c.over ? 1u : 0u);
    // When the game is over the number goes up and the rounds start again at 1; otherwise the same
    // game goes on with round 2.
    EXPECT_EQ(g.GameNumber, c.over ? 2 : 1);
    EXPECT_EQ(g.RoundNumber, c.over ? 1 : 2);
  }
}

// Whole games: the computer opponent plays its real turns (and goes down when it will); the
// player draws from the stock and throws a random card, and now and then ends the round with a
// seeded random result (a knock, an undercut or a gin, the opponent's deadwood cut down as if
// melded). After every step the cards are all there and the counters agree with the round
// table; every ScoreRound shows the round's outcome, records its entries, and ends the game
// exactly when the deciding column closes.
TEST(ScoreRoundGames, SeededGamesKeepTheRecordConsistent) {
  for (int rule : {RuleStandard, RuleHollywood, RuleSeries}) {
    SCOPED_TRACE(testing::Message() << "rule " << rule);
    RecordingTableOps ops;
    platform::FixedClock clock{43200.0, {2025, 12, 21}};
    Game game;
    game.ops = &ops;
    game.clock = &clock;
    game.rng.Seed(7000 + rule);
    game.ScoringRule = rule;
    // The rule is held in ScoringRule and also in these two flags. They are set together so that
    // the game never describes two methods at once.
    game.PrefHollywoodScoring = rule == RuleHollywood;
    game.PrefSeriesScoring = rule == RuleSeries;
    game.PrefNewGameDealCut = false;
    game.PrefNoStartReminder = true;
    game.PrefDoubleGin = true;
    game.PrefExtraBoxes = 1;
    // The test draws its choices from its own generator. The game's generator is then used only by
    // the game, and both runs repeat exactly for a given rule.
    platform::Random pick(99 + rule);
    StartNewGame(game, Mode800);

    // Slots count from 1 and may have gaps, so the list can be shorter than the number of slots.
    // The codes are copied, which lets SetHand overwrite the hand afterwards.
    auto handCards = [](const BArray<int, 1, HandSlots>& hand, int slots) {
      std::vector<int> cards;
      for (int slot = 1; slot <= slots; ++slot)
        if (hand(slot) != EmptySlot) cards.push_back(hand(slot));
      return cards;
    };
    // Keeps the first cards of the list, which is a copy. The limit by size matters: a draw of 5
    // with 2 cards in hand must keep 2, as a larger resize would add cards with code 0.
    auto keepSome = [&](std::vector<int> cards, int lo, int hi) {
      cards.resize(static_cast<size_t>(std::min<int>(pick.Between(lo, hi), static_cast<int>(cards.size()))));
      return CardsText(cards);
    };

    const int gamesWanted = 4;
    int scored = 0, opponentDown = 0;
    // The step limit only keeps a stuck game from hanging the test. Reaching it is reported by the
    // check on the game number after the loop.
    for (int step = 0; game.GameNumber <= gamesWanted && step < 20000; ++step) {
      ASSERT_EQ(CheckInvariants(game), "") << DescribeGame(game);
      // The counters agree with the table: every round has one winner with a non-zero entry.
      int won = 0, lost = 0;
      for (int r = 1; r <= game.RoundCount; ++r) {
        const RoundRecord& row = game.RoundTable(r);
        // Comparing the two truth values for inequality asks for exactly one positive entry. A
        // round worth 0 points still passes through its thousands.
        ASSERT_NE(row.PlayerEntry > 0, row.OpponentEntry > 0) << "round " << r;
        (row.PlayerEntry > 0 ? won : lost) += 1;
      }
      ASSERT_EQ(game.RoundsWon, won);
      ASSERT_EQ(game.RoundsLost, lost);
      {
        // ComputeScoreColumns writes into the game it is given, so a copy is used and the game
        // under test stays as ScoreRound left it.
        Game probe = game;
        ComputeScoreColumns(probe);
        ASSERT_FALSE(GameIsOver(probe)) << "a finished game is still being played";
      }

      if (game.KnockState == SideOpponent) {
        // Eight times in a hundred the draw fails and the last branch ends the round for the
        // player. An opponent who is already down is caught first, because no further turn may be
        // played then.
        ++opponentDown;  // the player ends the round without lay-offs
      } else if (game.KnockState == 0 && game.TurnPhase == PhaseTakeCard && pick.Rnd() < 0.92) {
        // A turn of the player: the top stock card in, a random card out, the opponent's turn.
        ++game.PlayerSlotCount;
        // The slot count was raised first, so the new card lands in a fresh last slot. The stock
        // position moves on in the same step, which keeps the card from being dealt twice, and the
        // recount brings the card total back in line.
        game.PlayerHand(game.PlayerSlotCount) = game.Deck(game.StockNext++);
        RecountPlayerCards(game);
        int slot = 0;
        // Draws again on an empty slot. The loop ends because the card just taken fills the last
        // slot, and that card may be thrown as well.
        do slot = pick.Between(1, game.PlayerSlotCount);
        while (game.PlayerHand(slot) == EmptySlot);
        const int card = game.PlayerHand(slot);
        // The card itself is in the code without its last digit; that digit becomes 2 on the pile.
        // A code of 374, say, is laid as 372. The code is read before RemovePlayerCard changes the
        // hand.
        game.DiscardPile(++game.DiscardCount) = card / 10 * 10 + 2;
        RemovePlayerCard(game, slot);
        // Compares without the last digit, so the same card is recognised whatever that digit was.
        // The test makes the discard itself and therefore has to keep this record up to date
        // before the impasse check.
        if (card / 10 == game.RepeatDiscardCard)
          ++game.RepeatDiscardCount;
        else
          game.RepeatDiscardCard = card / 10;
        SetTurnPhase(game, PhaseOpponent);
        // When the check ends the round there is no opponent turn to play. Otherwise the opponent
        // plays at once and may go down, which the next step finds in KnockState.
        if (!CheckTiedRoundOrImpasse(game, SidePlayer)) PlayOpponentTurn(game);
        continue;
      } else {
        ASSERT_EQ(game.KnockState, 0);
        // The player goes down keeping 0..3 cards; the opponent is left 1..5 of its cards.
        SetHand(game, SidePlayer, keepSome(handCards(game.PlayerHand, game.PlayerSlotCount), 0, 3));
        // At least one card stays with the opponent, so a gin here is worth points and the
        // opponent cannot go off. An undercut still happens when its cards count no more than the
        // player's.
        SetHand(game, SideOpponent, keepSome(handCards(game.OpponentHand, game.OpponentSlotCount), 1, 5));
        game.KnockState = SidePlayer;
        // Read after SetHand, so the count is that of the cut-down hand. Double Gin is possible
        // only with an empty hand, and the coin is tossed only then.
        game.DoubleGinFlag = game.PlayerCardCount == 0 && pick.Between(0, 1) == 1;
      }
      game.TurnPhase = PhaseRoundOver;
      // Has to come before ScoreRound, which replaces the hands and flags by dealing again.
      const RoundOutcome expected = ComputeRoundOutcome(game);
      // The copy receives the coming row and a final sheet, and GameIsOver then tells what
      // ScoreRound should decide. The copy still points to the same recorder, so the window count
      // is taken only after this.
      Game probe = game;
      AppendRoundTableRow(probe, 0, 0, expected.PlayerEntry, expected.OpponentEntry);
      DrawScoresheet(probe, SheetFinal);
      const bool over = GameIsOver(probe);
      const int gameBefore = game.GameNumber;
      const int roundsBefore = game.RoundCount;
      const size_t windowsBefore = ops.roundScores.size();

      ScoreRound(game);
      ++scored;
      // One call may score more than one round, so the checks ask for growth and not for exactly
      // one more. The window of this round is the one at windowsBefore, and its row is
      // roundsBefore + 1.
      ASSERT_GT(ops.roundScores.size(), windowsBefore);
      EXPECT_TRUE(ops.roundScores[windowsBefore] == expected.Labels);
      if (over) {
        // The table was emptied for the new game, so the recorded row can no longer be compared.
        // The entries are checked only while the game number is unchanged.
        ASSERT_GT(game.GameNumber, gameBefore);
      } else if (game.GameNumber == gameBefore) {
        ASSERT_GT(game.RoundCount, roundsBefore);
        EXPECT_EQ(game.RoundTable(roundsBefore + 1).PlayerEntry, expected.PlayerEntry);
        EXPECT_EQ(game.RoundTable(roundsBefore + 1).OpponentEntry, expected.OpponentEntry);
      }
    }
    ASSERT_GT(game.GameNumber, gamesWanted) << "the games did not end";
    EXPECT_GT(opponentDown, 0) << "the opponent never went down";
    // Every finished game was written once, and counted by its totals (a tie counts neither way).
    int wins = 0, losses = 0;
    const auto lines = ops.CallsStartingWith("AppendGameToTempFile(");
    for (const std::string& line : lines) {
      int code = 0, g = 0, h = 0;
      long day = 0;
      // Four converted fields are required, so a changed call format fails here instead of leaving
      // zeros that would pass as a tie.
      ASSERT_EQ(std::sscanf(line.c_str(), "AppendGameToTempFile(%d,%ld,%d,%d)", &code, &day, &g, &h), 4);
      EXPECT_EQ(code / 10, rule);
      EXPECT_EQ(day, 11677);
      // Each comparison adds 1 or 0. Equal totals add to neither count, just as GamesWon and
      // GamesLost are expected to leave out a tie.
      wins += g > h;
      losses += g < h;
    }
    // The current game number is one ahead of the games finished, so four finished games leave
    // four lines and game number 5.
    EXPECT_EQ(static_cast<int>(lines.size()), game.GameNumber - 1);
    EXPECT_EQ(game.GamesWon, wins);
    EXPECT_EQ(game.GamesLost, losses);
  }
}

}  // namespace
}  // namespace gin
