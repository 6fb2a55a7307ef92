/*
 * Works out where the areas of the table window go and what its stock, trick area and status bar
 * should show, from the window size, card size and round state held in a Game. LayoutMainControls
 * writes the areas into the Game, the mat before the boxes measured from it; the stock and trick
 * functions read those areas back, so it has to run before them and again after a change of size.
 * The status bar functions work from a StatusBarLayout instead, which LayoutStatusBar fills for
 * the hit test and the trump symbol. Callers get back plans, field lists, texts and commands to
 * carry out.
 */
#include "pinochle/engine/window_layout.h"

#include <algorithm>

#include "pinochle/engine/cards.h"
#include "platform/runtime/conventions.h"

namespace pinochle {

using platform::CInt;
using platform::IntDiv;

namespace {
int Round(double x) { return static_cast<int>(CInt(x)); }
}  // namespace

// ---- control layout ----

int MatLeftFor(int cardDrawWidth) { return std::max(cardDrawWidth, 71) + 6; }

// Table must be laid out already. The + 1 rounds an odd remainder up: a card 71 wide has the mat
// at 77, so Left is (77 - 71 + 1) / 2 = 3, with 3 pixels free on the right as well.
AreaRect StockBoxHome(const Game& game) {
  return {(game.Table.Left - game.CardDrawWidth + 1) / 2, game.Table.Top + 2, game.CardDrawWidth, game.CardHeight};
}

// For cards 96 high the top is 96 - 32 + 2 = 66 and the height 128. The stock's back, 32 pixels
// down in the box, therefore lands at 98, which is CardHeight + 2; the home box sits lower than
// that by OpponentArea.Top, through the mat's top.
AreaRect StockBoxRaised(const Game& game) {
  return {(game.Table.Left - game.CardDrawWidth + 1) / 2, Round(game.CardHeight - game.CardHeight / 3.0 + 2),
          game.CardDrawWidth + 2, Round(4.0 / 3.0 * game.CardHeight)};
}

int RaisedStockCardX() { return 2; }
int RaisedStockCardY(const Game& game) { return Round(game.CardHeight / 3.0); }

bool StockBoxOnMat(const Game& game) { return game.DeckBox.Left >= game.Table.Left; }

// Two cards and a gap of 2 pixels high, centred on the mat's height. The width brings a card at
// the right edge to the middle of the mat: for a mat of 501 and a card of 71 it is 284, so the
// card covers 215 to 286 from the mat's left, around 250.5.
AreaRect TrickAreaRect(const Game& game) {
  const AreaRect& mat = game.Table;
  const int height = 2 * game.CardHeight + 2;
  return {mat.Left + 2, Round(mat.Top + (mat.Height - height) / 2.0), Round((mat.Width + game.CardDrawWidth) / 2.0 - 2),
          height};
}

void LayoutMainControls(Game& game) {
  const framework::SystemMetrics& m = game.Metrics;
  const int w = game.WindowWidth, h = game.WindowHeight;
  const int bars = m.Caption + m.Menu;
  const int bar = game.StatusBarHeight;

  // WindowHeight is the outer height, so caption, menu and both frames come off first. The + 1
  // here and the -1 for Left push the bar's edges one pixel past the client area.
  game.StatusBar.Top = h - bars - bar - 2 * m.FrameY + 1;
  game.StatusBar.Left = -1;
  game.StatusBar.Height = bar;

  AreaRect& mat = game.Table;
  mat.Left = MatLeftFor(game.CardDrawWidth);
  // Keeps a right margin as wide as the left one. With Left 77, a window of 640 and frames of 4
  // the mat is 640 - 154 - 8 = 478 wide.
  mat.Width = w - 2 * mat.Left - 2 * m.FrameX;
  // A Top of 0 counts as not set yet; a strip that already has a place keeps it on later layouts.
  // The mat's top is built on it, so this comes first.
  if (game.OpponentArea.Top == 0) game.OpponentArea.Top = framework::DesignOpponentStripTop;
  mat.Top = game.OpponentArea.Top + game.CardHeight;
  // Taking off mat.Top twice gives the player's side the same room as the opponent's: the gap
  // between the mat's bottom and the status bar works out at mat.Top - 1.
  mat.Height = h - bars - 2 * mat.Top - bar - 2 * m.FrameY + 2;

  // Both shapes are measured from mat.Left, and the home shape from mat.Top too, so the mat has to
  // be finished here.
  game.DeckBox = game.NoRoundRunning ? StockBoxHome(game) : StockBoxRaised(game);

  game.OpponentArea.Left = mat.Left + 6;
  game.OpponentArea.Width = mat.Width - 12;
  game.OpponentArea.Height = game.CardHeight;

  game.DiscardArea = TrickAreaRect(game);

  framework::LayoutPlayerStrip(game);
  LayoutSidePanels(game);
}

void LayoutSidePanels(Game& game) {
  framework::LayoutSidePanelAreas(game);
}

// LayoutMainControls sets the narrow strip whatever the score options say, so the wide one needs
// this call after it. Top and Height stay as they are.
void LayoutOpponentArea(Game& game, bool titleBarScores) {
  if (titleBarScores || game.PrefStatusScores) {
    game.OpponentArea.Left = 0;
    game.OpponentArea.Width = game.WindowWidth;
  } else {
    game.OpponentArea.Left = game.Table.Left + 6;
    game.OpponentArea.Width = game.Table.Width - 12;
  }
}

// ---- the stock ----

bool TrumpDrawn(const Game& game) { return game.TrickState == StockPhase; }

CardPlace TrumpCardPlace(const Game& game, bool oneCardHigh) {
  if (game.StockNext < game.DeckCount || oneCardHigh) return {0, 0};
  return {RaisedStockCardX(), RaisedStockCardY(game)};
}

StockDrawPlan PlanDrawStock(const Game& game, int mode, bool stockDrawing, bool tableHidden) {
  StockDrawPlan plan;
  plan.ResetToHome = mode == StockModeReset || stockDrawing;
  // DeckBox still has its old shape when the plan is made, so a coming reset has to be counted in;
  // going by the height alone would place the cards for the raised box.
  const bool oneCardHigh = plan.ResetToHome || game.DeckBox.Height == game.CardHeight;
  const CardPlace place =
      mode == StockModeReset || oneCardHigh ? CardPlace{0, 0} : CardPlace{RaisedStockCardX(), RaisedStockCardY(game)};
  // The trump and reset modes are not raster operations and become a plain copy. Other modes pass
  // through, and ClearFirst follows for those that differ from RopSrcCopy.
  plan.BackRop = mode == StockModeWithTrump || mode == StockModeReset ? RopSrcCopy : mode;
  plan.ShowTableFirst = mode != StockModeReset && tableHidden;
  plan.ClearFirst = plan.BackRop != RopSrcCopy;
  // In stock play with StockNext at 30 of 48, a plain redraw plans the back alone; at 48 it plans
  // the trump alone, and at 49 neither, just ClearUsedUp.
  plan.DrawTrump = TrumpDrawn(game) && (game.StockNext == game.DeckCount || stockDrawing || mode == StockModeWithTrump);
  if (plan.DrawTrump) plan.TrumpPlace = TrumpCardPlace(game, oneCardHigh);
  plan.DrawBack = game.TrickState == PlayOff || (game.StockNext < game.DeckCount && !stockDrawing);
  if (plan.DrawBack) plan.BackPlace = place;
  plan.ClearUsedUp = game.StockNext > game.DeckCount && game.TrickState == StockPhase;
  return plan;
}

// The per-window option is tested first and wins if both options are set. At a height of 600 it
// gives the standard width, the largest option gives the large one, and with neither a card wider
// than LargeCardWidth comes down to it.
int AutoSelectCardSize(const Game& game) {
  using namespace framework;
  const int h = game.WindowHeight;
  if (game.PrefResizeCardsPerWindow) {
    if (h >= 1004) return ExtraLargeCardWidth;
    if (h >= 738) return LargeCardWidth;
    if (h >= 570) return StandardCardWidth;
    return SmallCardWidth;
  }
  if (game.PrefResizeCardsToLargest) {
    if (h >= 738) return ExtraLargeCardWidth;
    if (h >= 570) return LargeCardWidth;
    if (h >= 450) return StandardCardWidth;
    return SmallCardWidth;
  }
  const int w = game.CardWidth;
  // The lowest limit is tested first, so a large card at a height of 440 goes straight to the
  // small width; in the reverse order it would stop at the first limit it met.
  if (h < 450 && w > SmallCardWidth) return SmallCardWidth;
  if (h < 570 && w > StandardCardWidth) return StandardCardWidth;
  if (h < 738 && w > LargeCardWidth) return LargeCardWidth;
  return w;
}

// ---- the trick area ----

CardPlace TrickCardPlace(const Game& game, int which) {
  // The lower card fits exactly because TrickAreaRect makes the area 2 * CardHeight + 2 high: for
  // 96 it starts at 98 and ends at 194.
  return {game.DiscardArea.Width - game.CardDrawWidth, which == TrickOpponentPlace ? 0 : game.CardHeight + 2};
}

// Rows are counted from the area's middle in sixths of a card. With cards 96 high and an area of
// 194 the tops are 17 for the opponent, 49 for the middle row and 81 for the player, so
// neighbouring rows overlap. Each index moves 2 pixels right: index 5 lies at x 28.
CardPlace TrickPilePlace(const Game& game, int kind, int index) {
  const double half = game.DiscardArea.Height / 2.0, sixth = game.CardHeight / 6.0;
  double y = half - 5 * sixth;                 // the opponent's row (kinds 1 and 99)
  if (kind == PilePlayer) y = half - sixth;
  else if (kind == PileGatherMiddle) y = half - 3 * sixth;
  return {18 + 2 * index, Round(y)};
}

// Tricks won by the opponent stay in the top row in every mode, while the player's follow the mode
// and so move up through rows 98 and 99 during the gathering.
int PileKindForRepaint(int winner, int mode) {
  if (winner == SideOpponent) return PileOpponent;
  return mode == 4 ? PilePlayer : mode;
}

// More tricks need a tighter step: at a width of 490 it is 600 / 24 = 25 up to the twelfth trick
// and 680 / 40 = 17 from the thirteenth in stock play.
int ReviewRowStep(int width, int trickState, int tricks) {
  if (trickState == StockPhase && tricks > 12) return static_cast<int>(IntDiv(width + 190, 40));
  return static_cast<int>(IntDiv(width + 110, 24));
}

std::vector<ReviewCard> ReviewRowCards(const Game& game, int width, const std::vector<int>& trickWinners) {
  std::vector<ReviewCard> row;
  const int tricks = game.PlayerTricksWon + game.OpponentTricksWon;
  if (tricks <= 0) return row;
  const int step = ReviewRowStep(width, game.TrickState, tricks);
  const double half = game.DiscardArea.Height / 2.0, sixth = game.CardHeight / 6.0;
  // Skips cards of earlier phases and an unanswered lead. TrickCards counts from 1: with 31 cards
  // played and 3 tricks won, first is 31 - 6 - 1 = 24, so the loop takes cards 25 to 30.
  const int first = game.TrickCardCount - 2 * tricks - game.TrickCardCount % 2;
  for (int p = 1; p <= 2 * tricks; ++p) {
    const int index = p + first;
    if (index < 1 || index > MaxTrickCards) continue;  // a trick count the cards played do not hold
    const int t = (p - 1) / 2 + 1;
    // trickWinners counts from 0, and a trick it has no entry for goes into the player's row.
    const bool opponentWon = t <= static_cast<int>(trickWinners.size()) && trickWinners[t - 1] == SideOpponent;
    row.push_back({game.TrickCards[index], Round(p * step / 2.0 + 10 * (t - 1)),
                   Round(opponentWon ? half - 5 * sixth : half - sixth)});
  }
  return row;
}

bool LedCardAwaitsAnswer(const Game& game) {
  return game.TrickCardCount % 2 == 1 && game.EvalSide == SidePlayer;
}

// ---- the status bar ----

StatusBarLayout LayoutStatusBar(int barWidth, int barHeight, int windowWidth, double stockTextWidth,
                                bool displayMeldablePoints) {
  StatusBarLayout b;
  b.MeldField = displayMeldablePoints;
  b.StatusButtonSize = Round(barHeight - 5);
  const int size = b.StatusButtonSize;
  b.StockFieldLeft = 3;
  b.StockFieldWidth = Round(stockTextWidth + 2);
  b.MessageFieldLeft = b.StockFieldLeft + b.StockFieldWidth + 3;
  // Centres the width of four buttons and their gaps on the window and starts the Round field at
  // its right end; the six buttons then run left from there. With buttons of 16 and a window of
  // 640 this gives 282 + 76 = 358, and the first button at 250.
  b.RoundFieldLeft = Round((windowWidth - 4 * size - 12) / 2.0) + 4 * size + 12;
  const int counters = displayMeldablePoints ? 4 : 3;
  b.CounterFieldWidth = static_cast<int>(IntDiv(barWidth - b.RoundFieldLeft - (displayMeldablePoints ? 8 : 6), counters));
  // With a bar of 632 and three counters the division gives 268 / 3 = 89; 358 + 3 * 91 = 631
  // passes 627, so the width drops to 88.
  if (b.RoundFieldLeft + counters * (b.CounterFieldWidth + 2) > barWidth - 5) --b.CounterFieldWidth;
  b.StatusButtonsLeft = b.RoundFieldLeft - 6 * size - 12;
  // The message field gets what the others leave. A negative width in a narrow window matches no
  // point in StatusBarHitTest.
  b.MessageFieldWidth = b.StatusButtonsLeft - b.MessageFieldLeft - 2;
  b.TurnFieldLeft = b.RoundFieldLeft + b.CounterFieldWidth + 3;
  if (displayMeldablePoints) {
    b.MeldFieldLeft = b.TurnFieldLeft + b.CounterFieldWidth + 3;
    b.GoalFieldLeft = b.MeldFieldLeft + b.CounterFieldWidth + 3;
  } else {
    b.GoalFieldLeft = b.TurnFieldLeft + b.CounterFieldWidth + 3;
  }
  return b;
}

int StatusBarHitTest(const StatusBarLayout& bar, int x, int y, bool waitingForStart, bool autoPlayRunning,
                     bool refusalShown) {
  if (y >= bar.StatusButtonSize + 3) return 0;
  if (waitingForStart || autoPlayRunning) {
    // Start takes precedence over Stop. A point outside the span still falls through to the
    // message, meld and goal tests below.
    if (x >= bar.StatusButtonsLeft && x <= bar.ButtonSpanRight()) return waitingForStart ? FieldStart : FieldStopAutoPlay;
  } else {
    for (int n = 1; n <= StatusButtonCount; ++n)
      if (x >= bar.ButtonLeft(n) && x <= bar.ButtonLeft(n) + bar.StatusButtonSize) return n;
  }
  const auto within = [x](int left, int width) { return x >= left && x <= left + width; };
  if (within(bar.MessageFieldLeft, bar.MessageFieldWidth)) return refusalShown ? FieldError : FieldMessage;
  if (bar.MeldField && within(bar.MeldFieldLeft, bar.CounterFieldWidth)) return FieldMeld;
  if (within(bar.GoalFieldLeft, bar.CounterFieldWidth)) return FieldGoal;
  return 0;
}

StatusRelease StatusBarReleaseCommand(const Game& game, int field, int mouseButton, bool sortLocked) {
  switch (field) {
    case ButtonExplain: return {StatusCommand::Explain};
    case ButtonSuggest: return {StatusCommand::Suggest};
    case ButtonUndo:
      if (game.MeldsPending || game.SelectedCount > 0) return {StatusCommand::Undo};
      if (game.TurnPhase == PhaseTakeCard) return {StatusCommand::ActionMessage, 10};
      return {StatusCommand::ActionMessage, game.TrickState == StockPhase ? 17 : 171};
    case ButtonStagger: return {StatusCommand::ToggleStagger};
    case ButtonSort:
      // Tested before the lock, so that the right button can also release a locked sort.
      if (mouseButton == 2) return {StatusCommand::ToggleSortLock};
      return sortLocked ? StatusRelease{} : StatusRelease{StatusCommand::SortBySuit};
    case ButtonColorMelds: return {StatusCommand::ToggleColorMelds};
    default: return {};  // the message, meld and goal fields run nothing
  }
}

bool TurnFieldDrawn(int turnPhase) { return turnPhase != PhaseLoading && turnPhase != PhaseSettingUp; }

bool StatusFieldDrawable(int field, bool drawSuspended, bool layoutInProgress, bool meldField) {
  if (drawSuspended) return false;
  if (layoutInProgress && field != FieldErrorYellow) return false;
  if ((field == FieldMeld || field == FieldMeldUndealt) && !meldField) return false;
  return true;
}

std::vector<int> BlankStatusCounterFields(bool meldField) {
  std::vector<int> fields;
  if (meldField) fields.push_back(FieldMeldUndealt);
  fields.push_back(FieldRound);
  fields.push_back(FieldTurn);
  return fields;
}

std::vector<int> RedrawStatusBarFields(bool waitingForStart, bool refusalShown, bool roundRunning) {
  if (waitingForStart) return {FieldStart};
  std::vector<int> fields;
  for (int n = 1; n <= StatusButtonCount; ++n) fields.push_back(n);
  fields.push_back(refusalShown ? FieldError : FieldMessage);
  // Listed even if the bar has no meld field; StatusFieldDrawable is what turns it away then.
  if (roundRunning) fields.push_back(FieldMeld);
  fields.insert(fields.end(), {FieldRound, FieldGoal, FieldTurn});
  return fields;
}

// An unknown number gives an empty list, so nothing is redrawn.
std::vector<int> RedrawStatusButtonFields(int which) {
  std::vector<int> fields;
  if (which == 0) fields = {ButtonExplain, ButtonSuggest, ButtonUndo};
  if (which == 0 || which == 1) fields.push_back(ButtonStagger);
  if (which == 0 || which == 2) fields.push_back(ButtonSort);
  if (which == 0 || which == 3) fields.push_back(ButtonColorMelds);
  if (which == 0) fields.push_back(FieldStock);
  return fields;
}

std::vector<int> ClearStatusFieldsFields() { return {FieldMeld, FieldGoal, FieldRound, FieldTurn}; }

IconOffset StatusIconOffset(int button, int size, bool staggered, bool sortBySuit, bool sortLocked, bool colorMelds) {
  // Icons lie s pixels apart, so neighbours share an edge. For size 16, s is 15: sorting by suit
  // gives (0, 31), and (0, 61) when locked.
  const int s = size - 1;
  switch (button) {
    case ButtonExplain: return {2 * s, 1};
    case ButtonSuggest: return {s, 1};
    case ButtonUndo: return {0, 1};
    case ButtonStagger: return {staggered ? 0 : s, s + 1};
    case ButtonSort: return {sortBySuit ? 0 : s, sortLocked ? 4 * s + 1 : 2 * s + 1};
    case ButtonColorMelds: return {colorMelds ? 0 : s, 3 * s + 1};
    default: return {};
  }
}

std::string StatusButtonTip(int button, bool staggered, bool sortLocked, bool sortBySuit, bool colorMelds) {
  switch (button) {
    case ButtonExplain: return " What can I do? ";
    case ButtonSuggest: return " Give me a hint! ";
    case ButtonUndo: return " Undo this turn ";
    case ButtonStagger: return staggered ? " Align my cards " : " Stagger my cards ";
    case ButtonSort:
      // The texts name what a click would do, the opposite of the present state.
      if (sortLocked) return " Unlock sort ";
      return sortBySuit ? " Sort by value " : " Sort by suit ";
    case ButtonColorMelds: return colorMelds ? " Don't color melds " : " Color melds ";
    default: return {};
  }
}

MeldFieldText MeldFieldFor(const Game& game, int meldType, int meldPoints) {
  if (game.TrickState != StockPhase || CountStockRemaining(game) == 0) return {"Play Off"};
  if (meldType <= 0) return {"No Meld"};
  const bool dix = meldType == MeldDix || meldType == MeldExchangedDix;
  // With PlayerMayMeld at 1, a dix worth 10 reads "Meld:10" and flashes, while another meld worth
  // 20 reads "Hand:20".
  if (game.PlayerMayMeld == -1 || (game.PlayerMayMeld == 1 && dix)) return {"Meld:" + std::to_string(meldPoints), true};
  return {"Hand:" + std::to_string(meldPoints)};
}

std::string StatusFieldText(const Game& game, int field) {
  switch (field) {
    case FieldGoal: return "Goal:" + std::to_string(game.Goal);
    case FieldGoalLabel: return "Goal:";
    case FieldStock: return "Stock:" + std::to_string(CountStockRemaining(game));
    case FieldRound: return "Round:" + std::to_string(game.RoundNumber);
    case FieldTurn: return "Turn:" + std::to_string(game.TurnCount);
    case FieldTurnLabel: return "Turn:";
    case FieldMeldUndealt: return "Undealt";
    default: return {};
  }
}

SymbolBlit RoundFieldSymbol(const Game& game, const StatusBarLayout& bar, double roundTextWidth) {
  // The symbols lie right of ten card widths and below four card heights in the sheet, one row of
  // s pixels per suit number. With cards of 71 by 96, buttons of 16 and suit 2 the source is (741,
  // 416), 12 by 11 pixels.
  const int s = bar.StatusButtonSize - 1;
  return {game.CardWidth * 10 + 2 * s + 1, game.CardHeight * 4 + game.TrumpSuit * s + 2, bar.StatusButtonSize - 4,
          bar.StatusButtonSize - 5, Round(bar.RoundFieldLeft + 3 + roundTextWidth), 3};
}

}  // namespace pinochle
