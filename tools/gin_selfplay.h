// The core of the headless gin rummy self-play driver (tools/gin_selfplay.cpp), shared with its
// tests: whole games between the turn planner playing the player's hand through the same
// player-action entries the mouse uses (the AutoPlayer's loop) and the computer opponent,
// with every prompt answered as the AutoPlayer answers it. After every move it checks that the
// 52 cards are conserved and unique, that hand counts agree with slots and gaps, that every
// complete table meld is a valid set or run, and that no side goes down above the knock limit.
//
// Each game runs on its own state object, seeded from the run's seed and the game's number, so
// the totals of a run do not depend on how many threads share the games.
//
// With a scoreboard file, each completed game is appended in game order to a games file beside
// it, as the program appends its games, and at the end the scoreboard is written from that
// file with the program's writer: memory does not grow with the number of games. The games an
// existing scoreboard holds come first; one that cannot be read is left alone and the run
// refused.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "gin/assistant.h"
#include "gin/card_text.h"
#include "gin/cards.h"
#include "gin/game.h"
#include "gin/round.h"
#include "gin/score_columns.h"
#include "gin/scoreboard_file.h"
#include "gin/scoring.h"
#include "gin/table_ops.h"
#include "platform/runtime/clock.h"

namespace gin::selfplay {

// What a run plays.
struct Options {
  int games = 1;
  std::uint64_t seed = 1;
  int playerSkill = 3;    // 0 Carefree .. 5 Master
  int opponentSkill = 3;
  int rule = 0;           // 0 Standard, 1 Hollywood, 2 Series
  int jobs = 1;
  // Rule variations.
  bool oklahoma = false;
  bool doubleSpade = true;
  bool doubleGin = false;
  bool aceHigh = false;
  bool layoffOnGin = false;
  bool rankMeldsOnly = false;
  bool runMeldsOnly = false;
  bool mustGin = false;
  bool singleSuit = false;
  bool animation = false;  // exercise the card-by-card paths of the window's moves
  // Limits that turn a hang into a reported fault.
  int maxStepsPerGame = 20000;
  // The scoreboard file the games are written to (none when empty), and the day they are
  // dated (the fixed clock's day when not given).
  std::string scoreboard;
  std::optional<platform::Date> today;
};

// What one game came to.
struct GameResult {
  bool played = false;
  int rounds = 0;
  int playerPoints = 0;
  int opponentPoints = 0;
  int code = 0;  // the game line's code and day
  long day = 0;
  std::uint64_t signature = 0;
  std::string breach;  // empty when every check held
};

// What a run came to.
struct Totals {
  int games = 0;
  int rounds = 0;
  int playerGames = 0;
  int opponentGames = 0;
  long long playerPoints = 0;
  long long opponentPoints = 0;
  std::uint64_t signature = 0;
  std::string breach;  // the first breach (lowest game number), with its game, seed and move
  std::string scoreboardError;  // why the scoreboard file was not written
  bool operator==(const Totals&) const = default;
};

inline std::uint64_t Mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

inline std::uint64_t GameSeed(std::uint64_t runSeed, int gameIndex) {
  return Mix(runSeed ^ Mix(static_cast<std::uint64_t>(gameIndex) + 1));
}

// A complete meld (3 cards or more) on the table is a set of one rank in distinct suits, or a
// run of one suit in consecutive ranks kept from high to low (an ace low at the bottom of a
// kind-4 run, high at the top of a kind-5 run only where that is allowed) whose record's top
// and bottom ranks are its cards'.
inline std::string CheckTableMeld(const TableMeld& meld, bool aceHighAllowed) {
  if (meld.Count < 3) return "";
  if (meld.Count > MaxMeldCards) return "too many cards";
  if (meld.Kind == KindSet) {
    if (meld.Count > 4) return "a set of more than four cards";
    bool suitSeen[5] = {};
    const int rank = GetCardRank(meld.Cards[1]);
    for (int i = 1; i <= meld.Count; ++i) {
      const int card = meld.Cards[i];
      if (GetCardRank(card) != rank) return "a set of mixed ranks";
      const int suit = GetCardSuit(card);
      if (suit < 1 || suit > 4 || suitSeen[suit]) return "a set with a suit twice";
      suitSeen[suit] = true;
    }
    return "";
  }
  if (meld.Kind != KindLowAceRun && meld.Kind != KindRun) return "unknown meld kind";
  const int suit = GetCardSuit(meld.Cards[1]);
  int previous = 0;
  for (int i = 1; i <= meld.Count; ++i) {
    const int card = meld.Cards[i];
    if (GetCardSuit(card) != suit) return "a run of mixed suits";
    int rank = GetCardRank(card);
    if (rank == 1 && meld.Kind == KindRun) rank = 14;
    if (i > 1 && rank != previous - 1) return "a run with a break";
    if (i == 1 && rank == 14 && !aceHighAllowed) return "a high ace where it is not allowed";
    if (i == 1 && rank != meld.TopRank) return "a run whose top rank is not its top card's";
    previous = rank;
  }
  if (previous != meld.BottomRank) return "a run whose bottom rank is not its last card's";
  return "";
}

// The effects interface of a headless game: silent, answering every question with its default
// button (the AutoPlayer is never asked), and checking the table after every move.
class CheckingOps : public TableOps {
 public:
  Game* game = nullptr;
  bool autoPlayChecked = true;
  bool stopAfterGame = true;
  std::string breach;
  std::string lastMove;
  long moves = 0;
  std::uint64_t signature = 0;
  int gamesFinished = 0;
  int lastPlayerTotal = 0;
  int lastOpponentTotal = 0;
  int lastRounds = 0;
  int lastCode = 0;
  long lastDay = 0;

  bool IsAutoPlayChecked() override { return autoPlayChecked; }
  int ShowMessageDialog(const std::string&, int, const std::string&, const std::string&, const std::string&,
                        const std::string&, int defaultButton, const std::string&) override {
    return defaultButton;
  }

  void DrawDiscardTop() override { AfterMove("discard"); }
  void RedrawDiscardPile(int) override { AfterMove("take from the pile"); }
  void DrawStockNormal() override { AfterMove("stock"); }
  void DrawMeldColumn(int meld) override { AfterMove("meld " + std::to_string(meld)); }
  void PlaySoundFile(const std::string& path, bool, bool) override {
    if (game != nullptr && (path == game->PrefSoundRoundWin || path == game->PrefSoundRoundLose)) RoundEnds();
  }
  void AppendGameToTempFile(int code, long day, int playerTotal, int opponentTotal) override {
    ++gamesFinished;
    lastCode = code;
    lastDay = day;
    lastPlayerTotal = playerTotal;
    lastOpponentTotal = opponentTotal;
    lastRounds = game->RoundCount;
    Sign(0x6A6Du, playerTotal, opponentTotal, game->RoundCount);
    // One game per state object: the AutoPlayer is stopped before the next game is dealt.
    if (stopAfterGame) autoPlayChecked = false;
  }

  void Sign(std::uint64_t tag, long a, long b, long c) {
    signature = Mix(signature ^ Mix(tag + 31u * static_cast<std::uint64_t>(a) +
                                    977u * static_cast<std::uint64_t>(b) + 7919u * static_cast<std::uint64_t>(c)));
  }

  bool Checking() const { return game != nullptr && breach.empty() && autoPlayChecked; }

  void Fail(const std::string& what) {
    if (!breach.empty()) return;
    std::ostringstream out;
    out << what << " after move " << moves << " (" << lastMove << "), round " << game->RoundNumber << ", turn "
        << game->TurnNumber << ", phase " << game->TurnPhase << "\n"
        << DescribeGame(*game);
    breach = out.str();
  }

  void CheckTable() {
    const std::string problems = CheckInvariants(*game);
    if (!problems.empty()) return Fail(problems);
    for (int m = 1; m <= game->MeldCount; ++m) {
      const std::string wrong = CheckTableMeld(game->TableMelds[m], game->PrefAceCanMeldHigh);
      if (!wrong.empty()) return Fail("table meld " + std::to_string(m) + ": " + wrong);
    }
  }

  void AfterMove(const std::string& what) {
    if (!Checking()) return;
    ++moves;
    lastMove = what;
    Sign(0x4D6Fu, game->DiscardCount > 0 ? game->DiscardPile[game->DiscardCount] : 0, game->MeldCount,
         game->StockNext);
    CheckTable();
  }

  // The round is being scored: the hands are final. The side that went down holds no more than
  // the knock limit, and no meld is left unfinished.
  void RoundEnds() {
    if (!Checking()) return;
    lastMove = "round end";
    CheckTable();
    if (!breach.empty()) return;
    const int knocker = game->KnockState;
    const int deadwood = knocker == SidePlayer ? SumPlayerDeadwood(*game) : SumOpponentDeadwood(*game);
    if ((knocker == SidePlayer || knocker == SideOpponent) && deadwood > game->KnockLimit)
      return Fail("went down with " + std::to_string(deadwood) + " points over the knock limit " +
                  std::to_string(game->KnockLimit));
    for (int m = 1; m <= game->MeldCount; ++m)
      if (game->TableMelds[m].Count < 3) return Fail("an unfinished meld at the end of the round");
    Sign(0x526Fu, knocker, SumPlayerDeadwood(*game), SumOpponentDeadwood(*game));
  }
};

inline void ApplyOptions(Game& game, const Options& options) {
  game.AutoPlayerSkill = options.playerSkill;
  game.PrefOpponentSkill = options.opponentSkill;
  game.ScoringRule = options.rule;
  game.PrefHollywoodScoring = options.rule == 1;
  game.PrefSeriesScoring = options.rule == 2;
  game.PrefOklahoma = options.oklahoma;
  game.PrefDoubleSpade = options.doubleSpade;
  game.PrefDoubleGin = options.doubleGin;
  game.PrefAceCanMeldHigh = options.aceHigh;
  game.PrefLayoffOnGin = options.layoffOnGin;
  game.PrefRankMeldsOnly = options.rankMeldsOnly;
  game.PrefRunMeldsOnly = options.runMeldsOnly;
  game.PrefMustGin = options.mustGin;
  game.PrefTolbeckGin = options.singleSuit;
  game.PrefNoAnimation = !options.animation;
  game.PrefQuickDeal = !options.animation;
}

// One whole game, from the deal to its last round, with the AutoPlayer playing the player.
inline GameResult PlayOneGame(const Options& options, int gameIndex) {
  GameResult result;
  result.played = true;
  auto game = std::make_unique<Game>();
  CheckingOps ops;
  ops.game = game.get();
  platform::FixedClock clock;
  if (options.today) clock.SetToday(*options.today);
  game->ops = &ops;
  game->clock = &clock;
  game->rng.Seed(GameSeed(options.seed, gameIndex));
  ApplyOptions(*game, options);

  // The AutoPlayer's set-up, then its loop.
  game->AutoPlayRunning = true;
  game->AutoPlayQuick = true;
  game->AutoPlayQuiet = true;
  game->CommandBusy = true;
  game->GameNumber = 1;
  game->RoundNumber = 1;
  game->SideToMove = SidePlayer;
  StartNewGame(*game, Mode800);

  struct Progress {
    int serial, turn, stock, pile, melds, cards;
    bool operator==(const Progress&) const = default;
  };
  auto progressOf = [&] {
    return Progress{game->RoundSerial, game->TurnNumber,    game->StockNext,
                    game->DiscardCount, game->MeldCount, game->PlayerCardCount};
  };
  int idle = 0;
  int steps = 0;
  while (ops.autoPlayChecked && ops.breach.empty()) {
    if (++steps > options.maxStepsPerGame) {
      ops.Fail("the game did not end");
      break;
    }
    const Progress before = progressOf();
    game->AiSkill = game->AutoPlayerSkill;
    SetTurnPhase(*game, game->PlayerCardCount == CardsPerHand() && game->KnockState != SideOpponent
                            ? PhaseTakeCard
                            : PhaseMeldOrDiscard);
    game->SideToMove = SidePlayer;
    ShowStatus(*game, 0);
    game->AssistantContinues = false;
    RunAssistant(*game);
    if (game->AssistantContinues && ops.autoPlayChecked) {
      SetTurnPhase(*game, PhaseMeldOrDiscard);
      RunAssistant(*game);
    }
    if (!ops.Checking()) break;
    ops.lastMove = "the player's turn";
    ops.CheckTable();
    if (progressOf() == before) {
      if (++idle >= 3) ops.Fail("the player's turn makes no progress");
    } else {
      idle = 0;
    }
  }
  if (ops.breach.empty() && ops.gamesFinished == 0) ops.Fail("the game stopped before its end");

  result.rounds = ops.lastRounds;
  result.playerPoints = ops.lastPlayerTotal;
  result.opponentPoints = ops.lastOpponentTotal;
  result.code = ops.lastCode;
  result.day = ops.lastDay;
  result.signature = ops.signature;
  if (!ops.breach.empty()) {
    std::ostringstream out;
    out << "breach in game " << gameIndex + 1 << " (seed " << options.seed << ", game seed "
        << GameSeed(options.seed, gameIndex) << "): " << ops.breach;
    result.breach = out.str();
  }
  return result;
}

// The games file of a run's scoreboard, emptied and given the games an existing scoreboard
// holds (an older-format file's as the program's load takes them over). Empty text when it is
// ready, else why the scoreboard is not touched.
inline std::string StartGamesFile(const std::string& scoreboard, const std::string& gamesPath) {
  if (!EmptyFile(gamesPath)) return "cannot write the games file " + gamesPath;
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(scoreboard, error))) return "";
  ScoreLineReader reader(scoreboard);
  if (!reader.IsOpen()) return "cannot read " + scoreboard;
  const bool older = reader.CommasInFirstLine() == 1;
  std::array<long, 4> f{};
  std::ofstream out(gamesPath, std::ios::binary | std::ios::app);
  const GamesRead read = ReadGameLines(reader, older, f, [&](const GameLine& line) { out << FormatGameLine(line); });
  out.close();
  if (read == GamesRead::Damaged) return scoreboard + " is not a scoreboard file that can be read";
  // The rounds of a game in progress would be lost by the rewrite.
  if (read == GamesRead::Separator && reader.Next(4, -1, f) != ScoreLineReader::Result::End)
    return scoreboard + " holds a game in progress";
  if (!out) return "cannot write the games file " + gamesPath;
  return "";
}

// All the games of a run, on options.jobs threads; the totals combine the games in their order.
// Games are handed out in order and folded into the totals in order as they finish; a game
// finished ahead of the fold waits for the ones before it, and no worker runs more than a few
// games ahead of the fold, so the run's memory does not grow with the number of games.
inline Totals Run(const Options& options) {
  const int games = std::max(0, options.games);
  const int jobs = std::clamp(options.jobs, 1, std::max(1, games));
  const int window = 4 * jobs;

  Totals totals;
  std::mutex mutex;
  std::condition_variable progress;
  std::map<int, GameResult> finished;  // games done but not yet folded
  int nextGame = 0;
  int nextFold = 0;
  bool breached = false;  // a breach was seen: no more games are started
  bool folded = false;    // the fold reached a breach: the totals are complete
  const std::string gamesPath = options.scoreboard.empty() ? "" : options.scoreboard + ".games";
  if (!gamesPath.empty()) {
    totals.scoreboardError = StartGamesFile(options.scoreboard, gamesPath);
    if (!totals.scoreboardError.empty()) {
      std::remove(gamesPath.c_str());
      return totals;
    }
  }

  // Folds the finished games that are next in order (with the lock held).
  auto fold = [&] {
    for (auto it = finished.find(nextFold); !folded && it != finished.end(); it = finished.find(nextFold)) {
      const GameResult& r = it->second;
      if (!r.breach.empty()) {
        totals.breach = r.breach;
        folded = true;
      } else {
        ++totals.games;
        totals.rounds += r.rounds;
        if (r.playerPoints > r.opponentPoints) ++totals.playerGames;
        if (r.opponentPoints > r.playerPoints) ++totals.opponentGames;
        totals.playerPoints += r.playerPoints;
        totals.opponentPoints += r.opponentPoints;
        totals.signature = Mix(totals.signature ^ r.signature);
        if (!gamesPath.empty() && totals.scoreboardError.empty() &&
            !AppendGameLine(gamesPath, GameLine{r.code, r.day, r.playerPoints, r.opponentPoints})) {
          totals.scoreboardError = "cannot append to the games file " + gamesPath;
          breached = true;
        }
      }
      finished.erase(it);
      ++nextFold;
    }
  };
  auto worker = [&] {
    for (;;) {
      int i = 0;
      {
        std::unique_lock<std::mutex> lock(mutex);
        progress.wait(lock, [&] { return breached || nextGame >= games || nextGame - nextFold < window; });
        if (breached || nextGame >= games) return;
        i = nextGame++;
      }
      GameResult result = PlayOneGame(options, i);
      {
        std::lock_guard<std::mutex> lock(mutex);
        if (!result.breach.empty()) breached = true;
        finished.emplace(i, std::move(result));
        fold();
      }
      progress.notify_all();
    }
  };
  if (jobs == 1) {
    worker();
  } else {
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j) threads.emplace_back(worker);
    for (auto& t : threads) t.join();
  }
  if (!gamesPath.empty()) {
    int written = 0;
    if (totals.breach.empty() && totals.scoreboardError.empty() &&
        WritePlayerFile(options.scoreboard, gamesPath, options.rule, {}, written) != WriteResult::Written)
      totals.scoreboardError = "cannot write " + options.scoreboard;
    std::remove(gamesPath.c_str());
  }
  return totals;
}

inline std::string SummaryLine(const Totals& t) {
  std::ostringstream out;
  out << "games=" << t.games << " rounds=" << t.rounds << " player_games=" << t.playerGames
      << " opponent_games=" << t.opponentGames << " player_points=" << t.playerPoints
      << " opponent_points=" << t.opponentPoints;
  return out.str();
}

}  // namespace gin::selfplay
