// The self-play statistics run: the computer bids and plays all four seats deal after deal and
// counts the contracts reached and their results in the statistics window's boxes, appends a
// line to a log file for each deal that meets a log's condition, and a summary block to
// "\statfinal.txt" every 1000 deals and at the end. Qt-free: the statistics window mirrors the
// boxes; the Test menu item and the bridge-selfplay driver run the same loop.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bridge {

struct Game;

// Contract types as the boxes group them: no trump (strain 5), majors (3, 4), minors (1, 2).
enum class StatsType { Nt = 0, Major = 1, Minor = 2 };
StatsType StatsTypeOf(int strain);

// One text box: empty until first written, then a whole number shown with a leading blank for
// values not below 0.
struct StatsBox {
  long value = 0;
  bool shown = false;
  void Set(long v) {
    value = v;
    shown = true;
  }
  void Add(long n) { Set(value + n); }
  std::string Text() const;
};

// The boxes of the statistics window, in one grid. The result grid's rows are TextU0..TextU6
// (made with k overtricks) and TextD1..TextD7 (defeated by k, D7 by 7 or more), each per type at
// levels 1..7 and for all types together at index 0. Six of the level-1 cells serve as the
// summary and game-number cells: they are the same boxes, as on the window.
class StatsBoxes {
 public:
  StatsBox& U(int k, StatsType t, int level) { return grid_[Row(k, false)][T(t)][Level(level)]; }
  StatsBox& D(int k, StatsType t, int level) { return grid_[Row(k, true)][T(t)][Level(level)]; }
  StatsBox& UAll(int k) { return all_[Row(k, false)]; }
  StatsBox& DAll(int k) { return all_[Row(k, true)]; }
  const StatsBox& U(int k, StatsType t, int level) const { return grid_[Row(k, false)][T(t)][Level(level)]; }
  const StatsBox& D(int k, StatsType t, int level) const { return grid_[Row(k, true)][T(t)][Level(level)]; }
  const StatsBox& UAll(int k) const { return all_[Row(k, false)]; }
  const StatsBox& DAll(int k) const { return all_[Row(k, true)]; }

  // TextOffNt / TextOffMajor / TextOffMinor: 1..7 made by level, 8..14 made per thousand at
  // level index - 7. TextDef...: 1..7 defeated by level.
  StatsBox& Off(StatsType t, int index) { return off_[T(t)][OffIndex(index)]; }
  StatsBox& Def(StatsType t, int level) { return def_[T(t)][Level(level)]; }
  const StatsBox& Off(StatsType t, int index) const { return off_[T(t)][OffIndex(index)]; }
  const StatsBox& Def(StatsType t, int level) const { return def_[T(t)][Level(level)]; }

  // TextDblNtOff (3..7), TextDblMajOff (4..7), TextDblMinOff (5..7) and the ...Def boxes; null
  // for a type and level that have no box.
  StatsBox* DblOff(StatsType t, int level);
  StatsBox* DblDef(StatsType t, int level);
  const StatsBox* DblOff(StatsType t, int level) const;
  const StatsBox* DblDef(StatsType t, int level) const;

  StatsBox TextOffWon, TextDefWon, TextDblOff, TextDblDef;

  // The shared level-1 cells.
  StatsBox& MadePerThousand() { return D(7, StatsType::Nt, 1); }          // TextD7Nt(1)
  StatsBox& GamesPerThousand() { return D(7, StatsType::Minor, 1); }      // TextD7Minor(1)
  StatsBox& GamesBelowSlamPerThousand() { return D(6, StatsType::Minor, 1); }  // TextD6Minor(1)
  StatsBox& SlamsPerThousand() { return D(7, StatsType::Major, 1); }      // TextD7Major(1)
  StatsBox& GameThousands() { return D(6, StatsType::Major, 1); }         // TextD6Major(1)
  StatsBox& GameRest() { return D(6, StatsType::Nt, 1); }                 // TextD6Nt(1)
  const StatsBox& MadePerThousand() const { return D(7, StatsType::Nt, 1); }
  const StatsBox& GamesPerThousand() const { return D(7, StatsType::Minor, 1); }
  const StatsBox& GamesBelowSlamPerThousand() const { return D(6, StatsType::Minor, 1); }
  const StatsBox& SlamsPerThousand() const { return D(7, StatsType::Major, 1); }

  // Every box of the window once, by its name and index ("TextU2Nt", 3; "TextU2", 0;
  // "TextOffWon", -1 for a box without an index); the shared cells under their grid names.
  template <typename Fn>
  void ForEachBox(Fn fn) const;

  // Which side's label is white: 0 neither yet, 1 LabelOff (the declaring side won the last
  // deal), 2 LabelDef.
  int LastWinner = 0;

 private:
  static int Row(int k, bool defeated);
  static int T(StatsType t) { return static_cast<int>(t); }
  static int Level(int level);
  static int OffIndex(int index);
  std::array<std::array<std::array<StatsBox, 8>, 3>, 14> grid_{};
  std::array<StatsBox, 14> all_{};
  std::array<std::array<StatsBox, 15>, 3> off_{};
  std::array<std::array<StatsBox, 8>, 3> def_{};
  std::array<std::array<StatsBox, 8>, 3> dblOff_{}, dblDef_{};
};

template <typename Fn>
void StatsBoxes::ForEachBox(Fn fn) const {
  static const char* const types[] = {"Nt", "Major", "Minor"};
  static const char* const shortTypes[] = {"Nt", "Maj", "Min"};
  const StatsType all[] = {StatsType::Nt, StatsType::Major, StatsType::Minor};
  fn("TextOffWon", -1, TextOffWon);
  fn("TextDefWon", -1, TextDefWon);
  fn("TextDblOff", -1, TextDblOff);
  fn("TextDblDef", -1, TextDblDef);
  for (int t = 0; t < 3; ++t) {
    const std::string type = types[t];
    for (int i = 1; i <= 14; ++i) fn("TextOff" + type, i, Off(all[t], i));
    for (int level = 1; level <= 7; ++level) fn("TextDef" + type, level, Def(all[t], level));
    for (int k = 0; k <= 6; ++k)
      for (int level = 1; level <= 7 - k; ++level) fn("TextU" + std::to_string(k) + type, level, U(k, all[t], level));
    for (int k = 1; k <= 7; ++k)
      for (int level = 1; level <= 7; ++level) fn("TextD" + std::to_string(k) + type, level, D(k, all[t], level));
    for (int level = 1; level <= 7; ++level) {
      const std::string name = std::string("TextDbl") + shortTypes[t];
      if (const StatsBox* box = DblOff(all[t], level)) fn(name + "Off", level, *box);
      if (const StatsBox* box = DblDef(all[t], level)) fn(name + "Def", level, *box);
    }
  }
  for (int k = 0; k <= 6; ++k) fn("TextU" + std::to_string(k), 0, UAll(k));
  for (int k = 1; k <= 7; ++k) fn("TextD" + std::to_string(k), 0, DAll(k));
}

// m / (m + d) x 1000 as a whole number, halves to even.
long PerThousand(long made, long defeated);

// A number as the print form writes it on its own line: the number-to-text conversion (a
// leading blank for values not below 0), a blank after, CR LF.
std::string PrintNumberLine(double value);
// The number-to-text conversion without the leading blank: whole numbers plainly, fractions
// with up to 15 significant digits and no 0 before the point.
std::string NumberText(double value);

// One log line to append: the file ("\statlog4N.txt" ...) and the record with its CR LF.
struct StatsLogLine {
  std::string file;
  std::string record;
};
// The log lines of a played deal with a contract, in the order they are written.
std::vector<StatsLogLine> StatsLogLines(const Game& g);
// The ten log files' names.
const std::vector<std::string>& StatsLogFiles();
constexpr const char* StatsSummaryFile = "\\statfinal.txt";

// The files of the run: appended to, each line whole in one write, created owner-only. The
// first failure is reported once through onFailure (a folder or file that cannot be written);
// the run goes on counting.
class StatsFiles {
 public:
  explicit StatsFiles(std::string folder) : folder_(std::move(folder)) {}
  const std::string& Folder() const { return folder_; }
  bool Append(std::string_view rulePath, std::string_view text);
  bool Failed() const { return failed_; }
  const std::string& FailureMessage() const { return failure_; }
  std::function<void(const std::string&)> onFailure;

 private:
  std::string folder_;
  bool failed_ = false;
  std::string failure_;
};

// The window's side of the run (all optional).
class StatsRunHooks {
 public:
  virtual ~StatsRunHooks() = default;
  // True when the run is to stop (Test unchecked, the program closing): the running deal is
  // dropped.
  virtual bool StopRequested() { return false; }
  // The run starts: the table comes up in place of the statistics window.
  virtual void RunStarted() {}
  // After NewDeal, after RunAuction, after DoneBidding and ScoreHand (or the pass-out).
  virtual void Dealt(Game&) {}
  virtual void Bid(Game&) {}
  virtual void Finished(Game&, long /*counter*/, bool /*passedOut*/) {}
  // A box changed (repaint it); the winner's label changed.
  virtual void BoxesChanged() {}
};

// The statistics: the boxes, the files and the run state.
class Statistics {
 public:
  explicit Statistics(std::string folder) : files(std::move(folder)) {}

  StatsBoxes boxes;
  StatsFiles files;
  long Counter = 0;       // the deal counter, 1 .. the run's length (+1 after the last deal)
  long LastThousand = 0;  // Counter \ 1000 when the last summary was written
  long DroppedDeals = 0;  // deals abandoned by a failure and dealt again under the same counter

  // Records one played deal with a contract: its log lines, the counters, the summary cells.
  void ScoreHand(Game& g, StatsRunHooks* hooks = nullptr);
  // Appends the summary block to "\statfinal.txt".
  void WriteStatsSummary();
  // The summary block as written (20 lines).
  std::string SummaryBlock() const;
};

constexpr long MaxStatsDeals = 32766;

// Where the Test item's run keeps its files: beside the settings file (Game::DataFolder, or the
// program's per-user data folder).
std::string StatsFolder(const Game& g);

// The run: HumanSeat 0, Dealer 1, Same Dealer off; deals 1 .. deals (at most MaxStatsDeals),
// each bid and played whole (a passed-out deal counts and writes nothing), a summary each
// thousand and once at the end, however the run ends. At the end HumanSeat is 1 again and
// PlayInProgress clear. Returns the deals counted.
long RunStatistics(Game& g, Statistics& stats, long deals, StatsRunHooks* hooks = nullptr);

}  // namespace bridge
