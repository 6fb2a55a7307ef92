// The bridge program's settings: every value its settings file carries from one run to the next
// (except the four game-state values of its first line, which live in the game state), with the
// first-run values as initialisers. The menu check marks keep the names of their menu items.
#pragma once

#include "platform/runtime/bounded_array.h"

namespace bridge {

// A floating window's placement in twips: left and top used while the main window is
// maximized, then left and top used while it is in its normal state.
struct WindowPlace {
  int MaximizedLeft = 0;
  int MaximizedTop = 0;
  int NormalLeft = 0;
  int NormalTop = 0;
  bool operator==(const WindowPlace&) const = default;
};

// The Why window's size in twips for both states of the main window.
struct WindowSize {
  int MaximizedHeight = 0;
  int MaximizedWidth = 0;
  int NormalHeight = 0;
  int NormalWidth = 0;
  bool operator==(const WindowSize&) const = default;
};

// Speed settings are hundredths of a second; a pause equal to its wait mark means waiting for
// the "Continue" button.
constexpr int MaxPause = 999;
constexpr int DefaultArrangementCode = 2159;
constexpr int FirstCardBack = 53;
constexpr int LastCardBack = 65;

struct ProgramSettings {
  ProgramSettings() {
    Aggressiveness.Fill(2);
    SeatVisible.Fill(false);
    SeatVisible(1) = true;
  }

  // line 1 (after the game-state values)
  int BackgroundColor = 16711680;  // 24-bit colour number (blue)
  int ShowIntroAgain = 6;          // 6 = Yes
  // line 2
  platform::BArray<int, 1, 2> ReservedLine2{};
  int MainWindowState = 1;  // 0 normal, 1 minimized, 2 maximized
  int CardBackIndex = 57;   // back picture of the card library, 53..65
  // lines 3 to 15
  WindowPlace AllBidsTablePlace{};
  WindowPlace ArrangeHandsPlace{3250, 2145, 0, 0};
  WindowPlace ContinuePlace{5600, 2800, 0, 0};
  WindowPlace CardsPlayedPlace{0, 3000, 0, 0};
  WindowPlace PlayerAggressivenessPlace{2750, 2130, 0, 0};
  WindowPlace ReservedLine8{8500, 0, 0, 0};
  WindowPlace ScorePlace{0, 4500, 0, 0};
  WindowPlace ReservedLine10{2610, 2415, 0, 0};
  WindowPlace SetSpeedPlace{2000, 2250, 0, 0};
  WindowPlace TheHandsPlace{1685, 0, 1685, 0};
  WindowPlace WhosVisiblePlace{2445, 2900, 0, 0};
  WindowPlace WhyPlace{2445, 2900, 0, 0};
  WindowSize WhySize{2445, 2900, 0, 0};
  // line 16: 0 Timid .. 4 Reckless
  platform::BArray<int, 1, 4> Aggressiveness{};
  // line 17
  platform::BArray<bool, 1, 4> SeatVisible{};
  // line 18
  bool MenuShowPoints = false;
  bool MenuShowQuickTricks = false;
  bool MenuWhy = false;
  int ArrangementCode = DefaultArrangementCode;  // digits T H D U
  int ReservedLine18 = 0;
  // line 19
  bool MenuCardsPlayedUp = false;
  bool MenuBidsUp = false;
  bool MenuScoreUp = false;
  bool MenuBestHands = false;
  bool MenuWorstHands = false;
  // line 20
  bool MenuSameDealer = false;
  bool MenuSameHand = false;
  bool MenuShowCompBid = false;
  bool MenuShowComputerPlay = false;
  bool MenuPlayHandsOnly = false;
  bool MenuBoundsCheck = true;  // "Throw Out Bad Hands"
  // line 21: the pip side of each seat's cards, and what the explanation window shows
  bool PipSouth = true;
  bool PipNorth = false;
  bool PipWest = true;
  bool PipEast = false;
  bool ShowWhat = false;
  // line 22
  int PauseAfterBid = 50;
  int PauseAfterAllBids = 150;
  int PauseAfterCard = 50;
  int PauseAfterTrick = 150;
  // line 23
  int WaitMarkAfterBid = MaxPause;
  int WaitMarkAfterAllBids = MaxPause;
  int WaitMarkAfterCard = MaxPause;
  int WaitMarkAfterTrick = MaxPause;
};

}  // namespace bridge
