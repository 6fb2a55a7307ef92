// Whole games through the self-play driver: the hint plays the player's hand through the
// player's entries in AutoPlayer mode against the opponent, at every pairing of skills, with
// both decks and both hand sizes and under each rule option, with the cards, the counts, the
// follows, the tricks, the melds and the scores checked after every move; a run split over
// threads gives the serial run's lines; and the driver's own rules judge what they should.
#include "tools/pinochle_selfplay.h"

#include <gtest/gtest.h>

#include <string>

namespace pinochle {
namespace {

using selfplay::Options;
using selfplay::Totals;

void ExpectSound(const Totals& t, int games) {
  EXPECT_EQ(t.breach, "");
  EXPECT_EQ(t.games, games);
  EXPECT_GE(t.rounds, games);
  EXPECT_EQ(t.playerGames + t.opponentGames, games);
  EXPECT_GT(t.playerPoints + t.opponentPoints, 0);
}

TEST(SelfPlay, EverySkillPairing) {
  for (int a = 0; a <= 5; ++a)
    for (int b = 0; b <= 5; ++b) {
      SCOPED_TRACE("player " + std::to_string(a) + " against " + std::to_string(b));
      Options o;
      o.games = 2;
      o.seed = 100 + 10 * a + b;
      o.playerSkill = a;
      o.opponentSkill = b;
      ExpectSound(selfplay::Run(o), o.games);
    }
}

TEST(SelfPlay, BothDecksAndHandSizes) {
  for (int deck : {48, 64})
    for (int hand : {12, 16})
      for (int skills : {55, 31, 4}) {
        SCOPED_TRACE(std::to_string(deck) + " cards, " + std::to_string(hand) + " a hand, skills " +
                     std::to_string(skills));
        Options o;
        o.games = 3;
        o.seed = 7 + deck + hand;
        o.deck = deck;
        o.hand = hand;
        o.playerSkill = skills / 10;
        o.opponentSkill = skills % 10;
        ExpectSound(selfplay::Run(o), o.games);
      }
}

TEST(SelfPlay, RuleOptions) {
  struct Case {
    const char* what;
    void (*apply)(Options&);
  };
  const Case cases[] = {
      {"every trick scores", [](Options& o) { o.allTricks = true; }},
      {"score by round", [](Options& o) { o.scoreByRound = true; }},
      {"red pinochle", [](Options& o) { o.redPinochle = true; }},
      {"must overplay", [](Options& o) { o.mustOverplay = true; }},
      {"dix melded alone", [](Options& o) { o.dixAlone = true; }},
      {"roundhouse", [](Options& o) { o.roundhouse = true; }},
      {"roundhouse at 240", [](Options& o) { o.roundhouse = o.roundhouseBonus = true; }},
      {"last trick", [](Options& o) { o.lastTrick = true; }},
      {"dix dealt", [](Options& o) { o.dixDealt = true; }},
      {"an animated table: melds card by card", [](Options& o) { o.animation = true; }},
      {"everything at once with 64 cards", [](Options& o) {
         o.allTricks = o.scoreByRound = o.redPinochle = o.mustOverplay = o.dixAlone = o.roundhouse =
             o.roundhouseBonus = o.lastTrick = o.dixDealt = o.animation = true;
         o.deck = 64;
         o.hand = 16;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int skills : {55, 24}) {
      Options o;
      o.games = 4;
      o.seed = 31;
      o.playerSkill = skills / 10;
      o.opponentSkill = skills % 10;
      c.apply(o);
      ExpectSound(selfplay::Run(o), o.games);
    }
  }
}

// A roundhouse needs all eight Queens and Kings; with it permitted and most cards dealt it turns
// up now and then. Both sides lay their melds card by card here.
TEST(SelfPlay, RoundhousesAreLaidAndChecked) {
  Options o;
  o.games = 30;
  o.seed = 5;
  o.deck = 48;
  o.hand = 16;
  o.roundhouse = true;
  o.roundhouseBonus = true;
  o.animation = true;
  const Totals t = selfplay::Run(o);
  ExpectSound(t, o.games);
  EXPECT_GT(t.meldsByType[MeldRoundhouse], 0);
  for (int type = MeldDix; type <= MeldRoyalMarriage + 1; ++type) EXPECT_GT(t.meldsByType[static_cast<size_t>(type)], 0) << type;
}

TEST(SelfPlay, ThreadsGiveTheSerialRun) {
  Options o;
  o.games = 16;
  o.seed = 2026;
  o.playerSkill = 5;
  o.opponentSkill = 3;
  const Totals serial = selfplay::Run(o);
  ExpectSound(serial, o.games);
  o.jobs = 4;
  const Totals parallel = selfplay::Run(o);
  EXPECT_EQ(parallel.lines, serial.lines);
  EXPECT_EQ(parallel.signature, serial.signature);
  EXPECT_EQ(selfplay::SummaryLine(parallel), selfplay::SummaryLine(serial));
  o.seed = 2027;
  EXPECT_NE(selfplay::Run(o).signature, serial.signature);
}

// The decisions of a seeded run, pinned: a change to any rule, chooser or the hint's clicks
// moves the signature. The refusals are the second meld of a double that the hint offers
// after the first meld of the turn (only a dix may follow it: "Cannot play more than one meld.").
TEST(SelfPlay, TheSignatureOfASeededRun) {
  Options o;
  o.games = 20;
  o.seed = 1;
  const Totals t = selfplay::Run(o);
  ExpectSound(t, o.games);
  EXPECT_EQ(selfplay::SignatureLine(t), "signature=e01a046889314343");
  EXPECT_EQ(selfplay::SummaryLine(t),
            "games=20 rounds=92 player_games=12 opponent_games=8 player_points=19058 opponent_points=18138 "
            "knocks=15 refused=8");
  EXPECT_EQ(t.lines.front(), selfplay::GameLine(1, selfplay::PlayOneGame(o, 1)));
}

TEST(SelfPlay, HigherSkillWinsMore) {
  Options o;
  o.games = 40;
  o.seed = 8;
  o.opponentSkill = 3;
  o.playerSkill = 0;
  const Totals carefree = selfplay::Run(o);
  o.playerSkill = 5;
  const Totals master = selfplay::Run(o);
  ExpectSound(carefree, o.games);
  ExpectSound(master, o.games);
  EXPECT_GT(master.playerGames, carefree.playerGames + 10);
}

TEST(SelfPlay, TheDriversOwnMeldRules) {
  Game g;
  g.DeckCount = 48;
  g.Deck[48] = CardCode(RankAce, Hearts, 1);
  struct Case {
    const char* cards;
    bool exchanged;
    int type;
  };
  const Case cases[] = {
      {"9Ha", false, MeldDix},
      {"9Hb", true, MeldExchangedDix},
      {"9Sa", false, 0},
      {"JDa QSb", false, MeldPinochle},
      {"JDa QHa", false, 0},
      {"QCa KCb", false, MeldMarriage},
      {"KHa QHb", false, MeldRoyalMarriage},
      {"QCa KDa", false, 0},
      {"ACa ADa ASa AHa", false, MeldAces},
      {"JCa JDa JSa JHa", false, MeldJacks},
      {"QCa QCb QHa QHb", false, 0},
      {"9Ca 9Da 9Sa 9Ha", false, 0},
      {"THa JHa QHa KHa AHa", false, MeldFlush},
      {"TSa JSa QSa KSa ASa", false, 0},
      {"QCa KCa QDa KDa QSa KSa QHa KHa", false, 0},  // the roundhouse is not permitted
  };
  for (const Case& c : cases)
    EXPECT_EQ(selfplay::MeldTypeOfCards(g, ParseCards(c.cards), c.exchanged), c.type) << c.cards;
  g.PrefRoundhouse = true;
  EXPECT_EQ(selfplay::MeldTypeOfCards(g, ParseCards("QCa KCa QDa KDa QSa KSa QHa KHa"), false), MeldRoundhouse);
  g.PrefRedPinochle = true;
  EXPECT_EQ(selfplay::MeldTypeOfCards(g, ParseCards("JDa QHa"), false), MeldPinochle);
  g.DeckCount = 64;
  g.Deck[64] = CardCode(RankAce, Hearts, 1);
  EXPECT_EQ(selfplay::MeldTypeOfCards(g, ParseCards("7Ha"), false), MeldDix);
  EXPECT_EQ(selfplay::MeldTypeOfCards(g, ParseCards("9Ha"), false), 0);
}

TEST(SelfPlay, ABreachNamesTheGameAndThePosition) {
  Options o;
  o.games = 1;
  o.seed = 3;
  o.maxPassesPerGame = 5;
  const selfplay::GameResult r = selfplay::PlayOneGame(o, 1);
  EXPECT_NE(r.breach.find("breach in game 1 (seed 3"), std::string::npos) << r.breach;
  EXPECT_NE(r.breach.find("the game did not end"), std::string::npos) << r.breach;
  EXPECT_EQ(selfplay::Run(o).breach, r.breach);
}

}  // namespace
}  // namespace pinochle
