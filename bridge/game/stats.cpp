/*
 * Runs deals with the computer in all seats and turns each result into counters, rates and log
 * lines. RunStatistics takes a deal through dealing, auction and play, and hands a contract to
 * ScoreHand, which appends the log lines, raises the counters in the boxes and then works out the
 * rates from them. SummaryBlock reads those boxes back, so its figures are as fresh as the last
 * scored hand. The boxes are not cleared when a run starts: a second run on the same Statistics
 * object adds to the first, while Counter and LastThousand start again.
 */
#include "bridge/game/stats.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

#include "bridge/bidding/auction.h"
#include "bridge/game/game.h"
#include "bridge/game/hand_cycle.h"
#include "bridge/game/table_ops.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/record_file.h"

namespace bridge {

StatsType StatsTypeOf(int strain) {
  // No trump is tested first because its strain, 5, would also pass the test for majors.
  if (strain == NoTrump) return StatsType::Nt;
  return strain >= 3 ? StatsType::Major : StatsType::Minor;
}

std::string StatsBox::Text() const {
  if (!shown) return {};
  return (value >= 0 ? " " : "") + std::to_string(value);
}

// Made results take rows 0 to 6 and defeats rows 7 to 13 of one grid, so down 1 is row 7 and down
// 7 is row 13. Other values throw before they can index outside the array.
int StatsBoxes::Row(int k, bool defeated) {
  if (defeated ? (k < 1 || k > 7) : (k < 0 || k > 6)) throw std::out_of_range("statistics row");
  return defeated ? 6 + k : k;
}

int StatsBoxes::Level(int level) {
  // Level 0 passes the check since the arrays have a slot for it, though contracts use 1 to 7.
  if (level < 0 || level > 7) throw std::out_of_range("statistics level");
  return level;
}

int StatsBoxes::OffIndex(int index) {
  if (index < 1 || index > 14) throw std::out_of_range("statistics index");
  return index;
}

namespace {

// The lowest level that has a doubled-contract box: the game level of the type.
int GameLevel(StatsType t) { return t == StatsType::Nt ? 3 : t == StatsType::Major ? 4 : 5; }

}  // namespace

// Callers must test for null: a doubled 3 of a minor has no box, as the first one for that type is
// at level 5.
StatsBox* StatsBoxes::DblOff(StatsType t, int level) {
  return level >= GameLevel(t) && level <= 7 ? &dblOff_[T(t)][level] : nullptr;
}
StatsBox* StatsBoxes::DblDef(StatsType t, int level) {
  return level >= GameLevel(t) && level <= 7 ? &dblDef_[T(t)][level] : nullptr;
}
const StatsBox* StatsBoxes::DblOff(StatsType t, int level) const {
  // Casting const away shares the level test; the called overload only takes an address and
  // changes nothing.
  return const_cast<StatsBoxes*>(this)->DblOff(t, level);
}
const StatsBox* StatsBoxes::DblDef(StatsType t, int level) const {
  return const_cast<StatsBoxes*>(this)->DblDef(t, level);
}

// The caller makes sure that the sum is not 0, since 0 / 0 has no value that converts to long. 2
// made and 1 defeated give 667; 1 and 15 give 62.5, which goes to the even 62.
long PerThousand(long made, long defeated) {
  const double rate = static_cast<double>(made) / static_cast<double>(made + defeated) * 1000.0;
  return static_cast<long>(std::nearbyint(rate));
}

std::string NumberText(double value) {
  // The size limit keeps the cast inside the range of long long; larger whole numbers take the
  // general form below, such as 1E+20.
  if (value == std::trunc(value) && std::fabs(value) < 1e15) return std::to_string(static_cast<long long>(value));
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  std::string text = buffer;
  for (char& c : text)
    if (c == 'e') c = 'E';
  // The zero before the point goes, with or without a sign: 0.5 becomes .5 and -0.25 becomes -.25.
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
  return text;
}

std::string PrintNumberLine(double value) { return (value >= 0 ? " " : "") + NumberText(value) + " \r\n"; }

const std::vector<std::string>& StatsLogFiles() {
  // StatsLogLines spells out the same names, so a new log has to be entered in both places.
  static const std::vector<std::string> files = {
      "\\statlog4N.txt", "\\statlogNG.txt", "\\statlogNB.txt", "\\statlogB1.txt", "\\statlogR1.txt",
      "\\statlog5S.txt", "\\statlogD4.txt", "\\statlogM7.txt", "\\statlogRD.txt", "\\statlogD1.txt"};
  return files;
}

namespace {

// The game number as the table's game-number box holds it: the hand number.
long GameNumber(const Game& g) { return g.HandNumber; }

int DeclaringSide(const Game& g) { return g.DeclaringPairSum < 5 ? 1 : 2; }

// A bid code is strain times 10 plus level. For 54, four no trump, the target is 4 + 6 = 10
// tricks, so 9 tricks give -1 and 11 give 1.
int ContractResult(const Game& g) { return g.Tricks(DeclaringSide(g)) - (g.HighBid % 10 + 6); }

// Whether the deal goes to "\statlogRD.txt".
bool RedoubleTest(const Game& g) {
  const int declarer = g.Declarer, dummy = g.Dummy;
  auto c = [&](int seat) { return CountSeatCalls(g, seat); };
  auto b = [&](int seat, int k) { return CallAt(g, seat, k); };
  // The first of the four cases that fits decides, even if its answer is false. Each looks for a
  // redouble by the partner of the hand that made the final bid, one call further back in the last
  // two cases. The count tests keep the call index at 1 or more. A deal that fits no case is
  // logged too.
  const bool undoubled = g.DoubleState == 0;
  if (GetLastCall(g, dummy) == g.HighBid && undoubled) return c(declarer) > 1 && b(declarer, c(declarer) - 1) == Redouble;
  if (GetLastCall(g, declarer) == g.HighBid && undoubled) return c(dummy) > 1 && b(dummy, c(dummy) - 1) == Redouble;
  if (b(dummy, c(dummy) - 1) == g.HighBid) return c(declarer) > 2 && b(declarer, c(declarer) - 2) == Redouble;
  if (b(declarer, c(declarer) - 1) == g.HighBid) return c(dummy) > 2 && b(dummy, c(dummy) - 2) == Redouble;
  return true;
}

}  // namespace

std::vector<StatsLogLine> StatsLogLines(const Game& g) {
  std::vector<StatsLogLine> lines;
  const int declarer = g.Declarer, dummy = g.Dummy;
  // This guard comes before the HandInfo lookups below, which use declarer and dummy as seat
  // numbers.
  if (g.HighBid == 0 || declarer < 1 || declarer > Seats || dummy < 1 || dummy > Seats) return lines;
  const int strain = g.HighBid / 10, level = g.HighBid % 10;
  const int side = DeclaringSide(g);
  const int r = ContractResult(g);
  const long gameNumber = GameNumber(g);
  const int points = g.HandInfo(declarer).Points + g.HandInfo(dummy).Points;
  // The first and third columns vary by log; points, result and game number are common to all of
  // them.
  auto add = [&](const char* file, long first, long third) {
    platform::RecordWriter w;
    w.Text("          ").Whole(first).Whole(points).Whole(third).Whole(r).Whole(gameNumber).EndRecord();
    lines.push_back({file, w.Contents()});
  };
  const int fit = g.HandInfo(declarer).BestFit;
  // At most one of these three logs gets a line. The tests further down are independent, so one
  // deal can add a line to several files.
  if (g.HighBid == BidCode(NoTrump, 4)) {
    add("\\statlog4N.txt", fit, g.HighBid);
  } else if (strain == NoTrump) {
    add("\\statlogNG.txt", fit, g.HighBid);
  } else if (g.HandInfo(dummy).NoTrumpOk < 0 || g.HandInfo(declarer).NoTrumpOk < 0) {
    add("\\statlogNB.txt", fit, g.HighBid);
  }
  const int trumps = g.SideTrumpsAtStart;
  const int tricks = g.Tricks(side);
  if (level == 1 && tricks < 7) add("\\statlogB1.txt", trumps, g.HighBid);
  if (GetFirstRealBid(g, g.Responder) == Redouble) add("\\statlogR1.txt", trumps, g.HighBid);
  if ((strain == 1 || strain == 2) && level == 5 && g.Tricks(2) > 2) add("\\statlog5S.txt", trumps, g.HighBid);
  if (r < -3) add("\\statlogD4.txt", trumps, g.HighBid);
  if ((tricks == 13 && level < 5) || (tricks == 12 && level < 4)) add("\\statlogM7.txt", trumps, g.HighBid);
  if (RedoubleTest(g)) add("\\statlogRD.txt", trumps, g.HighBid);
  // The third column holds GerberAsker here, where the other logs have the bid.
  if ((level == 6 || level == 7) && r < 0) add("\\statlogD1.txt", trumps, g.GerberAsker);
  return lines;
}

bool StatsFiles::Append(std::string_view rulePath, std::string_view text) {
  std::string path;
  int fd = -1;
  if (!folder_.empty()) {
    path = platform::ConvertPath(folder_, rulePath);
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  } else {
    // No system call ran in this branch, so errno is set by hand to give the failure message a
    // reason.
    errno = ENOENT;
  }
  bool ok = fd >= 0;
  const char* data = text.data();
  std::size_t left = text.size();
  while (ok && left > 0) {
    const ssize_t n = ::write(fd, data, left);
    // An interrupted write is simply repeated; a partial one moves data forward and the loop sends
    // the rest.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  // The error is taken before close, which may overwrite errno. If only close fails, the message
  // carries no reason.
  const int error = ok ? 0 : errno;
  if (fd >= 0 && ::close(fd) != 0 && ok) ok = false;
  // The flag silences later reports only: each further call still tries to write and returns its
  // own result.
  if (!ok && !failed_) {
    failed_ = true;
    failure_ = "The statistics could not be written to " + (path.empty() ? std::string("(no folder)") : path) +
               (error != 0 ? std::string(": ") + std::strerror(error) : std::string());
    if (onFailure) onFailure(failure_);
  }
  return ok;
}

namespace {

template <typename Box>
long Sum(Box box, StatsType t, int from, int to) {
  long n = 0;
  for (int level = from; level <= to; ++level) n += box(t, level).value;
  return n;
}

// Made and defeated counts over the levels of each type from its first level given.
struct Range {
  int nt, major, minor, top;
};

// Range gives the first level for each type and a common top. {3, 4, 5, 5} covers no trump 3 to 5,
// majors 4 to 5 and minors at 5. With no contract in the range the cell keeps what it had, blank
// if it was not yet written.
void SetRangeRate(StatsBoxes& boxes, StatsBox& cell, Range range) {
  auto off = [&](StatsType t, int level) -> const StatsBox& { return boxes.Off(t, level); };
  auto def = [&](StatsType t, int level) -> const StatsBox& { return boxes.Def(t, level); };
  const int top = range.top;
  const long made = Sum(off, StatsType::Nt, range.nt, top) + Sum(off, StatsType::Major, range.major, top) +
                    Sum(off, StatsType::Minor, range.minor, top);
  const long defeated = Sum(def, StatsType::Nt, range.nt, top) + Sum(def, StatsType::Major, range.major, top) +
                        Sum(def, StatsType::Minor, range.minor, top);
  if (made + defeated != 0) cell.Set(PerThousand(made, defeated));
}

constexpr StatsType AllTypes[] = {StatsType::Nt, StatsType::Major, StatsType::Minor};

}  // namespace

void Statistics::ScoreHand(Game& g, StatsRunHooks* hooks) {
  if (g.HighBid == 0) return;
  const int level = g.HighBid % 10;
  const StatsType type = StatsTypeOf(g.HighBid / 10);
  const int r = ContractResult(g);
  g.ops->LetEventsRun();

  for (const StatsLogLine& line : StatsLogLines(g)) files.Append(line.file, line.record);

  const bool made = r >= 0;
  boxes.LastWinner = made ? 1 : 2;
  (made ? boxes.TextOffWon : boxes.TextDefWon).Add(1);
  // The totals count from level 3 for each type, while the box by level may be missing, so a
  // doubled 3 of a minor raises only the total.
  if (g.DoubleState == 1 && level > 2) {
    (made ? boxes.TextDblOff : boxes.TextDblDef).Add(1);
    if (StatsBox* box = made ? boxes.DblOff(type, level) : boxes.DblDef(type, level)) box->Add(1);
  }

  const long gameNumber = GameNumber(g);
  // The number is split over two cells: 12345 shows as 12 and 345.
  boxes.GameThousands().Set(gameNumber / 1000);
  boxes.GameRest().Set(gameNumber % 1000);

  if (made) {
    boxes.U(r, type, level).Add(1);
    boxes.Off(type, level).Add(1);
    boxes.UAll(r).Add(1);
  } else {
    // Heavier defeats share the last row: a grand slam with no tricks is down 13 and counts as 7.
    // Made results need no limit, as level 1 with 13 tricks gives 6.
    const int down = std::min(-r, 7);
    boxes.D(down, type, level).Add(1);
    boxes.Def(type, level).Add(1);
    boxes.DAll(down).Add(1);
  }

  // The rate waits for the first defeat. It shares its cell with the count for one no trump down
  // 7, so it has to be set after the counters above.
  if (boxes.TextDefWon.value > 0)
    boxes.MadePerThousand().Set(PerThousand(boxes.TextOffWon.value, boxes.TextDefWon.value));
  SetRangeRate(boxes, boxes.GamesPerThousand(), {3, 4, 5, 7});
  SetRangeRate(boxes, boxes.GamesBelowSlamPerThousand(), {3, 4, 5, 5});
  SetRangeRate(boxes, boxes.SlamsPerThousand(), {6, 6, 6, 7});

  // Rates sit 7 places above their counts, so level 4 is stored at index 11. A level without a
  // defeat gets no rate.
  for (StatsType t : AllTypes)
    if (boxes.Def(t, level).value > 0)
      boxes.Off(t, 7 + level).Set(PerThousand(boxes.Off(t, level).value, boxes.Def(t, level).value));

  if (hooks) hooks->BoxesChanged();
}

std::string Statistics::SummaryBlock() const {
  auto off = [&](StatsType t, int level) -> const StatsBox& { return boxes.Off(t, level); };
  auto def = [&](StatsType t, int level) -> const StatsBox& { return boxes.Def(t, level); };
  auto both = [&](auto box, int level) {
    return box(StatsType::Nt, level).value + box(StatsType::Major, level).value + box(StatsType::Minor, level).value;
  };
  long made = 0, defeated = 0;
  for (int k = 0; k <= 6; ++k) made += boxes.UAll(k).value;
  for (int k = 1; k <= 6; ++k) defeated += boxes.DAll(k).value;
  long allOff = 0, allDef = 0;
  for (int level = 1; level <= 7; ++level) {
    allOff += both(off, level);
    allDef += both(def, level);
  }
  // The order of the values is the order of lines in the file. Doubles are used because the ratio
  // can be a fraction; the others are whole. After a run Counter is one past the last counted
  // deal, hence the subtraction.
  const double lines[] = {
      static_cast<double>(Counter - 1),
      static_cast<double>(boxes.MadePerThousand().value),
      static_cast<double>(boxes.GamesBelowSlamPerThousand().value),
      static_cast<double>(boxes.GamesPerThousand().value),
      static_cast<double>(boxes.SlamsPerThousand().value),
      defeated != 0 ? static_cast<double>(made) / static_cast<double>(defeated) : 0.0,
      static_cast<double>(Sum(off, StatsType::Nt, 1, 7)),
      static_cast<double>(Sum(def, StatsType::Nt, 1, 7)),
      static_cast<double>(allOff),
      static_cast<double>(allDef),
      static_cast<double>(boxes.Off(StatsType::Nt, 3).value),
      static_cast<double>(boxes.Def(StatsType::Nt, 3).value),
      static_cast<double>(boxes.Off(StatsType::Major, 4).value),
      static_cast<double>(boxes.Def(StatsType::Major, 4).value),
      static_cast<double>(boxes.Off(StatsType::Minor, 5).value),
      static_cast<double>(boxes.Def(StatsType::Minor, 5).value),
      static_cast<double>(both(off, 6)),
      static_cast<double>(both(def, 6)),
      static_cast<double>(both(off, 7)),
  };
  std::string block;
  for (double value : lines) block += PrintNumberLine(value);
  block += platform::RecordWriter().Whole(both(def, 7)).EndRecord().Contents();
  return block;
}

void Statistics::WriteStatsSummary() { files.Append(StatsSummaryFile, SummaryBlock()); }

namespace {

// Consecutive failed deals after which the run gives up rather than deal for ever.
constexpr int MaxFailedDeals = 100;

}  // namespace

std::string StatsFolder(const Game& g) {
  return g.DataFolder.empty() ? platform::UserDataFolder("TX47K20") : g.DataFolder;
}

long RunStatistics(Game& g, Statistics& stats, long deals, StatsRunHooks* hooks) {
  StatsRunHooks none;
  if (hooks == nullptr) hooks = &none;
  // A negative request becomes 0: no deal is played, but the final summary is still written.
  deals = std::clamp(deals, 0L, MaxStatsDeals);
  hooks->RunStarted();
  g.HumanSeat = 0;
  g.Dealer = South;
  g.SameDealer = false;
  stats.LastThousand = 0;
  long counted = 0;
  int failures = 0;
  bool stopped = false;
  // The counter moves only at the end of the body, so a deal that failed is repeated under its
  // number.
  for (stats.Counter = 1; stats.Counter <= deals;) {
    if ((stopped = hooks->StopRequested())) break;
    bool passedOut = false;
    try {
      g.BiddingInProgress = true;
      NewDeal(g);
      hooks->Dealt(g);
      RunAuction(g);
      g.BiddingInProgress = false;
      if ((stopped = hooks->StopRequested())) break;
      hooks->Bid(g);
      passedOut = !HasContract(g);
      if (!passedOut) {
        g.PlayInProgress = true;
        DoneBidding(g);
        // The stop test has to come before the restart test: a stop can itself set RestartRequest,
        // and would otherwise be counted as a failed deal.
        if ((stopped = hooks->StopRequested())) break;
        if (g.RestartRequest != 0) throw std::runtime_error("the hand was abandoned");
        stats.ScoreHand(g, hooks);
      }
    } catch (const std::exception&) {
      // The deal is dealt again under the same counter.
      g.BiddingInProgress = false;
      g.RestartRequest = 0;
      ++stats.DroppedDeals;
      // Only failures in a row count towards the limit, as a finished deal sets the number back to
      // 0. Giving up still leads to the final summary.
      if (++failures >= MaxFailedDeals) break;
      continue;
    }
    failures = 0;
    ++counted;
    hooks->Finished(g, stats.Counter, passedOut);
    // Comparing thousands instead of testing for a multiple of 1000 keeps a summary from being
    // lost: if deal 1000 is passed out, deal 1001 writes it when it has a contract, because 1 is
    // still above 0.
    if (!passedOut && stats.Counter / 1000 > stats.LastThousand) {
      stats.LastThousand = stats.Counter / 1000;
      stats.WriteStatsSummary();
    }
    ++stats.Counter;
  }
  stats.WriteStatsSummary();
  // A stop may have come as a request to leave the running hand: it is dropped here.
  if (stopped) g.RestartRequest = 0;
  g.BiddingInProgress = false;
  g.PlayInProgress = false;
  g.HumanSeat = South;
  return counted;
}

}  // namespace bridge
