// What the engines of the rummy-family programs ask of their window alike: the program's own
// message box and the action messages, the bell, pauses and pending events, the AutoPlayer's
// stop poll, the pointer, sound, speech and music, the menus, and the steps of the shut-down.
// Each engine's own interface (gin::TableOps, pinochle::TableOps) adds what only its table
// draws; the window implements both halves, headless runs keep these defaults (every call does
// nothing, every question gets its default answer, pauses are instant).
#pragma once

#include <string>

namespace framework {

class TableOps {
 public:
  virtual ~TableOps() = default;

  // ---- status bar ----
  // The prompt text of the message field (ShowStatus composes it).
  virtual void SetStatusMessage(const std::string& /*text*/) {}
  virtual void DrawStatusField(int /*id*/) {}
  virtual void BlankStatusCounters() {}
  // ---- messages ----
  // The program's own message box: icon kind 1..5, up to four button captions (empty = none),
  // the default button 1..4 and the title. Returns the button pressed (1..4), or 0 at once when
  // another box is already open. It speaks the game's pending speech through Say when it opens.
  virtual int ShowMessageDialog(const std::string& /*text*/, int /*icon*/, const std::string& /*button1*/,
                                const std::string& /*button2*/, const std::string& /*button3*/,
                                const std::string& /*button4*/, int defaultButton,
                                const std::string& /*title*/) {
    return defaultButton;
  }
  // A refused or prompted player action; code 0 clears.
  virtual void ShowActionMessage(int /*code*/) {}
  // ---- pointer ----
  virtual void SetMousePointer(int /*kind*/) {}
  virtual void MoveCursorToStock() {}
  virtual void MoveCursorToHandCard(int /*slot*/) {}
  virtual void MoveCursorToStartButton() {}
  // ---- sound, speech and music ----
  virtual void WaitForSound() {}
  virtual void Say(const std::string& /*text*/) {}
  virtual void RingBell() {}
  virtual void StopMusic() {}
  // Drops pending speech (nothing when speech is not available).
  virtual void PurgeSpeech() {}
  // ---- time and events ----
  // Waits the given milliseconds in a local event loop (instant headless); ends early when the
  // AutoPlayer is stopped or the program is quitting.
  virtual void Pause(int /*ms*/) {}
  // Let pending window events run (returns at once headless).
  virtual void DoEvents() {}
  // Whether the AutoPlayer menu item is still checked; unchecking it asks a running AutoPlayer
  // to stop.
  virtual bool IsAutoPlayChecked() { return true; }
  // ---- menus and windows ----
  // A menu item by its control name ("menuSwitch").
  virtual void EnableMenuItem(const std::string& /*name*/, bool /*on*/) {}
  virtual void EnableMainMenus(bool /*on*/) {}
  virtual void ShowPlayerBanner() {}
  // Makes the mat, the score sheet and the rules panel visible (before the cut for the deal).
  virtual void ShowTableForCut() {}
  // ---- the table's areas ----
  virtual void SetPlayerAreaVisible(bool /*visible*/) {}
  // Whether the hand strip takes mouse input.
  virtual void EnablePlayerArea(bool /*on*/) {}
  virtual void EnableStockBox(bool /*on*/) {}
  // ---- the floating card ----
  // Moves the floating card to (x, y) at once, or in steps (window pixels); GlideStock moves
  // the stock box in steps.
  virtual void MoveFloatCard(int /*x*/, int /*y*/) {}
  virtual void GlideFloatCard(int /*x*/, int /*y*/) {}
  virtual void GlideStock(int /*x*/, int /*y*/) {}
  virtual void HideFloatCard() {}
  // The floating card's rounded corners in the colours of what lies under them.
  virtual void PaintFloatCorners(bool /*force*/) {}
  // ---- the end of the program ----
  // Writes the player's scoreboard file and the game in progress.
  virtual void SavePlayerScoreboard() {}
  virtual void UnloadPreferencesWindow() {}
  // Deletes the temporary games file when it exists.
  virtual void DeleteTemporaryGamesFile() {}
  // Unloads the message-box window and the Scoreboard window.
  virtual void UnloadDialogWindows() {}
  // Writes a value into the settings store when it differs from the default given.
  virtual void SaveSettingIfChanged(const std::string& /*section*/, const std::string& /*key*/,
                                    const std::string& /*value*/, const std::string& /*defaultValue*/) {}
  // Ends the program at once; in the running program this never returns.
  virtual void EndProgram() {}
};

}  // namespace framework
