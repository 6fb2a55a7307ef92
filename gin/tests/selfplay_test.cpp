// Whole games through the self-play driver: the turn planner plays the player's hand through
// the player's entries against the opponent, at every pairing of skills under every scoring
// method and with the rule variations, with the deck, the hands, the table melds and the knock
// limit checked after every move; and a run split over threads adds up to the serial run.
#include "tools/gin_selfplay.h"

#include <gtest/gtest.h>

#include <string>

namespace gin {
namespace {

using selfplay::Options;

using selfplay::Totals;

void ExpectSound(const Totals& t, int games) {
  EXPECT_EQ(t.breach, "");
  EXPECT_EQ(t.games, games);
  EXPECT_GE(t.rounds, games);  // a game has at least one round
  EXPECT_LE(t.playerGames + t.opponentGames, games);
  EXPECT_GT(t.playerPoints + t.opponentPoints, 0);
}

TEST(SelfPlay, EverySkillPairingUnderEveryScoringMethod) {
  const char* methods[] = {"Standard", "Hollywood", "Series"};
  for (int rule = 0; rule <= 2; ++rule)
    for (int a = 0; a <= 5; ++a)
      for (int b = 0; b <= 5; ++b) {
        SCOPED_TRACE(std::string(methods[rule]) + ", player " + std::to_string(a) + " against " + std::to_string(b));
        Options o;
        o.games = rule == 0 ? 2 : 1;
        o.seed = 1000 + 100 * rule + 10 * a + b;
        o.playerSkill = a;
        o.opponentSkill = b;
        o.rule = rule;
        ExpectSound(selfplay::Run(o), o.games);
      }
}

TEST(SelfPlay, RuleVariations) {
  struct Case {
    const char* what;
    void (*apply)(Options&);
  };
  const Case cases[] = {
      {"Oklahoma with Double Spade", [](Options& o) { o.oklahoma = true; }},
      {"Oklahoma without Double Spade", [](Options& o) {
         o.oklahoma = true;
         o.doubleSpade = false;
       }},
      {"Double Gin", [](Options& o) { o.doubleGin = true; }},
      {"ace high", [](Options& o) { o.aceHigh = true; }},
      {"lay-offs on gin", [](Options& o) { o.layoffOnGin = true; }},
      {"rank melds only", [](Options& o) { o.rankMeldsOnly = true; }},
      {"run melds only", [](Options& o) { o.runMeldsOnly = true; }},
      {"must gin", [](Options& o) { o.mustGin = true; }},
      {"single suit", [](Options& o) { o.singleSuit = true; }},
      {"everything at once, Hollywood", [](Options& o) {
         o.oklahoma = o.doubleGin = o.aceHigh = o.layoffOnGin = o.singleSuit = true;
         o.rule = 1;
       }},
      {"the card-by-card moves of an animated table", [](Options& o) {
         o.animation = true;
         o.aceHigh = true;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Options o;
    o.games = 6;
    o.seed = 77;
    o.playerSkill = 3;
    o.opponentSkill = 4;
    c.apply(o);
    ExpectSound(selfplay::Run(o), o.games);
  }
}

// Under Must Gin two strong hands that each keep one ace as their only deadwood could pass three
// aces round the pile for ever; these games (Champion and Master on both sides) never ended.
// Each one now ends, its round voided as an impasse once the discard has been taken turn after
// turn; Expert on both sides plays a seeded run too.
TEST(SelfPlay, MustGinRoundsAlwaysEnd) {
  const struct {
    int skill;
    std::uint64_t seed;
    int gameIndex;
  } stalled[] = {{4, 1, 336}, {5, 1, 1045}, {5, 2, 3719}};
  for (const auto& c : stalled) {
    SCOPED_TRACE("skill " + std::to_string(c.skill) + ", seed " + std::to_string(c.seed) + ", game " +
                 std::to_string(c.gameIndex + 1));
    Options o;
    o.seed = c.seed;
    o.playerSkill = o.opponentSkill = c.skill;
    o.mustGin = true;
    const selfplay::GameResult r = selfplay::PlayOneGame(o, c.gameIndex);
    EXPECT_EQ(r.breach, "");
    EXPECT_GE(r.rounds, 1);
  }
  Options o;
  o.games = 40;
  o.seed = 3;
  o.playerSkill = o.opponentSkill = 3;
  o.mustGin = true;
  ExpectSound(selfplay::Run(o), o.games);
}

// Games are folded in order as they finish, with no table of every game's result: a run that
// stops at a breach reports the first breaching game and the totals of the games before it.
TEST(SelfPlay, ABreachStopsTheRunWithTheGamesBeforeIt) {
  Options o;
  o.games = 30;
  o.seed = 9;
  o.playerSkill = 2;
  o.opponentSkill = 2;
  o.maxStepsPerGame = 40;  // too few for some games: those report "did not end"
  for (int jobs : {1, 4}) {
    SCOPED_TRACE(jobs);
    o.jobs = jobs;
    const Totals t = selfplay::Run(o);
    ASSERT_NE(t.breach, "");
    int first = -1;
    for (int i = 0; i < o.games && first < 0; ++i)
      if (!selfplay::PlayOneGame(o, i).breach.empty()) first = i;
    ASSERT_GE(first, 0);
    EXPECT_EQ(t.games, first);
    EXPECT_NE(t.breach.find("breach in game " + std::to_string(first + 1) + " "), std::string::npos) << t.breach;
  }
}

TEST(SelfPlay, HigherSkillWinsMoreOverASeededRun) {
  Options o;
  o.games = 60;
  o.seed = 5;
  o.opponentSkill = 2;
  o.playerSkill = 0;
  const Totals carefree = selfplay::Run(o);
  o.playerSkill = 5;
  const Totals master = selfplay::Run(o);
  ExpectSound(carefree, o.games);
  ExpectSound(master, o.games);
  EXPECT_GT(master.playerGames, carefree.playerGames);
}

TEST(SelfPlay, ThreadsAddUpToTheSerialRun) {
  Options o;
  o.games = 24;
  o.seed = 2024;
  o.playerSkill = 5;
  o.opponentSkill = 2;
  o.rule = 1;
  const Totals serial = selfplay::Run(o);
  o.jobs = 4;
  const Totals parallel = selfplay::Run(o);
  ExpectSound(serial, o.games);
  EXPECT_EQ(parallel, serial);
  // The same seed plays the same games; another seed plays others.
  o.seed = 2025;
  EXPECT_NE(selfplay::Run(o).signature, serial.signature);
}

TEST(SelfPlay, TheSummaryLine) {
  Totals t;
  t.games = 3;
  t.rounds = 17;
  t.playerGames = 2;
  t.opponentGames = 1;
  t.playerPoints = 512;
  t.opponentPoints = 400;
  EXPECT_EQ(selfplay::SummaryLine(t),
            "games=3 rounds=17 player_games=2 opponent_games=1 player_points=512 opponent_points=400");
}

TEST(SelfPlay, TheMeldCheckCatchesBrokenMelds) {
  auto meld = [](const char* cards, int kind) {
    TableMeld m;
    m.Kind = kind;
    for (int code : ParseCards(cards)) m.Cards[++m.Count] = code;
    m.Suit = kind == KindSet ? EmptySlot : GetCardSuit(m.Cards[1]);
    auto rank = [&](int card) { return kind == KindRun && GetCardRank(card) == 1 ? 14 : GetCardRank(card); };
    m.TopRank = rank(m.Cards[1]);
    m.BottomRank = rank(m.Cards[m.Count]);
    return m;
  };
  auto check = [](const TableMeld& m, bool aceHigh = true) { return selfplay::CheckTableMeld(m, aceHigh); };
  EXPECT_EQ(check(meld("9H 8H 7H", KindRun)), "");
  EXPECT_EQ(check(meld("3H 2H AH", KindLowAceRun)), "");
  EXPECT_EQ(check(meld("AH KH QH", KindRun)), "");
  EXPECT_EQ(check(meld("7H 7S 7D", KindSet)), "");
  EXPECT_EQ(check(meld("9H 8H", KindRun)), "");  // unfinished: not judged
  EXPECT_NE(check(meld("9H 7H 6H", KindRun)), "");
  EXPECT_NE(check(meld("9H 8S 7H", KindRun)), "");
  EXPECT_NE(check(meld("AH KH QH", KindLowAceRun)), "");
  EXPECT_NE(check(meld("7H 7H 7D", KindSet)), "");
  EXPECT_NE(check(meld("7H 7S 8D", KindSet)), "");
  EXPECT_NE(check(meld("AH KH QH", KindRun), false), "");
  TableMeld wrongRanks = meld("9H 8H 7H", KindRun);
  wrongRanks.BottomRank = 6;
  EXPECT_NE(check(wrongRanks), "");
}

}  // namespace
}  // namespace gin

namespace gin {
namespace {

// The fingerprint of every decision over a fixed seeded set of games. A change that alters
// play on purpose updates these numbers and says so in its commit message; any other change
// must leave them alone.
TEST(SelfPlay, TheSignatureOfAFixedSetOfGamesIsPinned) {
  struct Case {
    int playerSkill, opponentSkill, rule;
    std::uint64_t signature;
  };
  const Case cases[] = {
      {5, 5, 0, 10590364430691028581ull},
      {2, 4, 1, 2571846934859209717ull},
      {0, 3, 2, 15285906010272548095ull},
  };
  for (const Case& c : cases) {
    Options o;
    o.games = 4;
    o.seed = 77;
    o.playerSkill = c.playerSkill;
    o.opponentSkill = c.opponentSkill;
    o.rule = c.rule;
    const Totals t = selfplay::Run(o);
    EXPECT_EQ(t.breach, "");
    EXPECT_EQ(t.signature, c.signature) << c.playerSkill << " against " << c.opponentSkill << ", rule " << c.rule;
  }
}

}  // namespace
}  // namespace gin
