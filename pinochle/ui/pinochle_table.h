// The pinochle table window: the main window's picture areas laid out for the pinochle table
// (the trick area on the mat, the stock box in its two shapes), the hands, the stock with the
// turned-up trump, the trick area with its piles, the deal and trick animations and the
// floating card, over the shared base window. It is the engine's TableOps: every effect the
// rules ask for lands here.
//
// The geometry lives in the game state (pinochle/engine/window_layout.h and layout.h) and is
// computed there; this class applies it to the widgets and draws into the areas' backing
// images. The members are grouped by the file that defines them; the program's main window
// (main_window.h) adds the menus, the gestures and the AutoPlayer.
#pragma once

#include <QImage>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/media.h"
#include "framework/ui/table_window.h"
#include "pinochle/engine/action_messages.h"
#include "pinochle/engine/game.h"
#include "pinochle/engine/table_ops.h"
#include "pinochle/engine/window_layout.h"
#include "pinochle/players/player_file.h"
#include "pinochle/ui/player_dialog.h"
#include "pinochle/players/options.h"
#include "platform/forms/picture_area.h"

class QDialog;

namespace pinochle {
struct PinochleOptions;
}

namespace pinochle_ui {

class Config;
using platform::forms::PictureArea;

// Kinds of DrawPlayerCard and DrawOpponentCard besides a raster operation.
constexpr int CardKindBack = 1;
constexpr int CardKindBackground = 2;

class PinochleTable : public framework::TableWindow, public pinochle::TableOps {
 public:
  explicit PinochleTable(pinochle::Game& game, QWidget* parent = nullptr);
  ~PinochleTable() override;

  pinochle::Game& game() { return game_; }
  const pinochle::Game& game() const { return game_; }

  // ---- the table (pinochle_table.cpp) ----
  // Display preferences the drawing reads (the preferences load sets them).
  bool PrefColorMelds = false;
  bool PrefStaggerHand = false;
  bool PrefNoCardDrag = false;
  bool PrefTitlebarScores = false;
  int PrefAnimation = 3;              // the animation speed, 1 (slow) .. 5 (fast)
  long PrefMeldColor = 0x00FFFF;      // yellow
  long PrefMeldFlashColor = 0x00FFFF;
  // What the drawing and the motion remember between calls.
  platform::BArray<int, 1, pinochle::MaxTrickCards> TrickWinners{};  // 5 or 10 per trick of the phase
  platform::BArray<bool, 1, 2> TrickCardMarked{};  // the opponent's (1) or the player's (2) trick card inverted
  int DiscardStep = 0;                 // the card step of the trick review row
  bool FloatCardShown = false;
  bool DealInProgress = false;
  bool SkipFloatCornerPaint = false;
  bool StockDrawing = false;           // the opponent takes the second-to-last stock card face up
  bool TrickSweepRunning = false;
  bool TrickReviewOpen = false;

  // Window and card sizes (the standard sizes are the base window's).
  void SetMainWindowSize(int width, int height) override;
  bool LoadCardImages(int width, const std::string& file) override;
  // The card size the window's height chooses, loaded when it differs.
  void AutoSelectCardSize();
  // The status font and the font-sized areas for a new card-size class.
  void RescaleFontsForCardSize(int newClass, int oldClass);
  // After the user sized the window: the minimum size, the allowed cards, the custom size.
  void AdjustAfterUserResize() override;
  // Fills the sheet's tint cell (the meld colour's copy of a card is ANDed onto it).
  void FillCardImagesBackground(long colour);
  void LayoutMainControls() override;
  void LayoutSidePanels();
  void LayoutOpponentArea();
  // Mode 1 also clears the window and hides the status bar; every mode hides the table's areas.
  void HideTableAreas(int mode);
  void HideAreas(bool clearWindow) override;
  void RedrawWholeTable() override;
  // Backgrounds: mode 1 redraws what lies on them (the hands, the trick area's normal view).
  void ApplyTableEffect(int mode, int width, int height);
  void ApplyMatEffect(int mode);
  // Fills a rectangle of an area with its own background (the stock box's depends on where it
  // stands).
  void FillBackground(PictureArea* area, int x, int y, int width, int height);
  bool OnMat(const PictureArea* area) const override;
  long TintColour(int rop) const override;

  void ClearDeckBox() override;
  void HideStock() override;
  void SetStockVisible(bool visible) override;
  void CentreDeckBoxOnTable(bool glide) override;
  void ClearDiscardArea(bool repaint) override;
  void ResetTrickArea() override;
  void ClearPlayerArea() override;
  void ClearOpponentArea() override;
  void Beep() override;
  void ShowPlainMessage(const std::string& text) override;
  void SetMousePointer(int kind) override;
  void MoveCursorToStock() override;
  void MoveCursorToHandCard(int slot) override;
  void MoveCursorToStartButton() override;

  // ---- drawing (card_drawing.cpp) ----
  void LayoutPlayerHand(int mode, bool centre) override;
  void LayoutOpponentHand(int mode) override;
  void DrawPlayerHand(int mode) override;
  void DrawOpponentHand(int mode) override;
  // kind 1 face down, 2 background only, else the raster operation of the face.
  void DrawPlayerCard(int slot, int width, int kind);
  void DrawOpponentCard(int slot, int width, int kind);
  void RedrawPlayerHandPart(int slot) override;
  void TrimHandWidthForEmptySlots() override;
  void DrawPlayerCardRaised(int slot, bool selected) override;
  void RemoveEmptyHandGroups();
  void ToggleColorMelds();
  void DrawStock(int mode) override;
  void DrawStockNormal() override;
  void DrawTrumpCard() override;
  void DrawTrumpCardImage(int card);
  // n face-down cards (1..4) into the floating card, one step apart.
  void DrawStockPile(int n);
  void DrawStockTopFaceUp(int rop) override;
  void DrawTrickCard(int which, int card) override;
  void DrawLastTrickCard(int which);
  void RedrawTrickArea(int mode) override;
  void HighlightTrickCard(int which) override;
  void ReviewTricks();

  // ---- motion (card_motion.cpp) ----
  // A drag step is running (the gestures set it): the drag preference decides then whether
  // the floating card shows, otherwise the animation preference does.
  bool DragMoveGuard = false;
  // The steps of a card's glide over a distance (six times finer while a trick sweeps).
  int GlideSteps(double distance) const;
  bool FloatMayShow() const;
  // A face, or for 999 the chosen back, into the floating card at (0, 0), shown.
  void LoadCardIntoFloat(int card);
  // A pause that the AutoPlayer's "Quickly" skips.
  void PauseUnlessFast(int ms);
  bool AutoPlayStopRequested() const override;
  void PickUpStockCard(bool faceUp, bool single) override;
  void ShowDixExchange(int side, int dix, int formerTrump) override;
  void DealPacket(int side, int firstSlot, int count) override;
  void TrumpTurnUp() override;
  void SetDealAnimationFlags(bool on) override;
  void LiftTrickCard(int side) override;
  void AnimateTrickToWinner(int kind, int index, bool record) override;
  void GatherPlayOffTricks() override;
  void PickUpPlayerCard(int card, int x) override;
  void PickUpOpponentCard(int card, int slot) override;
  void GlideCardToTrick(int side) override;
  void GlideCardsToMeld(int side) override;
  void GlideStockCardToHand(int side, int slot) override;
  void ReplaceFloatCardOverHand() override;

  // ---- status bar (status_bar.cpp) ----
  void LayoutStatusBar() override;
  void SetStatusMessage(const std::string& text) override;
  void DrawStatusField(int id) override;
  void BlankStatusCounters() override;
  void RedrawTurnField() override;
  void RedrawStatusBar() override;
  // The bar's geometry (LayoutStatusBar) and the preferences only the bar reads.
  pinochle::StatusBarLayout StatusBar;
  bool PrefNoTips = false;
  // clear: the bar is cleared first.
  void RedrawStatusBar(bool clear);
  // which: 0 every button and the stock field, 1 stagger, 2 sort, 3 meld colouring.
  void RedrawStatusButtons(int which);
  void ClearStatusFields();
  // The sort button's icon after a lock change; unlocked, the hand is sorted and redrawn.
  void ApplySortButton();
  int StatusBarHitTest(int x, int y) const;
  // The middle of the Start button (over the six buttons) in the window's coordinates.
  QPoint StartButtonPoint() const;
  // The mouse bodies of the bar (the main window's handlers call them under their guards).
  void StatusBarMouseDown(int button, int shift, int x, int y);
  void StatusBarMouseMove(int button, int shift, int x, int y);
  void StatusBarMouseUp(int button, int shift, int x, int y);
  // What a release runs that the main window owns: play starts from the Start button, the
  // AutoPlayer stops, the Explain, Suggest and Undo commands.
  virtual void StatusStartReleased() {}
  virtual void StatusStopReleased() {}
  virtual void StatusExplain() {}
  virtual void StatusSuggest() {}
  virtual void StatusUndo() {}
  // The six buttons, their icons and tips, and the state the bar's face follows.
  framework::StatusButtonRow StatusButtons() const override;
  framework::StatusIcon StatusButtonIcon(int button) const override;
  std::string StatusButtonTipText(int button) const override;
  bool StatusWaitingForStart() const override { return game_.WaitingForStart; }
  bool StatusAutoPlayRunning() const override { return game_.AutoPlayRunning; }
  bool StatusTipsOff() const override { return PrefNoTips; }

  // ---- message box (message_box.cpp) ----
  int ShowMessageDialog(const std::string& text, int icon, const std::string& button1, const std::string& button2,
                        const std::string& button3, const std::string& button4, int defaultButton,
                        const std::string& title) override;
  bool MessageBoxOpen = false;

  // ---- action messages (action_messages.cpp) ----
  void ShowActionMessage(int code) override;
  std::string GetSpokenActionText(int code) const;
  // The refusal on show and the code shown last.
  pinochle::ActionMessageState ActionMessages;
  bool RefusalShown() const { return !ActionMessages.ErrorMessage.empty(); }
  // Refusals in the message box instead of the status bar.
  bool PrefDisplayErrorBox = false;
  // The Preferences window shows (a cleared refusal then leaves the prompt alone).
  bool PreferencesVisible() const;

  // ---- forms (end_round.cpp, deal_cut.cpp, card_dist.cpp, wizard.cpp) ----
  void ShowEndRound(const pinochle::EndRoundTexts& texts) override;
  int ShowDealCut() override;
  void ShowCardDistribution(const std::vector<std::string>& rows) override;
  void ShowWizard(const pinochle::WizardTexts& texts) override;

  // ---- score sheet and panels (score_sheet.cpp) ----
  void DrawScoresheet(const std::vector<pinochle::ScoresheetRow>& rows) override;
  void ClearScoresheetPanel() override;
  void DrawRulesPanel(const std::string& title, const std::vector<std::string>& lines) override;
  void ShowScoresheetAndBars(bool visible);
  void ShowPlayerBanner() override;
  // The colours of the score sheet and the rules panel, and of the meld tallies on the sheet,
  // as the player's preferences hold them.
  long PrefScoresheetBackColor() const { return Options.Colours[pinochle::ScoresheetBackColor]; }
  long PrefScoresheetTextColor() const { return Options.Colours[pinochle::ScoresheetTextColor]; }
  long PrefMeldScoreColor() const { return Options.Colours[pinochle::MeldScoreColor]; }

  // ---- preferences (preferences.cpp) ----
  void UnloadPreferencesWindow() override;
  void SaveSettingIfChanged(const std::string& section, const std::string& key, const std::string& value,
                            const std::string& defaultValue) override;
  // The player's preferences in force, as the store holds them; Safe Mode for this run.
  pinochle::PinochleOptions Options;
  bool SafeMode = false;
  // The devices the start-up found (the splash window has them looked for).
  bool WaveDeviceAvailable = false;
  bool MidiDeviceAvailable = false;
  bool SpeechAvailable = false;
  virtual void DetectMediaDevices();
  // Reads the player's section (Safe Mode switches the effects, music, speech and sound off
  // for this run) and puts it in force: the colours, the window size, the card size.
  void LoadPreferences(bool safeMode);
  // With "Save Preferences" on, the player's section; and "LastPlayer".
  void SavePreferences();
  // The options into the engine, the base window's and the table's own flags.
  void TakeOptions();
  void ApplyCardSizeOption();
  static double ScreenColourCount();
  void ApplyTableColours();
  void ApplyColoursAndRedraw();
  // Start Over and Preview: one colour target shown in its places.
  void ShowTargetColour(int target);
  // The Colors tab's test of the status bar, and the bar as play shows it again. While it
  // shows, the refusal field reads "This is a color test" and the meld field "Meld:xx" on the
  // meld flash colour.
  void ShowColourTest();
  void EndColourTest();
  bool ColourTestShowing = false;
  void StartNewGameAfterDealChange();
  // The window work of a changed option.
  void DoPreferenceWork(pinochle::Work work);
  // The Preferences command (modal); OpenPreferences shows the dialog without waiting.
  void ShowPreferences();
  Config& OpenPreferences();

  // ---- media (media.cpp) ----
  // The media preferences the engine's state does not hold (the preferences load sets them
  // through ApplyMediaOptions; the device flags are the preferences' own, set by
  // DetectMediaDevices, defined with the media).
  struct MediaSettings {
    bool PrefSoundEnabled = true;
    bool PrefNoSoundSync = false;
    std::string PrefWinSpeechDict;
    std::string PrefWinSpeechFont;
    int PrefWinSpeechPitch = 150;
    int PrefWinSpeechTempo = 250;
    int PrefWinSpeechVolume = 250;
    bool MusicOn = false;
    std::string PrefMusicFile;
    int MusicPlayMethod = 2;
    std::string MusicNowPlaying;
    std::string MusicCurrentPiece;
    bool MusicFolderHasSeveral = false;  // the music file's folder holds two or more pieces
    std::string CardPlaceFile;  // the card-place sound as it is played
  };
  MediaSettings MediaPrefs;
  // The devices (none until DetectMediaDevices; tests put fakes in).
  framework::Media& Devices();
  framework::MediaState MediaOf();
  // The media settings and the records' colours of the player's options.
  void ApplyMediaOptions(const pinochle::PinochleOptions& options);
  void Say(const std::string& text) override;
  void PlaySoundFile(const std::string& path) override;
  void WaitForSound() override;
  void StopMusic() override;
  void PurgeSpeech() override;
  // Ends speech's session (the next utterance reopens it with the current settings).
  void StopSpeech();
  // The next piece by a play method (0 stop, 1 repeat, 2 the folder in turn, 3 at random).
  void PlayNextMusic(int method);
  std::unique_ptr<framework::Media> DevicesHeld;

  // ---- music (music.cpp) ----
  // The music at the preferences load: the missing-file box, or the music started (without a
  // MIDI device music stays off for the run).
  void StartMusicAtLoad();
  // Apply's music work: stop, or start the music file (a box when none is chosen).
  void ApplyMusicSettings();
  // The Music tab's test: plays the file with music forced on for the call (empty: only stops).
  void TestMusic(const std::string& file);
  // The player's music again after a test, by the play method.
  void RestartMusic();

  // ---- records and player files (records_windows.cpp, players.cpp) ----
  // The player files of the user's data folder, and the player dialog's state.
  pinochle::PlayerFiles PlayerFiles;
  PlayerChoice Players;
  long PrefScoreWinColor = 0x800000;   // the Scoreboard's won and lost rows
  long PrefScoreLossColor = 0x000080;
  QPointer<QDialog> SwitchFormOpen;
  QPointer<QDialog> ScoreboardOpen;
  QPointer<QDialog> RecordsOpen;
  // The player dialog set up for its role (Players.SwitchMode, the AutoPlayer's menu item) and
  // run modally; its result.
  int ShowSwitchForm();
  void ShowScoreboard(int kind) override;
  void SavePlayerScoreboard() override;
  void RecordCompletedGame(int gameNumber, int playerTotal, int opponentTotal) override;
  void EmptyTemporaryGamesFile() override;
  void DeleteTemporaryGamesFile() override;

 private:
  void SetUpFloatCard();
  // Where a hand's slot starts in the window (the player's lowered by its stagger).
  QPoint PlayerSlotPoint(int slot) const;
  QPoint OpponentSlotPoint(int slot) const;
  pinochle::Game& game_;
};

}  // namespace pinochle_ui
