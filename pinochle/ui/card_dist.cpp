// The pinochle card distribution: see card_dist.h.
#include "pinochle/ui/card_dist.h"
#include "pinochle/ui/pinochle_table.h"
#include "platform/forms/events.h"

#include <map>

#include "pinochle/engine/player_moves.h"

namespace pinochle_ui {

namespace {

constexpr std::size_t RowLabelChars = 2;  // the suit letter and a blank
// Two letters and a blank; the blank belongs to the entry and to the keys of the colour map.
constexpr std::size_t EntryChars = 3;
// Lets the shared window work on this game. It holds a reference, so the game must outlive the
// window that owns it.
class PinochleDistHost : public framework::CardDistHost {
 public:
  explicit PinochleDistHost(pinochle::Game& game) : game_(game) {}
  bool PointerToButtons() const override { return game_.PrefAutoDialog && !game_.AutoPlayRunning; }
  // Hands out the game's own flag, so what the window writes is seen by the rest of the program.
  bool& NestedDialogOpen() override { return game_.NestedDialogOpen; }
  void ReturnCursorToPlay() override { pinochle::ReturnCursorToPlay(game_); }

 private:
  pinochle::Game& game_;
};

}  // namespace

framework::DistributionCell PinochleDistributionCell(const std::string& entry) {
  const QRgb lightRed = qRgb(255, 0, 0), red = qRgb(128, 0, 0), green = qRgb(0, 128, 0),
             magenta = qRgb(128, 0, 128), lightBlue = qRgb(0, 0, 255), black = qRgb(0, 0, 0);
  // Entries are matched whole, blanks included: "Tr " is found, "Tr" is not. Anything unknown,
  // such as " - " for an unseen card, comes out black.
  static const std::map<std::string, QRgb> colours = {
      {"Tr ", lightRed}, {"Mo ", red},        {"Mp ", red},        {"Ps ", green},     {"Up ", green},
      {"Os ", magenta},  {"Pp ", lightBlue},  {"Po ", lightBlue},  {"Di ", lightBlue},
      // The markers of the 64-card grid.
      {" P ", green},    {" O ", magenta},    {" D ", lightBlue}};
  const auto it = colours.find(entry);
  return {QString::fromStdString(entry), it == colours.end() ? black : it->second};
}

framework::DistributionGrid PinochleDistribution(const std::vector<std::string>& rows) {
  framework::DistributionGrid grid;
  grid.Caption = "Pinochle Card Distribution";
  grid.RowHeader = "C\n\nD\n\nS\n\nH";
  grid.Legend = PinochleDistributionLegend();
  // Without rows the window still gets its caption, row header and legend; rows[0] below needs at
  // least one row.
  if (rows.empty()) return grid;
  grid.ColumnHeader = rows[0];
  for (std::size_t r = 1; r < rows.size(); ++r) {
    std::vector<framework::DistributionCell>& cells = grid.Rows.emplace_back();
    // In "C Tr  - Up " the label fills positions 0 and 1, and the entries start at 2, 5 and 8. A
    // row no longer than its label gives an empty list of cells.
    for (std::size_t at = RowLabelChars; at < rows[r].size(); at += EntryChars)
      cells.push_back(PinochleDistributionCell(rows[r].substr(at, EntryChars)));
  }
  return grid;
}

std::string PinochleDistributionLegend() {
  return framework::LegendText({"Tr:  Upturned trump card",
                                "",
                                "Po: Played by opponent",
                                "Pp: Played by player",
                                "",
                                "Up: Unseen in player hand",
                                "",
                                "Mo: Melded by opponent",
                                "Mp: Melded by player",
                                "",
                                " -  Unseen (in stock or opponent hand)"});
}

CardDistWindow::CardDistWindow(framework::TableWindow& table, pinochle::Game& game,
                               const std::vector<std::string>& rows)
    : framework::CardDistWindow(table, game, PinochleDistribution(rows), std::make_unique<PinochleDistHost>(game)) {}

// ---- the window's entry ----

void PinochleTable::ShowCardDistribution(const std::vector<std::string>& rows) {
  CardDistWindow window(*this, game_, rows);
  // The window lives just for this call; a program that is quitting does not enter its event loop.
  if (!platform::forms::IsQuitting()) window.exec();
}

}  // namespace pinochle_ui
