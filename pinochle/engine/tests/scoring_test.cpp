// The end of a round and of a game: the rising goal, the winner under both scoring rules with
// the texts, sounds and speech, the "Play Another?" answers and the exit; the Points Details and
// end-of-round texts; the score sheet's rows; the round table; the status texts, the Rules and
// Bonuses words and the announcement of the starter; the opponent's penultimate draw.
#include <gtest/gtest.h>

#include <algorithm>

#include "pinochle/engine/round.h"
#include "pinochle/engine/scoring.h"
#include "pinochle/engine/tests/fixtures.h"

namespace pinochle {
namespace {

using testing::Table;

// The goal starts at 1000 and goes up by 250 as long as the lower of the two totals has reached
// it, so one side alone never moves it: 999 against 2000 stays at 1000. Equality counts as
// reaching: 1250 and 1300 pass 1000 and 1250 and stop at 1500, and 2000 each takes five steps to
// 2250.
TEST(Goal, RisesWhileBothTotalsReachIt) {
  const struct {
    int player, opponent, goal;
  } cases[] = {{0, 0, 1000},       {999, 2000, 1000}, {1000, 1000, 1250}, {1100, 1050, 1250},
               {1300, 1050, 1250}, {1250, 1300, 1500}, {1499, 1600, 1500}, {2000, 2000, 2250}};
  for (const auto& c : cases) EXPECT_EQ(ComputeGoal(c.player, c.opponent), c.goal) << c.player << "/" << c.opponent;
}

// Matches a whole utterance wherever it stands in the recording, so other speech before or after
// it does not disturb a check. Spacing counts, including the double space before a number.
bool Spoke(const RecordingTableOps& ops, const std::string& text) {
  return std::find(ops.spoken.begin(), ops.spoken.end(), text) != ops.spoken.end();
}

// Each case sets the totals before the round and the points of the round, then lets ScoreRound add
// them, move the goal and decide whether the game is over. Both past the goal means nobody has won
// yet: 900 + 200 = 1100 and 950 + 100 = 1050 raise it to 1250, which neither has reached, so the
// game goes on.
TEST(ScoreRound, RoundsAndGames) {
  struct Case {
    const char* what;
    int playerBefore, opponentBefore, playerRound, opponentRound;
    // With this rule the winner of the last round takes the game once a total reaches the goal,
    // whoever has the higher total. In 500 + 300 = 800 against 980 + 30 = 1010 the opponent
    // reaches 1000, yet the player won the round 300 to 30 and so the game. The margin spoken is
    // the plain difference of the totals, here 210, even when the winner has the lower one.
    bool byRound;
    bool over;
    // Compared just for the cases where the game goes on; after a finished game the next one is
    // back at 1000.
    int goal;
    const char* speech;       // the round's words
    const char* gameBox;      // the end-of-game box, "" when the game goes on
    const char* gameSpeech;   // what the box says
  };
  const Case cases[] = {
      {"a won round", 500, 400, 200, 100, false, false, 1000, "You won round  1", "", ""},
      {"a lost round", 500, 400, 100, 200, false, false, 1000, "I won round  1", "", ""},
      {"nobody scored", 0, 0, 0, 0, false, false, 1000, "We tied round  1", "", ""},
      {"both past the goal: it rises", 900, 950, 200, 100, false, false, 1250, "You won round  1", "", ""},
      {"two steps up", 1000, 1000, 250, 300, false, false, 1500, "I won round  1", "", ""},
      {"the player reaches the goal", 1100, 950, 200, 100, false, true, 1250, "You won round  1",
       "You Won This Game\n\n     Play Another?", "You won game  1 by  250 points.. . . . Play another?"},
      {"the opponent reaches it", 700, 950, 100, 100, false, true, 1000, "We tied round  1",
       "You Lost This Game\n\n     Play Another?", "I won game  1 by  250 points.. . . . Play another?"},
      {"by round: the higher total loses the lower last round", 900, 700, 150, 200, true, true, 1000,
       "I won round  1", "You Lost This Game\n\n     Play Another?",
       "I won game  1 by  150 points.. . . . Play another?"},
      {"by round: the winner of the last round", 750, 900, 300, 50, true, true, 1000, "You won round  1",
       "You Won This Game\n\n     Play Another?", "You won game  1 by  100 points.. . . . Play another?"},
      {"by round: the lower total wins the game with the last round", 500, 980, 300, 30, true, true, 1000,
       "You won round  1", "You Won This Game\n\n     Play Another?",
       "You won game  1 by  210 points.. . . . Play another?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table t("9Ca", "9Da", "");
    t.game.PrefScoreByRound = c.byRound;
    t.game.GamePointsPlayer = c.playerBefore;
    t.game.GamePointsOpponent = c.opponentBefore;
    t.game.PlayerRoundScore = c.playerRound;
    t.game.OpponentRoundScore = c.opponentRound;
    t.game.PrefNewGameDealCut = false;
    // With the reminder on, AnnounceStarter shows a box and puts its own words into PendingSpeech.
    // Off, it speaks directly, so the game's words are still pending for the check at the end of
    // the loop.
    t.game.PrefNoStartReminder = true;
    t.ops.boxAnswers = {1};  // "Yes" to another game
    ScoreRound(t.game);
    EXPECT_TRUE(Spoke(t.ops, c.speech));
    ASSERT_EQ(t.ops.endRounds.size(), 1u);
    // The label compares the points of this round, not the totals: a player leading 1050 to 900
    // still reads "You Lost This Round (150-200)".
    const std::string word = c.playerRound > c.opponentRound ? "Won" : c.playerRound < c.opponentRound ? "Lost" : "Tied";
    EXPECT_EQ(t.ops.endRounds[0].Label, "You " + word + " This Round (" + std::to_string(c.playerRound) + "-" +
                                            std::to_string(c.opponentRound) + ")");
    EXPECT_EQ(t.ops.endRounds[0].Caption, "End Of Round 1");
    // A finished game has already been followed by the start of the next one when ScoreRound
    // returns, and that empties the table; otherwise the round just scored is its single row.
    ASSERT_EQ(t.game.RoundTable.size(), c.over ? 0u : 1u);
    if (!c.over) {
      EXPECT_EQ(t.game.RoundTable[0].PlayerPoints, c.playerRound);
      EXPECT_EQ(t.game.Goal, c.goal);
      EXPECT_EQ(t.game.RoundNumber, 2);
      EXPECT_EQ(t.game.GamePointsPlayer, c.playerBefore + c.playerRound);
      EXPECT_TRUE(t.ops.CallsStartingWith("RecordCompletedGame").empty());
      continue;
    }
    ASSERT_FALSE(t.ops.boxTexts.empty());
    // The box is found by its text rather than by position, so boxes shown before it do not
    // matter. Texts and titles are recorded in step, which lets the same index pick its title.
    auto box = std::find(t.ops.boxTexts.begin(), t.ops.boxTexts.end(), std::string(c.gameBox));
    ASSERT_NE(box, t.ops.boxTexts.end());
    EXPECT_EQ(t.ops.boxTitles[static_cast<size_t>(box - t.ops.boxTexts.begin())], "END OF GAME 1");
    // The completed game is recorded with the totals after the round: 1100 + 200 and 950 + 100
    // give RecordCompletedGame(1,1300,1050). The arguments are the game number, the player's total
    // and the opponent's.
    const int p = c.playerBefore + c.playerRound, o = c.opponentBefore + c.opponentRound;
    EXPECT_EQ(t.ops.CallsStartingWith("RecordCompletedGame"),
              std::vector<std::string>{"RecordCompletedGame(1," + std::to_string(p) + "," + std::to_string(o) + ")"});
    // The expected box text also decides the expected winner, counters and sound, so a new case
    // needs no separate column for them.
    const bool won = std::string(c.gameBox).find("Won") != std::string::npos;
    EXPECT_EQ(t.game.LastGameWinner, won ? SidePlayer : SideOpponent);
    EXPECT_EQ(t.game.GamesWon, won ? 1 : 0);
    EXPECT_EQ(t.game.GamesLost, won ? 0 : 1);
    EXPECT_EQ(t.ops.CallsStartingWith(won ? "PlaySoundFile(\\Sounds\\halleluj.wav" : "PlaySoundFile(\\Sounds\\trumpet.wav").size(), 1u);
    // The box speaks the game's words; the next game starts from nothing.
    EXPECT_EQ(t.game.GameNumber, 2);
    EXPECT_EQ(t.game.RoundNumber, 1);
    EXPECT_EQ(t.game.GamePointsPlayer, 0);
    EXPECT_EQ(t.game.Goal, 1000);
    EXPECT_EQ(t.game.PendingSpeech, c.gameSpeech);
  }
}

// Reads the speech at the moment the end-of-game box opens, where the table test above reads it
// after ScoreRound has returned. The totals are 400 + 0 and 900 + 150 = 1050, a margin of 650.
TEST(ScoreRound, TheGameSpeechTakesTheMargin) {
  Table t("9Ca", "9Da", "");
  t.game.GamePointsPlayer = 400;
  t.game.GamePointsOpponent = 900;
  t.game.OpponentRoundScore = 150;
  t.game.PrefNoStartReminder = true;
  std::string spokenByBox;
  struct Box : RecordingTableOps {
    Game* g = nullptr;
    std::string* heard = nullptr;
    int ShowMessageDialog(const std::string& text, int icon, const std::string& b1, const std::string& b2,
                          const std::string& b3, const std::string& b4, int def, const std::string& title) override {
      // rfind from position 0 is a prefix test, so boxes with other titles leave the captured text
      // alone. The copy is taken before the base class handles the call.
      if (title.rfind("END OF GAME", 0) == 0) *heard = g->PendingSpeech;
      return RecordingTableOps::ShowMessageDialog(text, icon, b1, b2, b3, b4, def, title);
    }
  } ops;
  ops.g = &t.game;
  ops.heard = &spokenByBox;
  // From here the game reports to this local recorder and no longer to t.ops, so it must be
  // installed before ScoreRound runs.
  t.game.ops = &ops;
  ScoreRound(t.game);
  EXPECT_EQ(spokenByBox, "I won game  1 by  650 points.. . . . Play another?");
}

// The player reaches 990 + 20 = 1010 against 0, which ends the game and brings up the "Play
// Another?" box. The answers are used in order: 2 declines another game, then 2 leaves without
// saving while 3 cancels the exit, and play continues with game 2.
TEST(ScoreRound, NoToAnotherGameAsksAboutTheScoreboardAndEndsOrStays) {
  for (int answer : {2, 3}) {
    SCOPED_TRACE(answer);
    Table t("9Ca", "9Da", "");
    t.game.GamePointsPlayer = 990;
    t.game.PlayerRoundScore = 20;
    t.game.PrefNoStartReminder = true;
    t.ops.boxAnswers = {2, answer};  // "No" to another game; then "No" or "Cancel" to saving
    ScoreRound(t.game);
    EXPECT_EQ(t.ops.boxTexts.back(), "Save updated scoreboard for Player?");
    if (answer == 2) {
      EXPECT_EQ(t.ops.CallsStartingWith("EndProgram").size(), 1u);
      EXPECT_TRUE(Spoke(t.ops, "Take care Player"));
    } else {
      // Staying: the same starter and the next game, dealt.
      EXPECT_TRUE(t.ops.CallsStartingWith("EndProgram").empty());
      EXPECT_EQ(t.game.GameNumber, 2);
      EXPECT_EQ(t.game.RoundNumber, 1);
      EXPECT_FALSE(t.game.NoRoundRunning);
    }
  }
}

// The result tells whether the program was ended: true comes with EndProgram as the last recorded
// call, false with no such call. Whether a question appears depends on the mode and on the saved
// counters, which the first two blocks set to 0 to stand for a saved scoreboard.
TEST(ExitGame, ModesAndAnswers) {
  {  // The corrupt-file box: no question when the scoreboard is saved, straight to the end.
    Table t("", "", "");
    t.game.SavedGameCount = 0;
    t.game.SavedRoundCount = 0;
    EXPECT_TRUE(ExitGame(t.game, Mode1));
    EXPECT_TRUE(t.ops.boxTexts.empty());
    EXPECT_EQ(t.ops.calls.back(), "EndProgram");
  }
  {  // From the end-of-game "No" with everything saved: "Are You Sure?"; "No" stays.
    Table t("", "", "");
    t.game.SavedGameCount = 0;
    t.game.SavedRoundCount = 0;
    t.ops.boxAnswers = {2};
    EXPECT_FALSE(ExitGame(t.game, Mode4));
    EXPECT_EQ(t.ops.boxTexts, std::vector<std::string>{"Are You Sure?"});
    EXPECT_EQ(t.ops.boxTitles, std::vector<std::string>{"Exit Pinochle"});
    EXPECT_TRUE(t.ops.CallsStartingWith("EndProgram").empty());
  }
  {  // Unsaved: "Yes" saves the scoreboard, then the program ends.
    Table t("", "", "");
    t.game.RoundNumber = 3;
    t.ops.boxAnswers = {1};
    EXPECT_TRUE(ExitGame(t.game, Mode1));
    EXPECT_EQ(t.ops.CallsStartingWith("SavePlayerScoreboard").size(), 1u);
    // EndProgram has to be the last call, since the scoreboard must be written before the program
    // ends.
    EXPECT_EQ(t.ops.calls.back(), "EndProgram");
  }
}

// Tricks are numbered through the log shared by both sides, and melds do not count: the player's
// first trick is Trick 2 because the opponent took Trick 1, although a dix lies between them. The
// second card's suit is named just where it differs from the first, hence "over Ten" but "over Ace
// of Diamonds".
TEST(PointsDetails, TricksMeldsAndBonuses) {
  Table t("9Ca", "9Da", "");
  EXPECT_EQ(PointsDetailsText(t.game), "No points scored yet.");
  RecordTrickOrMeldPoints(t.game, SideOpponent, "Trick", 21, ParseCard("ACa"), ParseCard("TCa"));
  RecordTrickOrMeldPoints(t.game, SidePlayer, "Dix Dealt", 10, 0, 0);
  RecordTrickOrMeldPoints(t.game, SidePlayer, "Trick", 13, ParseCard("9Sa"), ParseCard("ADa"));
  RecordTrickOrMeldPoints(t.game, SidePlayer, "Marriage", 20, 0, 0);
  // The headings show the round scores, which are set by hand here to agree with the log: 10 + 13
  // + 20 = 43 for the player.
  t.game.OpponentRoundScore = 21;
  t.game.PlayerRoundScore = 43;
  EXPECT_EQ(PointsDetailsText(t.game),
            "Opponent (21 points) :\n    21 for Ace of Clubs over Ten (Trick 1)"
            "\n\nPlayer (43 pts) :\n    10 for Dix Dealt\n    13 for Nine of Spades over Ace of Diamonds (Trick 2)"
            "\n    20 for Marriage");
  // With every trick scoring a meld joins the line before it; the dealt dix keeps its own.
  t.game.PrefAllTricks = true;
  EXPECT_EQ(PointsDetailsText(t.game),
            "Opponent (21 points) :\n    21 for Ace of Clubs over Ten (Trick 1)"
            "\n\nPlayer (43 pts) :\n    10 for Dix Dealt\n    13 for Nine of Spades over Ace of Diamonds (Trick 2)"
            " + 20 for Marriage");
  // The first record was the opponent's only one, so its part must now say "No points". The 37
  // characters compared are exactly that part with its blank line, leaving the player's part out.
  t.game.RoundLog.erase(t.game.RoundLog.begin());
  t.game.OpponentRoundScore = 0;
  EXPECT_EQ(PointsDetailsText(t.game).substr(0, 37), "Opponent (0 points) :\n    No points\n\n");
  EXPECT_EQ(EndRoundWindowTexts(t.game, true), (EndRoundTexts{"Trick Review", "Press \"OK\" to continue.", false}));
}

// Each row is a kind followed by the player's and the opponent's value, except the title row,
// which carries the game number.
TEST(Scoresheet, RowsByState) {
  Table t("9Ca", "9Da", "9Db");
  t.game.GameNumber = 3;
  EXPECT_EQ(ScoresheetRows(t.game), (std::vector<ScoresheetRow>{{7, 3, 0}}));
  // Two rounds, a meld tally, the play-off's trick points.
  t.game.RoundTable = {{5, 1, 300, 250}, {5, 1, 200, 350}};
  t.game.RoundCount = 2;
  t.game.GamePointsPlayer = 500;
  t.game.GamePointsOpponent = 600;
  t.game.PlayerMeldTally = 60;
  t.game.PlayerRoundScore = 85;
  t.game.TrickState = PlayOff;
  // The tally of 60 gives a row of its own and then the totals with it, 500 + 60 = 560 and 600 +
  // 0. The last row holds the trick points alone: the round score of 85 less the 60 from melds is
  // 25.
  EXPECT_EQ(ScoresheetRows(t.game), (std::vector<ScoresheetRow>{
                                        {7, 3, 0}, {8, 300, 250}, {8, 200, 350}, {19, 500, 600}, {5, 60, 0}, {5, 560, 600}, {4, 25, 0}}));
  // More rounds than fit: the earliest are summed; a finished game's totals.
  t.game.PlayerMeldTally = 0;
  t.game.TrickState = StockPhase;
  t.game.GameOver = true;
  // Three rows for four rounds: the two latest keep their own, and the first two share one, 100 +
  // 100 = 200 and 0 + 10 = 10. The final totals come from the game points, 500 and 600, and not
  // from adding up these rows.
  t.game.ScoresheetRoundRows = 3;
  t.game.RoundTable = {{5, 1, 100, 0}, {5, 1, 100, 10}, {5, 1, 100, 20}, {5, 1, 100, 30}};
  t.game.RoundCount = 4;
  EXPECT_EQ(ScoresheetRows(t.game),
            (std::vector<ScoresheetRow>{{7, 3, 0}, {18, 200, 10}, {8, 100, 20}, {8, 100, 30}, {20, 500, 600}}));
}

// A round record keeps the skill, the day number and both scores in that order; the clock is fixed
// so that the day can be compared.
TEST(RoundTable, RecordRoundAndReset) {
  Table t("", "", "");
  t.clock.SetToday({2023, 3, 15});
  t.game.RoundSkill = 4;
  RecordRound(t.game, 250, 300);
  RecordRound(t.game, 100, 0);
  EXPECT_EQ(t.game.RoundCount, 2);
  EXPECT_EQ(t.game.RoundTable[0], (RoundRecord{4, static_cast<int>(t.clock.TodayNumber()), 250, 300}));
  EXPECT_EQ(t.game.RoundTable[1].PlayerPoints, 100);
  // Values unlike those of a new game, so that the reset can be seen to work. The saved count goes
  // to -1 rather than 0, a value no real count can have.
  t.game.SavedGameCount = 3;
  t.game.GamePointsPlayer = 800;
  ResetGameRecord(t.game, Mode1);
  EXPECT_TRUE(t.game.RoundTable.empty());
  EXPECT_EQ(t.game.RoundCount, 0);
  EXPECT_EQ(t.game.SavedGameCount, -1);
  EXPECT_EQ(t.game.GamePointsPlayer, 0);
  EXPECT_EQ(t.game.Goal, 1000);
  EXPECT_EQ(t.game.GameNumber, 1);
}

// While AutoPlay runs, an ordinary status gives way to the name of the hand being played, taken
// from EvalSide, but the end-of-AutoPlay text still shows. With status texts switched off the
// message is emptied, except for the prompt to press start.
TEST(Status, TextsUnderTheAutoPlayerAndWhenSuppressed) {
  Table t("", "", "");
  ShowStatus(t.game, StatusMeldOrTake);
  EXPECT_EQ(t.game.StatusMessage, "Meld or take a card.");
  t.game.AutoPlayRunning = true;
  t.game.EvalSide = SideOpponent;
  ShowStatus(t.game, StatusThinking);
  EXPECT_EQ(t.game.StatusMessage, "AutoPlay: Opponent's Hand");
  ShowStatus(t.game, StatusEndOfAutoPlay);
  EXPECT_EQ(t.game.StatusMessage, "End of AutoPlay.");
  t.game.AutoPlayRunning = false;
  t.game.PrefNoStatus = true;
  ShowStatus(t.game, StatusTakeCard);
  EXPECT_EQ(t.game.StatusMessage, "");
  ShowStatus(t.game, StatusPressStart);
  EXPECT_EQ(t.game.StatusMessage, "  <--- Press button to start");
  // The prompt follows the selection.
  t.game.PrefNoStatus = false;
  t.game.SelectedCount = 3;
  SetTurnPhase(t.game, PhasePlayCard);
  EXPECT_EQ(t.game.StatusMessage, "Click on the table to play the meld.");
  // A group start above zero means the player already has a meld on the table, so a single
  // selected card could be added to it and the prompt changes accordingly.
  t.game.HandGroupStarts[1] = 5;
  t.game.SelectedCount = 1;
  SetTurnPhase(t.game, PhasePlayCard);
  EXPECT_EQ(t.game.StatusMessage, "Click on a meld to add card(s).");
}

// The panels have their own fixed order, independent of the order in which options are set:
// Stock64 is assigned first in the chain below as written but is listed last.
TEST(RulesPanel, WordsInOrder) {
  Game g;
  EXPECT_EQ(RulesPanelWords(g), std::vector<std::string>{"(None)"});
  EXPECT_EQ(BonusesPanelWords(g), std::vector<std::string>{"(None)"});
  EXPECT_FALSE(AnyVariationActive(g) || AnyBonusActive(g));
  g.PrefStock64 = g.PrefAllTricks = g.PrefRedPinochle = g.PrefAutoKnock = true;
  g.PrefLastTrick = g.PrefDixDealt = true;
  EXPECT_EQ(RulesPanelWords(g), (std::vector<std::string>{"Score All", "AutoKnock", "Red Pinochle", "Stock64"}));
  EXPECT_EQ(BonusesPanelWords(g), (std::vector<std::string>{"Dix Dealt", "Last Trick"}));
}

// The first round of a game is announced by the game's number, later ones by the round's, while
// the title always carries both. With the cut preference on and the cut done, the box opens with
// the result of the cut.
TEST(AnnounceStarter, SpeechAndBox) {
  Table t("", "", "");
  t.game.GameNumber = 2;
  AnnounceStarter(t.game, SideOpponent);
  EXPECT_EQ(t.game.PendingSpeech, "I start Game  2");
  EXPECT_EQ(t.ops.boxTexts.back(), "Opponent's turn to start first");
  EXPECT_EQ(t.ops.boxTitles.back(), "Game 2 - Round 1");
  t.game.RoundNumber = 3;
  t.game.PrefNewGameDealCut = true;
  t.game.CutDone = true;
  AnnounceStarter(t.game, SideOpponent);
  EXPECT_EQ(t.game.PendingSpeech, "I start Round  3");
  EXPECT_EQ(t.ops.boxTexts.back(), "You won the cut for deal\n\nOpponent's turn to start first");
  t.game.PrefNoStartReminder = true;
  // With the reminder off no box may be added, so the count is taken first; the words go straight
  // to speech instead of waiting in PendingSpeech.
  const size_t boxes = t.ops.boxTexts.size();
  AnnounceStarter(t.game, SidePlayer);
  EXPECT_EQ(t.ops.spoken.back(), "You start Round  3");
  EXPECT_EQ(t.ops.boxTexts.size(), boxes);
}

// The last card listed for the stock sits at Deck[48] as the turned-up trump, so these two cards
// fill positions 47 and 48. The opponent's draw takes the King from 47 and moves StockNext to 48.
TEST(StockDraws, ThePenultimateCardIsShownAndTheTrumpGoesToThePlayer) {
  Table t("9Ca", "9Da", "KSa AHa");
  DealStockAfterTrick(t.game);
  EXPECT_EQ(t.ops.boxTitles.back(), "Penultimate Stock Card");
  EXPECT_EQ(t.ops.boxTexts.back(), "Opponent is taking the King of Spades");
  EXPECT_EQ(t.game.PendingSpeech, "I take the King of Spades");
  EXPECT_EQ(FindOpponentSlotOfCard(t.game, ParseCard("KSa")) > 0, true);
  EXPECT_EQ(t.game.StockNext, 48);  // the turned-up trump is left for the player
}

// Deals from successive seeds until the turned-up card is a Nine, checks that one deal and
// returns. If no seed gives one the test fails, so it cannot pass without having checked anything.
TEST(DixDealt, TheDealerScoresATurnedUpDix) {
  for (std::uint64_t seed = 1; seed < 400; ++seed) {
    Table t("", "", "");
    t.game.PrefDixDealt = true;
    t.game.PrefNoStartReminder = true;
    // The seed must be set before StartNewGame, which shuffles and deals, so that every run finds
    // the same deal.
    t.game.rng.Seed(seed);
    StartNewGame(t.game);
    if (GetCardRank(t.game.Deck[t.game.DeckCount]) != RankNine) continue;
    // Game 1 round 1: the player receives the first packet, the opponent deals.
    ASSERT_FALSE(t.game.RoundLog.empty());
    EXPECT_EQ(t.game.RoundLog.front(), (RoundLogRecord{SideOpponent, "Dix Dealt", 10, 0, 0}));
    // A lower bound, so the check does not depend on the tally holding nothing but the dix.
    EXPECT_GE(t.game.OpponentMeldTally, 10);
    return;
  }
  FAIL() << "no seed turned up a dix";
}

}  // namespace
}  // namespace pinochle
