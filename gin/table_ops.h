// The one interface through which the gin rummy engine asks for anything visible or audible:
// drawing the hands, stock, pile and melds, card motion, the status bar, messages and boxes,
// pointer moves, sounds, speech, pauses, menus and the program's other windows.
//
// The window implements it; headless runs use SilentTableOps (every call does nothing, every
// question gets its default answer, pauses are instant); tests use RecordingTableOps to see
// which effects a rule asked for, in order, and to script the answers. The engine never knows
// which one it has. The methods carry the names the rules use. Media operations check the
// device flags and the user's preferences themselves, so the engine never tests them.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "framework/table_ops.h"

namespace gin {

// Raster operations the engine passes to the card drawing (DrawStock, LoadCardIntoFloat).
constexpr int RopPlainCopy = 999;
constexpr int RopInvertedCopy = 1;

// ---- scoring (types) ----
// The texts of the round-result window as round scoring fills them (an empty text is a
// cleared label).
struct RoundScoreLabels {
  std::string Caption;     // "End Of Round " and the round number
  std::string Winner;      // the frame's caption: "Player" or "Opponent"
  int Score = 0;           // the winner's base points
  std::string Bonus;       // "+" and the bonus awarded
  std::string BonusType;   // "Undercut", "Gin Off", "Gin" or "Double Gin"
  std::string SuitBonus;   // "+" and the single-suit bonus
  std::string SingleSuit;  // "Single Suit"
  std::string Doubled;     // "Doubled"
  std::string WonLost;     // "You Won This Round" or "You Lost This Round"
  bool operator==(const RoundScoreLabels&) const = default;
};

// The engine's own requests beside the shared ones of framework::TableOps.
class TableOps : public virtual framework::TableOps {
 public:

  // ---- player's hand ----
  virtual void LayoutPlayerHand() {}
  virtual void DrawPlayerHand() {}
  virtual void RedrawPlayerHandPart(int /*slot*/, bool /*clear*/, bool /*redrawAll*/) {}
  virtual void TrimHandWidthForEmptySlots() {}
  virtual void ClearPlayerArea(bool /*refresh*/) {}
  // ---- opponent's hand ----
  virtual void DrawOpponentHand(bool /*relayout*/) {}
  virtual void ClearOpponentArea() {}
  // ---- stock and pile ----
  // The engine keeps the stock picture's visibility in Game::DeckBoxVisible.
  virtual void SetStockVisible(bool /*visible*/) {}
  virtual void DrawStock(int /*rop*/) {}
  virtual void DrawStockNormal() {}
  virtual void HideStock() {}
  virtual void DrawDiscardPile() {}
  virtual void DrawDiscardCard(int /*card*/, int /*index*/) {}
  virtual void DrawDiscardTop() {}
  virtual void RedrawDiscardPile(int /*index*/) {}
  virtual void ClearDiscardArea() {}
  // ---- melds ----
  virtual void DrawMeldColumn(int /*meld*/) {}
  virtual void RedrawMelds(int /*mode*/) {}
  virtual void ClearMeldArea() {}
  // The meld area's width changed (a restored snapshot puts the saved width back).
  virtual void SetMeldAreaWidth(int /*pixels*/) {}
  // ---- card motion (the floating card) ----
  virtual void PickUpStockCard(bool /*faceUp*/) {}
  virtual void PickUpPlayerCard(int /*card*/, int /*slot*/) {}
  virtual void PickUpOpponentCard(int /*card*/, int /*slot*/, bool /*lastCard*/) {}
  virtual void PickUpDiscards(int /*index*/) {}
  virtual void DrawDraggedCards(int /*card*/, int /*slot*/) {}
  virtual void ReplaceFloatCardOverHand() {}
  // ---- status bar ----
  virtual void RedrawRoundAndTurn() {}
  virtual void RedrawStatusButtons(int /*which*/) {}
  // ---- messages ----
  // Closes the splash window if it shows (before a box of the start-up).
  virtual void CloseIntroWindow() {}
  // ---- pointer ----
  virtual void MoveCursorToDiscardPile() {}
  virtual void MoveCursorToTable() {}
  virtual void ReturnCursorToPlay() {}
  // ---- sound and speech ----
  // path is the preference value as stored ("\Sounds\Shuffle.wav"); empty means no sound.
  virtual void PlaySoundFile(const std::string& /*path*/, bool /*ring*/, bool /*wait*/) {}
  virtual void StopSpeech() {}
  // ---- menus, panels and other windows ----
  virtual void EnableGameMenus(bool /*on*/) {}
  virtual void DrawRulesPanel() {}
  virtual void DrawPointsPanel() {}
  virtual void DrawScoresheet(int /*mode*/) {}
  // The cut for the deal (a modal window); returns the side that starts, 100 or 5.
  virtual int ShowDealCut() { return 100; }
  // ---- opponent's turn ----
  // The top stock card shown face up in the stock box.
  virtual void DrawStockTopFaceUp() {}
  // Loads a card face (plain copy) into the floating card, or for 999 the chosen back with the
  // raster operation given (RopPlainCopy or RopInvertedCopy, as DrawStock takes them).
  virtual void LoadCardIntoFloat(int /*rop*/, int /*card*/) {}
  // Whether the table (mat) and the meld area take mouse input.
  virtual void EnableTableArea(bool /*on*/) {}
  virtual void EnableMeldArea(bool /*on*/) {}
  // Card position of meld column meld (1 = its top card), the mat below it repainted when
  // clearBelow is set.
  virtual void DrawMeldCard(int /*meld*/, int /*position*/, bool /*clearBelow*/) {}
  // ---- round flow ----
  // The drawing side of a round's reset (pile one card wide, meld area empty, pitch and row
  // step back to normal, the mat disabled); the engine resets the round's state itself.
  virtual void ResetTableForRound() {}
  virtual void SetOpponentAreaVisible(bool /*visible*/) {}
  // The stock box drawn as an empty stock.
  virtual void DrawEmptyStock() {}
  // Moves the stock box to (x, y) at once (window pixels); GlideStock moves it in steps.
  virtual void PlaceStock(int /*x*/, int /*y*/) {}
  // Fits the hand spacing for a ten-card deal when it is not fitted yet, and centres both hands.
  virtual void PrepareHandsForDeal() {}
  // The effects of turning the top stock card onto the pile (wait for the sound, the glide
  // unless animation is off or mode 700 with quick dealing, the pile top, the card sound, the
  // stock and its counter); the engine has already moved the card (DiscardCount and StockNext).
  virtual void TurnUpStockToDiscard(int /*mode*/) {}
  // The start prompt, printed straight into the status bar at the left of the round field.
  virtual void PrintStartPrompt(const std::string& /*text*/) {}
  virtual void EraseStartPrompt() {}
  // Puts the pointer on a status-bar button (1..5).
  virtual void MoveCursorToStatusButton(int /*button*/) {}
  // ---- the end of the program ----
  // Sends "Close" to the MIDI player.
  virtual void CloseMusicDevice() {}
  // ---- scoring ----
  // The round-result window, shown modally with these texts; it speaks Game::PendingSpeech
  // when it opens and returns when its button is pressed.
  virtual void ShowRoundScore(const RoundScoreLabels& /*labels*/) {}
  // The Scoreboard window, modal (kind 1 the AutoPlayer's games, 2 the player's).
  virtual void ShowScoreboard(int /*kind*/) {}
  // Appends one game line (code = skill + 10 x scoring method, day number, the two totals) to
  // the temporary games file.
  virtual void AppendGameToTempFile(int /*code*/, long /*day*/, int /*playerTotal*/, int /*opponentTotal*/) {}
  // Draws the opponent's hand face up whatever the display setting (the end of a round).
  virtual void DrawOpponentHandFaceUp() {}
  // The score sheet switched between one and three games: the sheet panel, the table and the
  // hand areas have new places (Game::Scoresheet, Table, PlayerArea, OpponentArea); the window
  // moves them and repaints the mat.
  virtual void ScoresheetResized() {}
  // ---- player moves ----
  // Whether the discard pile takes mouse input (EnablePlayerArea: the hand strip).
  virtual void EnableDiscardArea(bool /*on*/) {}
};

class SilentTableOps final : public TableOps {};

// Records every call as one line ("PlaySoundFile(\Sounds\Shuffle.wav,0,0)"), answers message
// boxes from a script (front first; the default button when the script is empty) and the
// AutoPlayer poll from a field a test can set. DoEvents is counted, not recorded.
class RecordingTableOps : public TableOps {
 public:
  std::vector<std::string> calls;
  std::deque<int> boxAnswers;
  std::vector<std::string> boxTexts;
  bool autoPlayChecked = true;
  int dealCutStarter = 100;
  int doEventsCount = 0;

  void Record(const std::string& call) { calls.push_back(call); }
  static std::string B(bool b) { return b ? "1" : "0"; }
  static std::string N(int n) { return std::to_string(n); }

  void LayoutPlayerHand() override { Record("LayoutPlayerHand"); }
  void DrawPlayerHand() override { Record("DrawPlayerHand"); }
  void RedrawPlayerHandPart(int slot, bool clear, bool all) override {
    Record("RedrawPlayerHandPart(" + N(slot) + "," + B(clear) + "," + B(all) + ")");
  }
  void TrimHandWidthForEmptySlots() override { Record("TrimHandWidthForEmptySlots"); }
  void ClearPlayerArea(bool refresh) override { Record("ClearPlayerArea(" + B(refresh) + ")"); }
  void DrawOpponentHand(bool relayout) override { Record("DrawOpponentHand(" + B(relayout) + ")"); }
  void ClearOpponentArea() override { Record("ClearOpponentArea"); }
  void SetStockVisible(bool visible) override { Record("SetStockVisible(" + B(visible) + ")"); }
  void DrawStock(int rop) override { Record("DrawStock(" + N(rop) + ")"); }
  void DrawStockNormal() override { Record("DrawStockNormal"); }
  void HideStock() override { Record("HideStock"); }
  void DrawDiscardPile() override { Record("DrawDiscardPile"); }
  void DrawDiscardCard(int card, int index) override {
    Record("DrawDiscardCard(" + N(card) + "," + N(index) + ")");
  }
  void DrawDiscardTop() override { Record("DrawDiscardTop"); }
  void RedrawDiscardPile(int index) override { Record("RedrawDiscardPile(" + N(index) + ")"); }
  void ClearDiscardArea() override { Record("ClearDiscardArea"); }
  void DrawMeldColumn(int meld) override { Record("DrawMeldColumn(" + N(meld) + ")"); }
  void RedrawMelds(int mode) override { Record("RedrawMelds(" + N(mode) + ")"); }
  void ClearMeldArea() override { Record("ClearMeldArea"); }
  void SetMeldAreaWidth(int pixels) override { Record("SetMeldAreaWidth(" + N(pixels) + ")"); }
  void PickUpStockCard(bool faceUp) override { Record("PickUpStockCard(" + B(faceUp) + ")"); }
  void PickUpPlayerCard(int card, int slot) override {
    Record("PickUpPlayerCard(" + N(card) + "," + N(slot) + ")");
  }
  void PickUpOpponentCard(int card, int slot, bool last) override {
    Record("PickUpOpponentCard(" + N(card) + "," + N(slot) + "," + B(last) + ")");
  }
  void PickUpDiscards(int index) override { Record("PickUpDiscards(" + N(index) + ")"); }
  void DrawDraggedCards(int card, int slot) override {
    Record("DrawDraggedCards(" + N(card) + "," + N(slot) + ")");
  }
  void MoveFloatCard(int x, int y) override { Record("MoveFloatCard(" + N(x) + "," + N(y) + ")"); }
  void GlideFloatCard(int x, int y) override { Record("GlideFloatCard(" + N(x) + "," + N(y) + ")"); }
  void GlideStock(int x, int y) override { Record("GlideStock(" + N(x) + "," + N(y) + ")"); }
  void HideFloatCard() override { Record("HideFloatCard"); }
  void ReplaceFloatCardOverHand() override { Record("ReplaceFloatCardOverHand"); }
  void PaintFloatCorners(bool force) override { Record("PaintFloatCorners(" + B(force) + ")"); }
  void SetStatusMessage(const std::string& text) override { Record("SetStatusMessage(" + text + ")"); }
  void DrawStatusField(int id) override { Record("DrawStatusField(" + N(id) + ")"); }
  void RedrawRoundAndTurn() override { Record("RedrawRoundAndTurn"); }
  void BlankStatusCounters() override { Record("BlankStatusCounters"); }
  void RedrawStatusButtons(int which) override { Record("RedrawStatusButtons(" + N(which) + ")"); }
  int ShowMessageDialog(const std::string& text, int icon, const std::string& b1, const std::string& b2,
                        const std::string& b3, const std::string& b4, int defaultButton,
                        const std::string& title) override {
    Record("ShowMessageDialog(" + title + ": " + text + " [" + b1 + "|" + b2 + "|" + b3 + "|" + b4 +
           "] icon " + N(icon) + " default " + N(defaultButton) + ")");
    boxTexts.push_back(text);
    if (boxAnswers.empty()) return defaultButton;
    const int answer = boxAnswers.front();
    boxAnswers.pop_front();
    return answer;
  }
  void ShowActionMessage(int code) override { Record("ShowActionMessage(" + N(code) + ")"); }
  void SetMousePointer(int kind) override { Record("SetMousePointer(" + N(kind) + ")"); }
  void MoveCursorToStock() override { Record("MoveCursorToStock"); }
  void MoveCursorToDiscardPile() override { Record("MoveCursorToDiscardPile"); }
  void MoveCursorToHandCard(int slot) override { Record("MoveCursorToHandCard(" + N(slot) + ")"); }
  void MoveCursorToTable() override { Record("MoveCursorToTable"); }
  void MoveCursorToStartButton() override { Record("MoveCursorToStartButton"); }
  void ReturnCursorToPlay() override { Record("ReturnCursorToPlay"); }
  void WaitForSound() override { Record("WaitForSound"); }
  void PlaySoundFile(const std::string& path, bool ring, bool wait) override {
    Record("PlaySoundFile(" + path + "," + B(ring) + "," + B(wait) + ")");
  }
  void Say(const std::string& text) override { Record("Say(" + text + ")"); }
  void StopSpeech() override { Record("StopSpeech"); }
  void RingBell() override { Record("RingBell"); }
  void StopMusic() override { Record("StopMusic"); }
  void Pause(int ms) override { Record("Pause(" + N(ms) + ")"); }
  void DoEvents() override { ++doEventsCount; }
  bool IsAutoPlayChecked() override { return autoPlayChecked; }
  void EnableMainMenus(bool on) override { Record("EnableMainMenus(" + B(on) + ")"); }
  void EnableGameMenus(bool on) override { Record("EnableGameMenus(" + B(on) + ")"); }
  void DrawRulesPanel() override { Record("DrawRulesPanel"); }
  void DrawPointsPanel() override { Record("DrawPointsPanel"); }
  void DrawScoresheet(int mode) override { Record("DrawScoresheet(" + N(mode) + ")"); }
  void ShowPlayerBanner() override { Record("ShowPlayerBanner"); }
  int ShowDealCut() override {
    Record("ShowDealCut");
    return dealCutStarter;
  }
  void DrawStockTopFaceUp() override { Record("DrawStockTopFaceUp"); }
  void LoadCardIntoFloat(int rop, int card) override {
    Record("LoadCardIntoFloat(" + N(rop) + "," + N(card) + ")");
  }
  void EnableTableArea(bool on) override { Record("EnableTableArea(" + B(on) + ")"); }
  void EnableMeldArea(bool on) override { Record("EnableMeldArea(" + B(on) + ")"); }
  void DrawMeldCard(int meld, int position, bool clearBelow) override {
    Record("DrawMeldCard(" + N(meld) + "," + N(position) + "," + B(clearBelow) + ")");
  }
  // ---- round flow ----
  void ResetTableForRound() override { Record("ResetTableForRound"); }
  void SetPlayerAreaVisible(bool visible) override { Record("SetPlayerAreaVisible(" + B(visible) + ")"); }
  void SetOpponentAreaVisible(bool visible) override { Record("SetOpponentAreaVisible(" + B(visible) + ")"); }
  void DrawEmptyStock() override { Record("DrawEmptyStock"); }
  void PlaceStock(int x, int y) override { Record("PlaceStock(" + N(x) + "," + N(y) + ")"); }
  void EnableStockBox(bool on) override { Record("EnableStockBox(" + B(on) + ")"); }
  void ShowTableForCut() override { Record("ShowTableForCut"); }
  void PrepareHandsForDeal() override { Record("PrepareHandsForDeal"); }
  void TurnUpStockToDiscard(int mode) override { Record("TurnUpStockToDiscard(" + N(mode) + ")"); }
  void EnableMenuItem(const std::string& name, bool on) override {
    Record("EnableMenuItem(" + name + "," + B(on) + ")");
  }
  void PrintStartPrompt(const std::string& text) override { Record("PrintStartPrompt(" + text + ")"); }
  void EraseStartPrompt() override { Record("EraseStartPrompt"); }
  void MoveCursorToStatusButton(int button) override { Record("MoveCursorToStatusButton(" + N(button) + ")"); }
  void SavePlayerScoreboard() override { Record("SavePlayerScoreboard"); }
  void CloseMusicDevice() override { Record("CloseMusicDevice"); }
  void UnloadPreferencesWindow() override { Record("UnloadPreferencesWindow"); }
  void DeleteTemporaryGamesFile() override { Record("DeleteTemporaryGamesFile"); }
  void UnloadDialogWindows() override { Record("UnloadDialogWindows"); }
  void PurgeSpeech() override { Record("PurgeSpeech"); }
  void SaveSettingIfChanged(const std::string& section, const std::string& key, const std::string& value,
                            const std::string& defaultValue) override {
    Record("SaveSettingIfChanged(" + section + "," + key + "," + value + "," + defaultValue + ")");
  }
  void EndProgram() override { Record("EndProgram"); }
  // ---- scoring ----
  std::vector<RoundScoreLabels> roundScores;
  void ShowRoundScore(const RoundScoreLabels& l) override {
    Record("ShowRoundScore(" + l.Caption + ": " + l.Winner + " " + N(l.Score) + " [" + l.Bonus + "|" + l.BonusType +
           "|" + l.SuitBonus + "|" + l.SingleSuit + "|" + l.Doubled + "] " + l.WonLost + ")");
    roundScores.push_back(l);
  }
  void ShowScoreboard(int kind) override { Record("ShowScoreboard(" + N(kind) + ")"); }
  void AppendGameToTempFile(int code, long day, int playerTotal, int opponentTotal) override {
    Record("AppendGameToTempFile(" + N(code) + "," + std::to_string(day) + "," + N(playerTotal) + "," +
           N(opponentTotal) + ")");
  }
  void DrawOpponentHandFaceUp() override { Record("DrawOpponentHandFaceUp"); }
  // ---- player moves ----
  void EnablePlayerArea(bool on) override { Record("EnablePlayerArea(" + B(on) + ")"); }
  void EnableDiscardArea(bool on) override { Record("EnableDiscardArea(" + B(on) + ")"); }
  void ScoresheetResized() override { Record("ScoresheetResized"); }

  // The calls whose text starts with prefix, in order.
  std::vector<std::string> CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& c : calls)
      if (c.compare(0, prefix.size(), prefix) == 0) found.push_back(c);
    return found;
  }
};

}  // namespace gin
