// MDIKELV, the bridge program's main window: a multiple-document parent whose menus drive the
// program and whose children show the card table, the bids, the cards played, the score card
// and the Why window. It is the engine's TableOps: the engine runs a whole hand inside the Deal
// command, and every pause and wait of the hand is a local event loop here, in which the
// human's gestures run (through the engine's handlers) and end the wait they answer.
#pragma once

#include <QAction>
#include <QColor>
#include <QEventLoop>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bridge/game/program_settings.h"
#include "bridge/game/table_ops.h"
#include "bridge/game/window_places.h"
#include "platform/carddraw/card_library.h"

namespace bridge {

struct Game;
class Statistics;

namespace ui {

class FormTheHands;
class FormAllBidsTable;
class FormCardsPlayed;
class FormScore;
class FormWhy;
class FormContinue;
class FormStats;

// The local event loops of the running hand. A wait runs until its condition holds; Wake, run
// after every handler, ends each wait whose condition now holds (an outer one returns as soon as
// control comes back to it). A pause is the same loop ended by its own timer.
class WaitLoops {
 public:
  void Until(const std::function<bool()>& done);
  void For(int ms, const std::function<bool()>& stop);
  void Wake();
  int Running() const { return static_cast<int>(active_.size()); }

 private:
  struct Entry {
    QEventLoop* loop;
    std::function<bool()> done;
  };
  void Run(QEventLoop& loop, const std::function<bool()>& done);
  std::vector<Entry*> active_;
};

constexpr const char* ProgramTitle = "Trestlewick";
constexpr const char* MissingLibraryMessage = "File cards.dll not found in application directory";

class MDIKELV : public QMainWindow, public TableOps {
 public:
  explicit MDIKELV(Game& g, QWidget* parent = nullptr);
  ~MDIKELV() override;

  // Start-up; false when the program cannot run (the card library is missing) and has said so.
  bool Form_Load();
  // The Deal command (menu, deck): starts the hand cycle, or asks the running one for a new hand.
  void MenuDeal_Click();
  // A handler of the window: runs inside the hand's waits; a failure becomes the hand's abandon
  // request, and every wait whose flag it cleared ends.
  void Handle(const std::function<void()>& handler);

  // ---- TableOps ----
  void LetEventsRun() override;
  void WaitForEvents(int hundredths) override;
  void ShowBidButtons() override;
  void ShowCall(int seat, int strain, int level) override;
  int WaitForHumanCall(Game& g, int suggestion) override;
  void PutCard(int seat, int slot) override;
  void SetPipOrder() override;
  int WaitForHumanCard(Game& g, int seat, int suggestion) override;
  void ShowPlayedCard(int seat, int card) override;
  void ShowDummy() override;
  void ShowTrickTaken(int winner) override;
  std::string ScoreCardGameCaption(int index) override;
  void ShowMessage(const std::string& text) override;
  void WaitForContinue(Game& g, const ContinuePrompt& prompt) override;
  void ShowWhyText(const std::string& text) override;
  void ScoreCardChanged() override;
  void ShowScoreCard() override;
  void ShowScoringTable() override;
  void BeginHand() override;
  void ClearTableForNewHand() override;
  void HandDealt() override;
  void EndAuction() override;
  void BeginPlay() override;
  void EndPlay() override;
  bool AskYesNo(const std::string& text) override;
  void HideBidButtons() override;
  void MakeBidVisible(int seat, int suit, int level) override;
  void ShowContract() override;
  void ShowCardsPlayed() override;
  void ResetTableForm() override;
  void ClearCalls() override;
  void ShowHonours(Game& g, int holder, const ContinuePrompt& prompt) override;
  void DrawDeck() override;
  void FocusBidButton(int index) override;
  void SetPointer(bool raise) override;
  void ShowTakeBack() override;

  // South's points and quick tricks in the View menu (and the bids table when asked for).
  void DisplayInfo();

  // ---- the windows and menus, by the names the rules give them ----
  FormTheHands* table() const { return table_; }
  FormAllBidsTable* bids() const { return bids_; }
  FormCardsPlayed* cardsPlayed() const { return cardsPlayed_; }
  FormScore* score() const { return score_; }
  FormWhy* why() const { return why_; }
  FormContinue* continueWindow() const { return continue_; }
  FormStats* stats() const { return statsWindow_; }
  bool TestRunning() const { return testRunning_; }
  const Statistics* statistics() const { return stats_.get(); }
  QMdiSubWindow* SubWindowOf(QWidget* child) const;
  QAction* Menu(const std::string& name) const;
  WaitLoops& waits() { return waits_; }
  bool BidsShown() const { return bidsShown_; }
  bool CardsPlayedShown() const { return cardsPlayedShown_; }
  // The colour dialog: the colour chosen, or nothing when it was cancelled (the platform's
  // dialog unless set).
  std::function<std::optional<QColor>(const QColor& initial)> chooseColour;
  // A floating window's activation (back to its stored place when it moved from it) and
  // deactivation (its place stored and the file written by its rule, then hidden by its
  // "Always Up" mark); the MDI area's activation change runs both.
  void Form_Activate(QWidget* child);
  void Form_Deactivate(QWidget* child);
  void SubWindowActivated(QMdiSubWindow* sub);
  // The Test, Stats, splash and author-text items, shown by Ctrl+Shift+H.
  void ShowHiddenItems();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  QAction* AddItem(QMenu* menu, const std::string& name, const QString& caption, bool check,
                   const std::function<void(bool)>& onClick = {});
  void ApplyMarks();
  void Form_Resize();
  void Form_Unload();
  void ShowChild(QWidget* child, bool shown);
  void ShowTable();
  void PlaceChild(QWidget* child, const WindowPlace& place);
  void WhyTextWithApology(const std::string& why);
  void TextWhyForCall(int suggestion);
  void FocusSuggestion();
  // Opens an option dialog modally, made anew so that it starts from the settings in use.
  template <typename Dialog>
  void OpenDialog() {
    Dialog dialog(g_, this);
    dialog.Form_Load();
    dialog.exec();
  }
  void MenuSetBackgroundColor_Click();
  void MenuTest_Click(bool checked);
  void RunTest();
  void EnsureStats();
  std::optional<FloatingWindow> FloatingOf(QWidget* child) const;
  WindowGeometry GeometryOf(QWidget* child, FloatingWindow w) const;
  void MessageBox(int icon, const QString& title, const std::string& text);

  Game& g_;
  platform::carddraw::CardLibrary library_;
  QMdiArea* mdi_ = nullptr;
  FormTheHands* table_ = nullptr;
  FormAllBidsTable* bids_ = nullptr;
  FormCardsPlayed* cardsPlayed_ = nullptr;
  FormScore* score_ = nullptr;
  FormWhy* why_ = nullptr;
  FormContinue* continue_ = nullptr;
  std::map<std::string, QAction*> menus_;
  WaitLoops waits_;
  bool bidsShown_ = false;
  bool cardsPlayedShown_ = false;
  bool loaded_ = false;
  bool unloaded_ = false;
  bool resumePrinted_ = false;  // the author's text prints once a run
  // The statistics run: its counts live from the first Test or Stats to the end of the program.
  std::unique_ptr<Statistics> stats_;
  FormStats* statsWindow_ = nullptr;
  bool testRunning_ = false;
  bool testAfterHand_ = false;
  QWidget* active_ = nullptr;  // the active MDI child  // Test was checked during a hand: the run follows its end
};

}  // namespace ui
}  // namespace bridge
