// The card distribution of the gin rummy table: see card_dist.h.
#include "table/card_dist.h"

#include "gin/cards.h"
#include "gin/game.h"
#include "platform/forms/events.h"
#include "table/main_window.h"

namespace table {

namespace {
// Turns the game's card knowledge into a coloured grid of suits by ranks and shows it in the
// shared distribution window. The grid is filled once, while the window is constructed: each code
// from CardMatrix becomes a text and a colour through DistributionEntryFor. A small host object
// lets the shared window reach the live game for its pointer setting, its nested-dialog flag and
// the return of the cursor.
constexpr int Ranks = 13;
constexpr int Suits = 4;
class GinDistHost : public framework::CardDistHost {
 public:
  explicit GinDistHost(GinTable& table) : table_(table), game_(table.game()) {}
  bool PointerToButtons() const override { return game_.PrefAutoDialog && !game_.AutoPlayRunning; }
  // The reference is to the game's own flag, so whatever is written through it changes the game's
  // state directly.
  bool& NestedDialogOpen() override { return game_.NestedDialogOpen; }
  void ReturnCursorToPlay() override { table_.ReturnCursorToPlay(); }

 private:
  GinTable& table_;
  gin::Game& game_;
};

framework::DistributionGrid GinDistribution(const gin::Game& g) {
  framework::DistributionGrid grid;
  grid.Caption = std::string(ProgramTitle) + " Card Distribution";
  grid.ColumnHeader = " A  2  3  4  5  6  7  8  9 10  J  Q  K";
  grid.RowHeader = "C\n\nD\n\nS\n\nH";
  // Suits and ranks count from 1, and a row meets its header letter by order alone: suit 1 becomes
  // the C row, suit 4 the H row.
  for (int suit = 1; suit <= Suits; ++suit) {
    std::vector<framework::DistributionCell>& row = grid.Rows.emplace_back();
    for (int rank = 1; rank <= Ranks; ++rank) {
      const DistributionEntry entry = DistributionEntryFor(g.CardMatrix(rank, suit));
      row.push_back({QString::fromLatin1(entry.Text), entry.Colour});
    }
  }
  grid.Legend = DistributionLegendText();
  return grid;
}
}  // namespace

DistributionEntry DistributionEntryFor(int code) {
  const QRgb olive = qRgb(128, 128, 0), green = qRgb(0, 128, 0), magenta = qRgb(128, 0, 128),
             blue = qRgb(0, 0, 255), black = qRgb(0, 0, 0);
  // Only exact codes or open ranges match: 13001 gives Mo, 12005 gives Ps, 12000 gives Pu, and an
  // unlisted code such as 0 or 10003 falls through to the dash.
  if (code > 13000) return {"Mo ", olive};
  if (code == 13000) return {"Mp ", olive};
  if (code > 12000 && code < 13000) return {"Ps ", green};
  if (code == 12000) return {"Pu ", green};
  if (code == 11000) return {"Os ", magenta};
  if (code == 10000) return {"Di ", blue};
  if (code == 10001) return {"Do ", blue};
  if (code == 10002) return {"Dp ", blue};
  return {" - ", black};
}

std::string DistributionLegendText() {
  return framework::LegendText({"Di: Initial discard from stock",
                                "",
                                "Do: Discarded by opponent",
                                "Dp: Discarded by player",
                                "",
                                "Os: Seen taken by opponent",
                                "",
                                "Ps: Seen taken by player",
                                "Pu: Unseen in player hand",
                                "",
                                "Mo: Melded by opponent",
                                "Mp: Melded by player",
                                "",
                                " -  Unseen (in stock or opponent hand)"});
}

CardDistWindow::CardDistWindow(GinTable& table)
    : framework::CardDistWindow(table, table.game(), GinDistribution(table.game()),
                                std::make_unique<GinDistHost>(table)) {}

// ---- the window's entry ----

void Main::ShowCardDistribution() {
  CardDistWindow window(*this);
  BoxOpened();
  // Tested right before the modal loop, so a program that is already quitting doesn't enter it.
  if (!platform::forms::IsQuitting()) window.exec();
}

}  // namespace table
