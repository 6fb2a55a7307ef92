/*
 * Maps the settings file onto the members of a Game through one table of pointers: LayoutOf lists,
 * record by record, where each value lives and which range it may have. Writing, reading and
 * resetting walk that same table, so they agree on the order and number of fields. The pointers
 * aim into the Game that was passed in, so a layout is usable only while that object lives.
 * LoadIniFile joins the steps at start-up: it creates a missing file, reads it with a fallback for
 * each field, and moves a damaged file aside before writing the values in use.
 */
#include "bridge/game/settings.h"


#include <array>
#include <climits>
#include <filesystem>
#include <vector>

#include "bridge/game/game.h"
#include "bridge/game/table_ops.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/record_file.h"

namespace bridge {

namespace {

constexpr int kRecords = 23;
constexpr const char* kProgram = "TX47K20";

// One field of a record: a whole number with its range, or a truth value.
struct Field {
  // The Whole and Truth helpers set one of the two pointers and leave the other null; the code
  // that walks a layout picks the field's kind by testing them.
  int* whole = nullptr;
  bool* truth = nullptr;
  int lo = 0;
  int hi = 0;
};

using Layout = std::array<std::vector<Field>, kRecords>;

Field Whole(int& v, int lo, int hi) { return Field{&v, nullptr, lo, hi}; }
// The range stays 0 to 0 because ReadIniFile checks lo and hi for whole numbers only.
Field Truth(bool& v) { return Field{nullptr, &v, 0, 0}; }
Field Integer16(int& v) { return Whole(v, -32768, 32767); }
// The full int range means that a number which fits an int is accepted, negative positions
// included.
Field Twips(int& v) { return Whole(v, INT_MIN, INT_MAX); }

std::vector<Field> Place(WindowPlace& p) {
  return {Twips(p.MaximizedLeft), Twips(p.MaximizedTop), Twips(p.NormalLeft), Twips(p.NormalTop)};
}

// The file, record by record and field by field, over the values of g.
Layout LayoutOf(Game& g) {
  // The order of the entries is the file format, as the records carry no keys. Adding or removing
  // a field changes the record's field count, and ReadIniFile then drops that whole record from
  // existing files; moving a field gives stored values to another setting.
  Layout l;
  l[0] = {Whole(g.HandNumber, 0, 32767), Whole(g.Dealer, 0, Seats),           Whole(g.TrickNumber, 0, HandSize),
          Whole(g.HumanSeat, 0, Seats),  Whole(g.BackgroundColor, 0, 0xFFFFFF), Integer16(g.ShowIntroAgain)};
  // Reserved values are read and written like the others, which keeps the fields after them in
  // their places.
  l[1] = {Integer16(g.ReservedLine2(1)), Integer16(g.ReservedLine2(2)), Whole(g.MainWindowState, 0, 2),
          Whole(g.CardBackIndex, FirstCardBack, LastCardBack)};
  l[2] = Place(g.AllBidsTablePlace);
  l[3] = Place(g.ArrangeHandsPlace);
  l[4] = Place(g.ContinuePlace);
  l[5] = Place(g.CardsPlayedPlace);
  l[6] = Place(g.PlayerAggressivenessPlace);
  l[7] = Place(g.ReservedLine8);
  l[8] = Place(g.ScorePlace);
  l[9] = Place(g.ReservedLine10);
  l[10] = Place(g.SetSpeedPlace);
  l[11] = Place(g.TheHandsPlace);
  l[12] = Place(g.WhosVisiblePlace);
  l[13] = Place(g.WhyPlace);
  l[14] = {Twips(g.WhySize.MaximizedHeight), Twips(g.WhySize.MaximizedWidth), Twips(g.WhySize.NormalHeight),
           Twips(g.WhySize.NormalWidth)};
  for (int seat = 1; seat <= Seats; ++seat) l[15].push_back(Whole(g.Aggressiveness(seat), 0, 4));
  for (int seat = 1; seat <= Seats; ++seat) l[16].push_back(Truth(g.SeatVisible(seat)));
  l[17] = {Truth(g.MenuShowPoints), Truth(g.MenuShowQuickTricks), Truth(g.MenuWhy),
           Whole(g.ArrangementCode, 0, 9999), Integer16(g.ReservedLine18)};
  l[18] = {Truth(g.MenuCardsPlayedUp), Truth(g.MenuBidsUp), Truth(g.MenuScoreUp), Truth(g.MenuBestHands),
           Truth(g.MenuWorstHands)};
  l[19] = {Truth(g.MenuSameDealer),       Truth(g.MenuSameHand),      Truth(g.MenuShowCompBid),
           Truth(g.MenuShowComputerPlay), Truth(g.MenuPlayHandsOnly), Truth(g.MenuBoundsCheck)};
  l[20] = {Truth(g.PipSouth), Truth(g.PipNorth), Truth(g.PipWest), Truth(g.PipEast), Truth(g.ShowWhat)};
  l[21] = {Whole(g.PauseAfterBid, 0, MaxPause), Whole(g.PauseAfterAllBids, 0, MaxPause),
           Whole(g.PauseAfterCard, 0, MaxPause), Whole(g.PauseAfterTrick, 0, MaxPause)};
  l[22] = {Whole(g.WaitMarkAfterBid, 0, MaxPause), Whole(g.WaitMarkAfterAllBids, 0, MaxPause),
           Whole(g.WaitMarkAfterCard, 0, MaxPause), Whole(g.WaitMarkAfterTrick, 0, MaxPause)};
  return l;
}

// Both fields must come from the same place in two layouts: the kind is tested on the target
// alone, and the matching pointer of the source is followed unchecked.
void CopyField(const Field& from, const Field& to) {
  if (to.whole) *to.whole = *from.whole;
  if (to.truth) *to.truth = *from.truth;
}

}  // namespace

std::string SettingsFilePath(const Game& g) {
  const std::string folder = g.DataFolder.empty() ? platform::UserDataFolder(kProgram) : g.DataFolder;
  return platform::ConvertPath(folder, "\\kelv.ini");
}

std::string SettingsFileText(const Game& g) {
  Game& values = const_cast<Game&>(g);  // the layout only reads here
  platform::RecordWriter writer;
  for (const auto& record : LayoutOf(values)) {
    for (const Field& f : record) {
      if (f.whole)
        writer.Whole(*f.whole);
      else
        writer.Truth(*f.truth);
    }
    writer.EndRecord();
  }
  return writer.Contents();
}

void InitDefaultSettings(Game& g) {
  Game defaults;
  // The layout points into the local defaults object, so the copying has to finish before this
  // function returns.
  const Layout from = LayoutOf(defaults);
  const Layout to = LayoutOf(g);
  for (int r = 0; r < kRecords; ++r)
    for (std::size_t i = 0; i < to[r].size(); ++i) CopyField(from[r][i], to[r][i]);
  // The result is dropped here; LoadIniFile learns of a failed write when its own read then fails.
  WriteIniFile(g);
}

bool ReadIniFile(Game& g) {
  Game defaults;
  const Layout fallback = LayoutOf(defaults);
  const Layout fields = LayoutOf(g);
  std::string text;
  const bool readable = platform::ReadFileText(SettingsFilePath(g), text);
  const std::vector<platform::RecordLine> records =
      readable ? platform::ParseRecords(text) : std::vector<platform::RecordLine>{};
  // A surplus record also counts as damage: with 24 records the first 23 are still used, but the
  // result is false.
  bool whole = readable && records.size() == static_cast<std::size_t>(kRecords);
  for (int r = 0; r < kRecords; ++r) {
    // A record with too few or too many fields is not used at all, since its values could belong
    // to other positions.
    const bool present = static_cast<std::size_t>(r) < records.size() &&
                         records[r].FieldCount() == fields[r].size();
    if (!present) whole = false;
    for (std::size_t i = 0; i < fields[r].size(); ++i) {
      const Field& f = fields[r][i];
      bool ok = false;
      if (present && f.whole) {
        int value = 0;
        // The value goes through a local first, so a rejected number does not reach the Game. An
        // aggressiveness of 5, outside 0 to 4, resets that one seat and leaves the rest of the
        // record as read.
        ok = records[r].Whole(i, value) && value >= f.lo && value <= f.hi;
        if (ok) *f.whole = value;
      } else if (present && f.truth) {
        bool value = false;
        ok = records[r].Truth(i, value);
        if (ok) *f.truth = value;
      }
      // A missing record, unreadable text and a number out of range all end here, because ok
      // starts false for each field.
      if (!ok) {
        CopyField(fallback[r][i], f);
        whole = false;
      }
    }
  }
  return whole;
}

bool WriteIniFile(Game& g) { return platform::WriteFileWhole(SettingsFilePath(g), SettingsFileText(g)); }

std::string KeepDamagedSettingsFile(const Game& g) {
  const std::string path = SettingsFilePath(g);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return {};
  // The names tried are ".damaged", then ".damaged.1" up to ".damaged.99". The test for an
  // existing file comes before the rename, which on POSIX would replace an earlier kept copy.
  for (int n = 0; n < 100; ++n) {
    const std::string aside = path + ".damaged" + (n == 0 ? std::string() : "." + std::to_string(n));
    if (std::filesystem::exists(aside, ec)) continue;
    std::filesystem::rename(path, aside, ec);
    return ec ? std::string() : aside;
  }
  return {};
}

void LoadIniFile(Game& g) {
  if (!platform::FileExists(SettingsFilePath(g))) InitDefaultSettings(g);
  // The read also follows a fresh first-run write, so a file that could not be created leads to
  // the message as well; there is then nothing to keep aside.
  if (ReadIniFile(g)) return;
  // The user's file is kept aside before the values in use replace it.
  const std::string aside = KeepDamagedSettingsFile(g);
  WriteIniFile(g);
  std::string message =
      "The settings file kelv.ini could not be read in full. The settings it did not hold are back at their "
      "first-run values, and the file has been written again.";
  if (!aside.empty()) message += "\r\nThe old file was kept as " + aside + ".";
  g.ops->ShowMessage(message);
}

}  // namespace bridge
