// The core of the headless pinochle self-play driver (tools/pinochle_selfplay.cpp), shared with
// its tests: whole games between the hint playing the player's hand in AutoPlayer mode through
// the player's own entries (the AutoPlayer's pass) and the computer opponent. After every move
// it checks, by rules of its own, that every card is in one place, the counts agree, every
// play-off follow is legal, each trick goes to its winner with its points, each meld is a meld
// of its type scored at its table points, no card serves twice in one family, and each round's
// score is its log; at the end of a game the totals, the goal and the winner.
//
// Each game runs on its own state object, seeded from the run's seed and its number, so a run's
// output does not depend on how many threads share the games.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "pinochle/engine/card_text.h"
#include "pinochle/engine/cards.h"
#include "pinochle/engine/game.h"
#include "pinochle/engine/hint.h"
#include "pinochle/engine/melds.h"
#include "pinochle/engine/round.h"
#include "pinochle/engine/scoring.h"
#include "pinochle/engine/table_ops.h"
#include "platform/runtime/clock.h"

namespace pinochle::selfplay {

// Plays games in which the engine's own drawing and message callbacks serve as the points where
// the table is checked. Run hands out game numbers to its threads; PlayOneGame builds a Game with
// its own seed, plugs in a CheckingOps and calls AutoPlayerPass until Checking turns false. That
// happens when a check stores the first breach or when GameEnds has copied the final figures into
// the result. Run then goes through the results in game order and either reports a breach or adds
// them up. The rule helpers work out legality, trick winners and points separately, so that the
// engine's answers can be compared with them.
struct Options {
  int games = 1;
  std::uint64_t seed = 1;
  int deck = 48;
  int hand = 12;
  int playerSkill = 5;
  int opponentSkill = 5;
  int jobs = 1;
  bool allTricks = false;
  bool scoreByRound = false;
  bool redPinochle = false;
  bool mustOverplay = false;
  bool dixAlone = false;
  bool roundhouse = false;
  bool roundhouseBonus = false;
  bool lastTrick = false;
  bool dixDealt = false;
  bool animation = false;
  bool checks = true;
  int maxPassesPerGame = 20000;
};

// One game's outcome. played stays false for a game that was never started because another one had
// failed; breach is empty unless a check failed.
struct GameResult {
  bool played = false;
  int rounds = 0;
  int playerPoints = 0;
  int opponentPoints = 0;
  int goal = 0;
  int winner = 0;
  bool endedByKnock = false;
  int knocks = 0;
  int playerMelds = 0;
  int opponentMelds = 0;
  int refused = 0;
  std::uint64_t signature = 0;
  std::array<int, MeldRoundhouse + 1> meldsByType{};  // the melds laid, both sides, by type
  std::string breach;
};

// The sums of a whole run. When breach is set, Run leaves everything else at its defaults.
struct Totals {
  int games = 0;
  int rounds = 0;
  int playerGames = 0;
  int opponentGames = 0;
  long long playerPoints = 0;
  long long opponentPoints = 0;
  int knocks = 0;
  int refused = 0;
  std::uint64_t signature = 0;
  std::array<int, MeldRoundhouse + 1> meldsByType{};
  std::vector<std::string> lines;
  std::string breach;
};

// Scrambles 64 bits by an odd addend, xor-shifts and odd multipliers, wrapping on overflow. Each
// step can be undone, so different inputs never give the same output.
inline std::uint64_t Mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// The game number is mixed before it meets the run seed, so nearby seeds and game numbers do not
// simply cancel out. Within one run, different numbers always give different seeds.
inline std::uint64_t GameSeed(std::uint64_t runSeed, int gameNumber) {
  return Mix(runSeed ^ Mix(static_cast<std::uint64_t>(gameNumber)));
}

// ---- the driver's own rules ----

inline int CheckTrump(const Game& g) { return GetCardSuit(g.Deck[g.DeckCount]); }

// Whether a play-off follow was legal: follow suit, beat a trump lead (or any lead with Must
// overplay) when able, trump when void.
inline bool FollowWasLegal(const Game& g, int led, int card, const std::vector<int>& rest) {
  // rest holds the cards still in the follower's hand. It shows whether a better or required card
  // was kept back.
  const int suit = GetCardSuit(led);
  const int trump = CheckTrump(g);
  auto holds = [&](auto pred) { return std::any_of(rest.begin(), rest.end(), pred); };
  if (GetCardSuit(card) == suit) {
    // A card of the led suit that fails to beat the lead is legal only if no higher card of that
    // suit is held. With a trump jack led, a nine is illegal while the trump king remains; an
    // equal rank does not beat.
    const bool mustBeat = suit == trump || g.PrefMustOverPlay;
    if (!mustBeat || GetCardRank(card) > GetCardRank(led)) return true;
    return !holds([&](int c) { return GetCardSuit(c) == suit && GetCardRank(c) > GetCardRank(led); });
  }
  // Off suit, any card of the led suit still held makes the play illegal; failing that, a plain
  // card is illegal while a trump is held.
  if (holds([&](int c) { return GetCardSuit(c) == suit; })) return false;
  if (GetCardSuit(card) != trump && holds([&](int c) { return GetCardSuit(c) == trump; })) return false;
  return true;
}

// Both tables are indexed by rank and add up to 30. Ranks 7 and 8 together give 21 by the standard
// table but 20 by the other.
inline int TrickValue(const Game& g, int card) {
  static const int standard[] = {0, 0, 0, 0, 2, 3, 4, 10, 11};
  static const int byRound[] = {0, 0, 0, 0, 0, 5, 5, 10, 10};
  return (g.PrefScoreByRound ? byRound : standard)[GetCardRank(card)];
}

// The meld type a set of cards forms by the rules of the table, or 0.
inline int MeldTypeOfCards(const Game& g, std::vector<int> cards, bool exchanged) {
  // The cards come by value because they are sorted here. Whether a dix was exchanged cannot be
  // seen from the card itself, so the caller has to say.
  const int trump = CheckTrump(g);
  const int dixRank = g.DeckCount == 64 ? RankSeven : RankNine;
  auto rs = [](int c) { return std::pair{GetCardRank(c), GetCardSuit(c)}; };
  // Sorting by rank, then suit, gives every meld one fixed order, so the cases below can compare
  // card by card.
  std::sort(cards.begin(), cards.end(), [&](int a, int b) { return rs(a) < rs(b); });
  auto is = [&](size_t i, int rank, int suit) { return GetCardRank(cards[i]) == rank && GetCardSuit(cards[i]) == suit; };
  switch (cards.size()) {
    case 1:
      return is(0, dixRank, trump) ? (exchanged ? MeldExchangedDix : MeldDix) : 0;
    case 2: {
      const int queenSuit = g.PrefRedPinochle ? Hearts : Spades;
      if ((is(0, RankJack, Diamonds) && is(1, RankQueen, queenSuit))) return MeldPinochle;
      if (GetCardSuit(cards[0]) == GetCardSuit(cards[1]) && GetCardRank(cards[0]) == RankQueen &&
          GetCardRank(cards[1]) == RankKing)
        return GetCardSuit(cards[0]) == trump ? MeldRoyalMarriage : MeldMarriage;
      return 0;
    }
    case 4: {
      const int r = GetCardRank(cards[0]);
      // Position i must hold suit i + 1, so all four suits have to appear once; two kings of the
      // same suit fail.
      for (int i = 0; i < 4; ++i)
        if (!is(static_cast<size_t>(i), r, i + 1)) return 0;
      return r == RankAce ? MeldAces : r == RankKing ? MeldKings : r == RankQueen ? MeldQueens : r == RankJack ? MeldJacks : 0;
    }
    case 5:
      // The ten stands between king and ace because it ranks above the king in this game.
      return is(0, RankJack, trump) && is(1, RankQueen, trump) && is(2, RankKing, trump) && is(3, RankTen, trump) &&
                     is(4, RankAce, trump)
                 ? MeldFlush
                 : 0;
    case 8:
      // The four queens come first, then the four kings, each by suit: position 5 must be the king
      // of suit 2. Without the roundhouse preference the set counts as no meld.
      for (int i = 0; i < 8; ++i)
        if (!is(static_cast<size_t>(i), i < 4 ? RankQueen : RankKing, i % 4 + 1)) return 0;
      return g.PrefRoundhouse ? MeldRoundhouse : 0;
    default:
      return 0;
  }
}

// Points by meld type, with -1 for anything outside the table so that it matches no real score.
// The bonus preference raises the roundhouse from 220 to 240.
inline int TablePoints(const Game& g, int type) {
  static const int points[] = {0, 0, 0, 10, 10, 40, 40, 60, 80, 100, 20, 40, 150, 220};
  if (type == MeldRoundhouse && g.PrefRoundhouseBonus) return 240;
  return type >= 3 && type <= 13 ? points[type] : -1;
}

// One bit per family, so a card's uses can be kept in a single mask. The tests rely on the numeric
// order of the types and on the earlier tests having failed. A king may serve in kings (4) and a
// marriage (8), but not in a second marriage.
inline int FamilyOf(int type) {
  if (type <= MeldExchangedDix) return 1;
  if (type == MeldPinochle) return 2;
  if (type <= MeldAces) return 4;
  if (type <= MeldRoyalMarriage) return 8;
  return type == MeldFlush ? 16 : 32;
}

// The effects interface of a headless game: silent, default answers, and the checks.
class CheckingOps : public TableOps {
 public:
  // Not owned; PlayOneGame sets it before the game starts.
  Game* game = nullptr;
  bool checks = true;
  bool autoPlayChecked = true;
  std::string breach;
  std::string lastMove;
  long moves = 0;
  int refused = 0;
  int roundSerial = -1;
  // The last meld judged. Both DrawScoresheet and AfterMove compare against it, so neither judges
  // a meld the other has already seen.
  int meldSerial = 0;
  // Family bits already used, first for the player and then for the opponent, indexed by card
  // number without its mark digit.
  BArray<int, 1, FullDeck> familyUsed[2]{};
  GameResult result;
  bool finished = false;

  bool IsAutoPlayChecked() override { return autoPlayChecked; }
  // Any nonzero code during play counts as a refusal; it is totalled, not treated as a breach.
  void ShowActionMessage(int code) override {
    if (code != 0 && Checking()) ++refused;
  }
  // A side of 2 means the player. Passing a nonzero side also switches on the follow check in
  // AfterMove, which the other drawing calls leave off with 0.
  void DrawTrickCard(int which, int) override { AfterMove(which == 2 ? "the player's card" : "the opponent's card", which); }
  void AnimateTrickToWinner(int kind, int, bool) override { CheckTrick(kind); }
  // The stock is gone after one trick per pair of stock cards.
  void GatherPlayOffTricks() override {
    if (!Checking() || !checks) return;
    // Each stock trick plays two cards and draws two, so the cards played must equal the stock: 48
    // - 2 * 12 = 24 cards, or 12 tricks.
    const int stockCards = game->DeckCount - 2 * game->DealtCardsPerHand;
    if (game->TrickCardCount != stockCards)
      Fail("the play-off began after " + std::to_string(game->TrickCardCount / 2) + " stock tricks");
  }
  void DrawStock(int) override { AfterMove("a draw", 0); }
  void DrawOpponentHand(int) override { AfterMove("the opponent's hand", 0); }
  void DrawPlayerHand(int) override { AfterMove("the player's hand", 0); }
  void RecordCompletedGame(int, int playerTotal, int opponentTotal) override { GameEnds(playerTotal, opponentTotal); }
  // Every meld refreshes the score sheet once it is scored and logged: each is judged there,
  // even when one move lays several.
  void DrawScoresheet(const std::vector<ScoresheetRow>&) override {
    if (Checking() && checks && game->MeldSerial != meldSerial) {
      // The round is noted first, as a meld judged against the previous round's family bits could
      // be refused wrongly.
      NoteRound();
      CheckMeld();
    }
  }

  // Turns false for good after a breach or the end of the game. It guards the checks and is also
  // the loop condition in PlayOneGame.
  bool Checking() const { return game != nullptr && breach.empty() && autoPlayChecked && !finished; }

  // Only the first failure is kept, because later ones may merely follow from it. The position is
  // written at once, before play can change it.
  void Fail(const std::string& what) {
    if (!breach.empty()) return;
    std::ostringstream out;
    out << what << " after move " << moves << " (" << lastMove << "), round " << game->RoundNumber << ", turn "
        << game->TurnCount << ", phase " << game->TurnPhase << "\n"
        << PositionText(*game);
    breach = out.str();
  }

  void AfterMove(const std::string& what, int which) {
    // Between rounds, or with no stock position set, the table is not in a state the checks can
    // judge.
    if (!Checking() || game->NoRoundRunning || game->StockNext == 0) return;
    ++moves;
    lastMove = what;
    if (!checks) return;
    NoteRound();
    const std::string problems = CheckInvariants(*game);
    if (!problems.empty()) return Fail(problems);
    int logPlayer = 0, logOpponent = 0;
    // Each side's round score must equal the sum of its log entries, so points added without a log
    // record, or the reverse, show up here.
    for (const RoundLogRecord& r : game->RoundLog) (r.Side == SidePlayer ? logPlayer : logOpponent) += r.Points;
    if (logPlayer != game->PlayerRoundScore || logOpponent != game->OpponentRoundScore)
      return Fail("round scores " + std::to_string(game->PlayerRoundScore) + "/" +
                  std::to_string(game->OpponentRoundScore) + " differ from their log");
    // An even count means that the second card has just been played. The array is filled from 1,
    // so with 30 cards down the lead is at 29 and the follow at 30.
    if (which != 0 && game->TrickState == PlayOff && game->TrickCardCount % 2 == 0) {
      const int led = game->TrickCards[game->TrickCardCount - 1];
      const int card = game->TrickCards[game->TrickCardCount];
      std::vector<int> rest;
      const auto& hand = which == 2 ? game->PlayerHand : game->OpponentHand;
      const int slots = which == 2 ? game->PlayerSlotCount : game->OpponentSlotCount;
      for (int s = 1; s <= slots; ++s)
        if (hand[s] != EmptySlot) rest.push_back(hand[s]);
      if (!FollowWasLegal(*game, led, card, rest)) return Fail("an illegal follow " + CardText(card) + " to " + CardText(led));
    }
    if (game->MeldSerial != meldSerial) CheckMeld();
  }

  // A new round: no card has served in a meld yet.
  void NoteRound() {
    if (game->RoundSerial == roundSerial) return;
    roundSerial = game->RoundSerial;
    familyUsed[0].Fill(0);
    familyUsed[1].Fill(0);
  }

  void CheckMeld() {
    // Recorded before any check can return, so the same meld is not judged again.
    meldSerial = game->MeldSerial;
    const LaidMeld& m = game->LastMeld;
    std::vector<int> cards(m.Cards.begin(), m.Cards.begin() + m.Count);
    const int type = MeldTypeOfCards(*game, cards, m.Type == MeldExchangedDix);
    if (type != m.Type) return Fail("a meld of type " + std::to_string(m.Type) + " made of " + CardsText(cards));
    if (m.Points != TablePoints(*game, type)) return Fail("a meld scored " + std::to_string(m.Points));
    bool logged = false;
    // Searches back from the newest entry, since the other side's entries or later ones may follow
    // the meld's own record.
    for (auto it = game->RoundLog.rbegin(); it != game->RoundLog.rend() && !logged; ++it)
      if (it->Side == m.Side) logged = it->Points == m.Points && it->Description == GetMeldTypeName(m.Type);
    if (!logged) return Fail("a meld missing from the log");
    ++result.meldsByType[static_cast<size_t>(type)];
    auto& used = familyUsed[m.Side == SidePlayer ? 0 : 1];
    for (int card : cards) {
      // Dividing by 10 drops the mark digit, so a card is recognised wherever it lies. The bit is
      // tested before it is set, which also catches the same card twice within one meld.
      if (used[card / 10] & FamilyOf(type)) return Fail(CardText(card) + " in two melds of one family");
      used[card / 10] |= FamilyOf(type);
    }
  }

  void CheckTrick(int kind) {
    if (!Checking() || !checks) return;
    lastMove = "a trick";
    const int led = game->TrickCards[game->TrickCardCount - 1];
    const int second = game->TrickCards[game->TrickCardCount];
    const int trump = CheckTrump(*game);
    // The second card wins by a higher rank in the led suit or as a trump on another suit. Equal
    // ranks leave the trick with the leader.
    const bool secondWins = GetCardSuit(second) == GetCardSuit(led) ? GetCardRank(second) > GetCardRank(led)
                                                                    : GetCardSuit(second) == trump;
    // The last digit of a card tells who played it, so the winner is found without relying on the
    // turn state.
    const int winnerMark = (secondWins ? second : led) % 10;
    const int expected = winnerMark == MarkPlayerPlayed ? 2 : 1;
    if (kind != expected) return Fail("the trick " + CardText(led) + " " + CardText(second) + " went to the wrong side");
    // Once both hands are empty, every card of the deck must have gone through a trick.
    if (game->PlayerCardCount == 0 && game->OpponentCardCount == 0 && game->TrickCardCount != game->DeckCount)
      return Fail("the round ended after " + std::to_string(game->TrickCardCount / 2) + " tricks");
    // Tricks score only in the play-off unless all tricks count. The newest log record must be
    // this trick, so the engine has to log it before it animates it.
    if (game->TrickState == PlayOff || game->PrefAllTricks) {
      const RoundLogRecord& r = game->RoundLog.back();
      const int points = TrickValue(*game, led) + TrickValue(*game, second);
      if (r.Description != "Trick" || r.Points != points || r.Side != (kind == 2 ? SidePlayer : SideOpponent))
        return Fail("the trick " + CardText(led) + " " + CardText(second) + " scored wrongly");
    }
  }

  void GameEnds(int playerTotal, int opponentTotal) {
    if (!Checking()) return;
    lastMove = "the end of the game";
    int p = 0, o = 0;
    for (const RoundRecord& r : game->RoundTable) {
      p += r.PlayerPoints;
      o += r.OpponentPoints;
    }
    if (checks) {
      if (p != playerTotal || o != opponentTotal) return Fail("game totals differ from the rounds");
      if (game->Goal != ComputeGoal(playerTotal, opponentTotal)) return Fail("a wrong goal");
      // The two comparisons being equal means that both sides or neither reached the goal; a
      // finished game needs exactly one.
      if ((playerTotal >= game->Goal) == (opponentTotal >= game->Goal)) return Fail("not exactly one total reached the goal");
      const RoundRecord& last = game->RoundTable.back();
      // With scoring by round the winner of the last round takes the game; otherwise the higher
      // total does.
      const int winner = game->PrefScoreByRound ? (last.PlayerPoints > last.OpponentPoints ? SidePlayer : SideOpponent)
                                                : (playerTotal > opponentTotal ? SidePlayer : SideOpponent);
      if (winner != game->LastGameWinner) return Fail("the wrong winner");
    }
    // Reached only when the checks pass or are off, so a failed game does not report final
    // figures.
    result.rounds = game->RoundCount;
    result.playerPoints = playerTotal;
    result.opponentPoints = opponentTotal;
    result.goal = game->Goal;
    result.winner = game->LastGameWinner;
    result.endedByKnock = game->LastRoundEndedByKnock;
    result.knocks = game->KnockCount;
    result.playerMelds = game->PlayerMeldPointsLaid;
    result.opponentMelds = game->OpponentMeldPointsLaid;
    result.signature = game->DecisionSignature;
    result.refused = refused;
    finished = true;
    autoPlayChecked = false;  // one game per state object: the AutoPlayer stops
  }
};

inline void ApplyOptions(Game& game, const Options& o) {
  game.PrefStock64 = o.deck == 64;
  game.PrefDeal16 = o.hand == 16;
  game.AutoPlayerSkill = o.playerSkill;
  game.PrefOpponentSkill = o.opponentSkill;
  game.PrefAllTricks = o.allTricks;
  game.PrefScoreByRound = o.scoreByRound;
  game.PrefRedPinochle = o.redPinochle;
  game.PrefMustOverPlay = o.mustOverplay;
  game.PrefDixAlone = o.dixAlone;
  game.PrefRoundhouse = o.roundhouse;
  game.PrefRoundhouseBonus = o.roundhouseBonus;
  game.PrefLastTrick = o.lastTrick;
  game.PrefDixDealt = o.dixDealt;
  // Both preferences are the opposite of the option: without --animation, animation is off and
  // dealing is quick.
  game.PrefNoAnimation = !o.animation;
  game.PrefQuickDeal = !o.animation;
}

// The game holds plain pointers to the local ops and clock, so both must outlive the loop. The
// generator is seeded before the first round starts, so that the round draws on this game's seed.
inline GameResult PlayOneGame(const Options& options, int gameNumber) {
  auto game = std::make_unique<Game>();
  CheckingOps ops;
  ops.game = game.get();
  ops.checks = options.checks;
  platform::FixedClock clock;
  game->ops = &ops;
  game->clock = &clock;
  game->rng.Seed(GameSeed(options.seed, gameNumber));
  ApplyOptions(*game, options);

  // The AutoPlayer's set-up, then its loop.
  game->AutoPlayRunning = true;
  game->AutoPlayQuick = true;
  game->AutoPlayQuiet = true;
  game->CommandBusy = true;
  ResetGameRecord(*game, Mode1);
  game->GameNumber = gameNumber;
  game->RoundStarter = SidePlayer;
  game->EvalSide = SidePlayer;
  StartNewRound(*game);
  SetTurnPhase(*game, PhasePlayCard);
  struct Progress {
    // A pass that changes none of these three counters has not moved the game on.
    int serial, tricks, stock;
    bool operator==(const Progress&) const = default;
  };
  auto progressOf = [&] { return Progress{game->RoundSerial, game->TrickCardCount, game->StockNext}; };
  int idle = 0;
  for (int pass = 0; ops.Checking(); ++pass) {
    // A limit against endless games: passes count from 0, so with 20000 the failure comes after
    // 20001 passes.
    if (pass > options.maxPassesPerGame) {
      ops.Fail("the game did not end");
      break;
    }
    const Progress before = progressOf();
    if (!AutoPlayerPass(*game)) break;
    if (progressOf() == before) {
      // Three idle passes in a row are tolerated and the fourth fails; any progress resets the
      // count.
      if (++idle >= 4) ops.Fail("the AutoPlayer makes no progress");
    } else {
      idle = 0;
    }
  }
  GameResult result = ops.result;
  result.played = true;
  // Catches an AutoPlayerPass that returned false before GameEnds ran, which would otherwise look
  // like a normal result with zero points.
  if (ops.breach.empty() && !ops.finished) ops.Fail("the game stopped before its end");
  if (!ops.breach.empty()) {
    std::ostringstream out;
    out << "breach in game " << gameNumber << " (seed " << options.seed << ", game seed "
        << GameSeed(options.seed, gameNumber) << "): " << ops.breach;
    result.breach = out.str();
  }
  return result;
}

inline std::string GameLine(int number, const GameResult& r) {
  std::ostringstream out;
  out << "game=" << number << " rounds=" << r.rounds << " player=" << r.playerPoints << " opponent=" << r.opponentPoints
      << " goal=" << r.goal << " winner=" << (r.winner == SidePlayer ? "player" : "opponent")
      << " end=" << (r.endedByKnock ? "knock" : "tricks") << " player_melds=" << r.playerMelds
      << " opponent_melds=" << r.opponentMelds;
  return out.str();
}

inline Totals Run(const Options& options) {
  const int games = std::max(0, options.games);
  // Sized before any thread starts, so each worker writes its own element without a lock and
  // nothing is moved.
  std::vector<GameResult> results(static_cast<size_t>(games));
  std::atomic<int> next{0};
  std::atomic<bool> failed{false};
  auto worker = [&] {
    for (;;) {
      // The atomic counter gives each index to one worker only. After a breach no new game starts,
      // but those under way still finish.
      const int i = next.fetch_add(1);
      if (i >= games || failed.load()) return;
      results[static_cast<size_t>(i)] = PlayOneGame(options, i + 1);
      if (!results[static_cast<size_t>(i)].breach.empty()) failed.store(true);
    }
  };
  // No more threads than games: 8 jobs for 3 games give 3. The inner max keeps the range valid
  // when there are no games.
  const int jobs = std::clamp(options.jobs, 1, std::max(1, games));
  if (jobs == 1) {
    worker();
  } else {
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j) threads.emplace_back(worker);
    for (auto& t : threads) t.join();
  }
  Totals totals;
  // Searched in game order after all threads have joined, so the lowest-numbered breach among the
  // games played is reported.
  for (const GameResult& r : results)
    if (!r.breach.empty()) {
      totals.breach = r.breach;
      return totals;
    }
  for (int i = 0; i < games; ++i) {
    const GameResult& r = results[static_cast<size_t>(i)];
    if (!r.played) break;
    ++totals.games;
    totals.rounds += r.rounds;
    ++(r.winner == SidePlayer ? totals.playerGames : totals.opponentGames);
    totals.playerPoints += r.playerPoints;
    totals.opponentPoints += r.opponentPoints;
    totals.knocks += r.knocks;
    totals.refused += r.refused;
    for (size_t k = 0; k < r.meldsByType.size(); ++k) totals.meldsByType[k] += r.meldsByType[k];
    // Each step depends on the one before, so the signature reflects the order of the games as
    // well as their content. Folding here, not in the workers, keeps it independent of thread
    // timing.
    totals.signature = Mix(totals.signature ^ r.signature);
    totals.lines.push_back(GameLine(i + 1, r));
  }
  return totals;
}

inline std::string SummaryLine(const Totals& t) {
  std::ostringstream out;
  out << "games=" << t.games << " rounds=" << t.rounds << " player_games=" << t.playerGames
      << " opponent_games=" << t.opponentGames << " player_points=" << t.playerPoints
      << " opponent_points=" << t.opponentPoints << " knocks=" << t.knocks << " refused=" << t.refused;
  return out.str();
}

inline std::string SignatureLine(const Totals& t) {
  char buffer[40];
  // Sixteen hex digits with leading zeros, so signatures from different runs compare as plain
  // text; 27 bytes with the terminator fit the buffer.
  std::snprintf(buffer, sizeof buffer, "signature=%016llx", static_cast<unsigned long long>(t.signature));
  return buffer;
}

}  // namespace pinochle::selfplay
