// The shared menus and the command bodies alike in both programs; see menu_bar.h.
#include "framework/ui/menu_bar.h"

#include <QMenuBar>
#include <algorithm>
#include <initializer_list>

#include "framework/table_ops.h"
#include "framework/ui/media.h"

namespace framework {

namespace {
// The message box's icons and its first answer.
constexpr int IconQuestion = 2;
constexpr int IconWarning = 3;
constexpr int IconNotice = 4;
constexpr int IconInfo = 5;
// ShowMessageDialog's answers count the buttons from 1 in the order they are passed, so a box
// tested against this must put "Yes" first.
constexpr int AnswerYes = 1;
// Pointer kinds.
constexpr int PointerDefault = 0;
constexpr int PointerHourglass = 11;
}  // namespace

// ---- the menus ----

QMenu* MenuBuilder::Menu(const char* name, const char* caption) {
  QMenu* m = window_.menuBar()->addMenu(QString::fromUtf8(caption));
  m->setObjectName(name);
  // aboutToShow fires before the menu is drawn, so what the opener enables or disables already
  // holds when the items appear. The opener is copied into the connection because BuildMainMenus
  // keeps its builder only while it builds.
  QObject::connect(m, &QMenu::aboutToShow, &window_, [opens = opens_, m] { opens(m); });
  return m;
}

QAction* MenuBuilder::Item(QMenu* menu, const char* name, const std::string& caption, std::function<void()> command,
                           bool guarded) {
  QAction* a = menu->addAction(QString::fromStdString(caption));
  // EnableNamedItem finds the item by this object name, so a renamed item also needs its callers
  // or their aliases changed.
  a->setObjectName(name);
  // A guarded item only beeps while MenuBusy (worked out when its menu opened) says a command or
  // the AutoPlayer runs; how it runs otherwise is the program's guard.
  QObject::connect(a, &QAction::triggered, &window_, [guard = guard_, command = std::move(command), guarded] {
    // The guard receives the command unrun and decides whether to call it; an unguarded command
    // runs directly, even while MenuBusy is set.
    if (guarded) guard(command);
    else command();
  });
  return a;
}

void MainMenus::EnableTopMenus(bool on) {
  // The five pointers are used unchecked, so BuildMainMenus must have filled them first.
  for (QMenu* m : {menuGame, menuView, menuAssistant, menuEdit, menuHelp}) m->menuAction()->setEnabled(on);
}

void MainMenus::EnableNamedItem(const QObject& window, const std::string& name, bool on,
                                const std::map<std::string, std::string>& aliases) {
  const auto alias = aliases.find(name);
  const std::string control = alias == aliases.end() ? name : alias->second;
  // findChild searches the whole tree below the window and gives null when no QAction has the
  // name, which the test turns into no change.
  if (auto* a = window.findChild<QAction*>(QString::fromStdString(control))) a->setEnabled(on);
}

void MainMenus::UpdateOnMenuOpen(const QMenu* menu, bool rulesPanelAvailable, bool undoAvailable) {
  // Each item is brought up to date only as its own menu opens; opening another menu leaves both
  // as they were.
  if (menu == menuView) menuRulesBonuses->setEnabled(rulesPanelAvailable);
  if (menu == menuEdit) menuPlayerUndo->setEnabled(undoAvailable);
}

void MainMenus::ShowMusicPlaying(bool playing) {
  menuMusicNowPlaying->setEnabled(playing);
  // The Edit menu greys its item while the pop-up hides its own; BuildMainMenus starts both in the
  // "not playing" state.
  menuPopPlaying->setVisible(playing);
}

// ---- the boxes of the commands ----

bool AskAreYouSure(TableOps& table, const std::string& title) {
  return table.ShowMessageDialog("Are You Sure?", IconQuestion, "Yes", "No", "", "", 1, title) == AnswerYes;
}

bool ConfirmCardDistribution(TableOps& table) {
  // The default button is 2, "Cancel", so pressing Enter at once does not reveal the cards.
  return table.ShowMessageDialog("Are You Sure?", IconWarning, "Yes", "Cancel", "", "", 2,
                                 "Display Card Distribution") == AnswerYes;
}

void TellScoreboardSaved(TableOps& table, std::string& pendingSpeech, const std::string& playerName,
                         const std::string& title) {
  pendingSpeech = "Scoreboard saved.";
  table.ShowMessageDialog("Scoreboard saved for " + playerName, IconNotice, "OK", "", "", "", 1, title);
}

// ---- Recall ----

void RecallSeenCards(TableOps& table, const std::string& programTitle, const std::function<std::string(int)>& report) {
  const std::string title = programTitle + " " + " Assistant";
  const int answer = table.ShowMessageDialog("Recall seen cards, or deduce unseen cards?", IconInfo, "Recall",
                                             "Deduce", "Both", "Cancel", 3, title);
  // 1 is Recall, 2 Deduce and 3 Both. Cancel gives 4, and like a 0 it ends here before the report
  // is worked out.
  if (answer < 1 || answer > 3) return;
  table.ShowMessageDialog(report(answer), IconInfo, "OK", "", "", "", 1, title);
}

void AddRecallSection(std::string& report, const std::string& header, const std::string& lines) {
  if (lines.empty()) return;
  // The blank line goes in only between sections, so the first one starts the report without a
  // gap.
  if (!report.empty()) report += "\n\n";
  report += header + lines;
}

std::string RecallSuitLines(int positions, const std::function<std::string(int suit)>& suitName,
                            const std::function<bool(int suit, int position)>& held,
                            const std::function<std::string(int position)>& cardName) {
  std::string lines;
  for (int suit = 1; suit <= 4; ++suit) {
    std::string cards;
    for (int position = 1; position <= positions; ++position) {
      // Suits and positions both count from 1. If suit 2 holds positions 3 and 7 only, its line is
      // a line break, ten spaces, the suit's name, ": " and the two card names joined by ", ". A
      // suit with no cards adds no line, and with no lines the empty result makes AddRecallSection
      // drop the section.
      if (!held(suit, position)) continue;
      if (!cards.empty()) cards += ", ";
      cards += cardName(position);
    }
    if (!cards.empty()) lines += "\n" + std::string(10, ' ') + suitName(suit) + ": " + cards;
  }
  return lines;
}

std::string EmptyRecallReport(int answer) {
  // Only answer 2, Deduce, speaks of unseen cards; Recall and Both share the other text.
  return answer == 2 ? "Nothing unseen to deduce" : "Nothing seen to recall";
}

// ---- Music Playing, the skill, the records ----

void AskMusicPlaying(TableOps& table, const MusicNow& music, const std::function<void(int)>& playNext,
                     const std::function<void()>& stop) {
  const int method = std::clamp(music.PlayMethod, 0, 3);
  const int answer = table.ShowMessageDialog(MusicPlayingText(music.NowPlaying, method), IconInfo,
                                             music.FolderHasSeveral ? "Skip" : "", "Stop", "OK", "", 3,
                                             "Music Currently Playing");
  if (answer == 1 && music.FolderHasSeveral) {
    // A play method of 3 is passed on as it is; 0, 1 and 2 all become 2 for this call.
    playNext(method == 3 ? 3 : 2);
  } else if (answer == 2) {
    stop();
  }
}

void AskSkillChange(TableOps& table, const int& skill, const std::function<void()>& ask) {
  // skill is a reference to the live value, which ask may change, so the old value must be copied
  // before the question.
  const int before = skill;
  table.SetMousePointer(PointerHourglass);
  ask();
  table.SetMousePointer(PointerDefault);
  if (skill != before) table.ShowPlayerBanner();
}

bool OfferSaveBeforeRecords(TableOps& table, bool unsaved, const std::string& playerName, std::string& pendingSpeech,
                            const std::string& title, const std::function<void()>& save) {
  if (!unsaved) return true;
  // The speech is set before the call because ShowMessageDialog returns only once the box is
  // answered.
  pendingSpeech = "Save scoreboard?";
  const int answer = table.ShowMessageDialog("Save updated scoreboard for " + playerName + " " + "first" + "?",
                                             IconQuestion, "Yes", "No", "Cancel", "", 1, title);
  if (answer == AnswerYes) save();
  // Yes (1) and No (2) both go on to the records; Cancel (3), or a box that gave no answer, stops
  // them. With nothing unsaved the box is skipped and the records open directly.
  return answer == 1 || answer == 2;
}

}  // namespace framework
