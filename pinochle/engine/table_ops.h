// The one interface through which the pinochle engine asks for anything visible or audible:
// the hands, the stock with its turned-up trump, the trick area, the deal and trick
// animations, the status bar, messages and boxes, the program's small windows, pointer moves,
// sounds, speech, pauses, menus and records.
//
// The window implements it; headless runs use SilentTableOps (every call does nothing, every
// question gets its default answer, pauses are instant); tests use RecordingTableOps to see
// which effects a rule asked for and to script the answers. The engine never knows which.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "framework/table_ops.h"

namespace pinochle {

// Raster operations the engine passes to the stock drawing.
constexpr int RopPlainCopy = 999;
constexpr int RopInverted = 1;

// Pointer shapes.
constexpr int PointerDefault = 0;
constexpr int PointerHourglass = 11;

// The texts of the end-of-round window.
struct EndRoundTexts {
  std::string Caption;
  std::string Label;
  bool DetailsEnabled = true;
  bool operator==(const EndRoundTexts&) const = default;
};

// One row of the score sheet panel, as the engine composes it.
struct ScoresheetRow {
  int Kind = 0;  // 7 header, 8 a round, 18 earlier rounds summed, 19/20 totals, 5 with tallies, 4 trick points
  int Player = 0;
  int Opponent = 0;
  bool operator==(const ScoresheetRow&) const = default;
};

// The explanation window's texts.
struct WizardTexts {
  std::string Caption;
  std::string Line1;
  std::string Line2;
  bool operator==(const WizardTexts&) const = default;
};

// The engine's own requests beside the shared ones of framework::TableOps.
class TableOps : public virtual framework::TableOps {
 public:

  // ---- hands ----
  virtual void LayoutPlayerHand(int /*mode*/, bool /*centre*/) {}
  virtual void LayoutOpponentHand(int /*mode*/) {}
  virtual void DrawPlayerHand(int /*mode*/) {}
  virtual void DrawOpponentHand(int /*mode*/) {}
  virtual void RedrawPlayerHandPart(int /*slot*/) {}
  virtual void TrimHandWidthForEmptySlots() {}
  virtual void ClearPlayerArea() {}
  virtual void ClearOpponentArea() {}
  virtual void DrawPlayerCardRaised(int /*slot*/, bool /*selected*/) {}
  // ---- stock and trump ----
  virtual void DrawStock(int /*mode*/) {}
  virtual void DrawStockNormal() {}
  virtual void DrawTrumpCard() {}
  virtual void HideStock() {}
  virtual void ClearDeckBox() {}
  virtual void SetStockVisible(bool /*visible*/) {}
  virtual void CentreDeckBoxOnTable(bool /*glide*/) {}
  virtual void PickUpStockCard(bool /*faceUp*/, bool /*single*/) {}
  virtual void DrawStockTopFaceUp(int /*rop*/) {}
  // The dix glides to the stock and the turned-up card is drawn there (an 80 ms pause follows).
  virtual void ShowDixExchange(int /*side*/, int /*dix*/, int /*formerTrump*/) {}
  // ---- the deal ----
  // One packet of the animated deal: count cards to a side's hand starting at firstSlot.
  virtual void DealPacket(int /*side*/, int /*firstSlot*/, int /*count*/) {}
  virtual void TrumpTurnUp() {}
  virtual void SetDealAnimationFlags(bool /*on*/) {}
  // ---- trick area ----
  virtual void DrawTrickCard(int /*which*/, int /*card*/) {}
  virtual void RedrawTrickArea(int /*mode*/) {}
  virtual void HighlightTrickCard(int /*which*/) {}
  virtual void LiftTrickCard(int /*side*/) {}
  virtual void AnimateTrickToWinner(int /*kind*/, int /*index*/, bool /*record*/) {}
  virtual void GatherPlayOffTricks() {}
  virtual void ClearDiscardArea(bool /*repaint*/) {}
  virtual void ResetTrickArea() {}
  // ---- the floating card ----
  virtual void PickUpPlayerCard(int /*card*/, int /*x*/) {}
  virtual void PickUpOpponentCard(int /*card*/, int /*slot*/) {}
  virtual void GlideCardToTrick(int /*side*/) {}
  virtual void GlideCardsToMeld(int /*side*/) {}
  virtual void GlideStockCardToHand(int /*side*/, int /*slot*/) {}
  virtual void ReplaceFloatCardOverHand() {}
  // ---- status bar ----
  virtual void RedrawTurnField() {}
  virtual void RedrawStatusBar() {}
  // ---- messages ----
  // The platform's plain box (an internal failure).
  virtual void ShowPlainMessage(const std::string& /*text*/) {}
  // ---- windows ----
  virtual void ShowEndRound(const EndRoundTexts& /*texts*/) {}
  // The cut for the deal: returns the side that starts (10 or 5).
  virtual int ShowDealCut() { return 10; }
  virtual void ShowCardDistribution(const std::vector<std::string>& /*rows*/) {}
  virtual void ShowWizard(const WizardTexts& /*texts*/) {}
  virtual void ShowScoreboard(int /*kind*/) {}
  virtual void DrawScoresheet(const std::vector<ScoresheetRow>& /*rows*/) {}
  virtual void ClearScoresheetPanel() {}
  virtual void DrawRulesPanel(const std::string& /*title*/, const std::vector<std::string>& /*lines*/) {}
  // ---- menus ----
  virtual void Beep() {}
  // ---- sound and speech ----
  virtual void PlaySoundFile(const std::string& /*path*/) {}
  // ---- records ----
  // A finished game goes to the temporary games file (skill, day, totals).
  virtual void RecordCompletedGame(int /*gameNumber*/, int /*playerTotal*/, int /*opponentTotal*/) {}
  virtual void EmptyTemporaryGamesFile() {}
};

class SilentTableOps final : public TableOps {};

// Records the calls a test cares about as text lines and answers boxes from a script.
class RecordingTableOps : public TableOps {
 public:
  std::vector<std::string> calls;
  std::deque<int> boxAnswers;
  std::vector<std::string> boxTexts;
  std::vector<std::string> boxTitles;
  std::vector<int> actionMessages;
  std::vector<std::string> spoken;
  std::vector<EndRoundTexts> endRounds;
  std::vector<std::string> plainMessages;
  std::vector<std::vector<ScoresheetRow>> scoresheets;
  bool autoPlayChecked = true;
  int dealCutStarter = 10;

  static std::string N(int n) { return std::to_string(n); }
  int ShowMessageDialog(const std::string& text, int icon, const std::string& b1, const std::string& b2,
                        const std::string& b3, const std::string& b4, int defaultButton,
                        const std::string& title) override {
    calls.push_back("ShowMessageDialog(" + title + ": " + text + " [" + b1 + "|" + b2 + "|" + b3 + "|" + b4 +
                    "] icon " + N(icon) + ")");
    boxTexts.push_back(text);
    boxTitles.push_back(title);
    if (boxAnswers.empty()) return defaultButton;
    const int answer = boxAnswers.front();
    boxAnswers.pop_front();
    return answer;
  }
  void ShowPlainMessage(const std::string& text) override { plainMessages.push_back(text); }
  void ShowActionMessage(int code) override {
    actionMessages.push_back(code);
    calls.push_back("ShowActionMessage(" + N(code) + ")");
  }
  void ShowEndRound(const EndRoundTexts& t) override {
    endRounds.push_back(t);
    calls.push_back("ShowEndRound(" + t.Caption + ": " + t.Label + ")");
  }
  int ShowDealCut() override {
    calls.push_back("ShowDealCut");
    return dealCutStarter;
  }
  void Say(const std::string& text) override {
    spoken.push_back(text);
    calls.push_back("Say(" + text + ")");
  }
  void PlaySoundFile(const std::string& path) override { calls.push_back("PlaySoundFile(" + path + ")"); }
  void Pause(int ms) override { calls.push_back("Pause(" + N(ms) + ")"); }
  void ShowDixExchange(int side, int dix, int former) override {
    calls.push_back("ShowDixExchange(" + N(side) + "," + N(dix) + "," + N(former) + ")");
  }
  void DealPacket(int side, int first, int count) override {
    calls.push_back("DealPacket(" + N(side) + "," + N(first) + "," + N(count) + ")");
  }
  void AnimateTrickToWinner(int kind, int index, bool record) override {
    calls.push_back("AnimateTrickToWinner(" + N(kind) + "," + N(index) + "," + std::string(record ? "1" : "0") + ")");
  }
  void GatherPlayOffTricks() override { calls.push_back("GatherPlayOffTricks"); }
  void DrawScoresheet(const std::vector<ScoresheetRow>& rows) override { scoresheets.push_back(rows); }
  void RecordCompletedGame(int g, int p, int o) override {
    calls.push_back("RecordCompletedGame(" + N(g) + "," + N(p) + "," + N(o) + ")");
  }
  void EndProgram() override { calls.push_back("EndProgram"); }
  void SavePlayerScoreboard() override { calls.push_back("SavePlayerScoreboard"); }
  bool IsAutoPlayChecked() override { return autoPlayChecked; }

  std::vector<std::string> CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& c : calls)
      if (c.compare(0, prefix.size(), prefix) == 0) found.push_back(c);
    return found;
  }
};

}  // namespace pinochle
