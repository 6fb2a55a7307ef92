// The one interface through which the bridge engine asks the window for anything: showing a
// call or a card, the human's call or card (with the engine's suggestion), letting window
// events run during pauses, the score card's values the bidding reads and the plain message
// box. The engine keeps every rule and all bookkeeping; the window only shows and waits.
//
// Headless runs use SilentTableOps (nothing shown, the human's turn takes the suggestion, a
// pause sleeps without burning a core); tests use RecordingTableOps, which records each call in
// order, scripts the human's calls and cards and drives a fixed clock through the pauses.
#pragma once

#include <array>
#include <chrono>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "bridge/game/score_card.h"
#include "platform/runtime/clock.h"

namespace bridge {

struct Game;

class TableOps {
 public:
  virtual ~TableOps() = default;

  // ---- events and pauses ----
  // Let pending window events run once.
  virtual void LetEventsRun() {}
  // Let window events run for up to the given hundredths of a second; WaitHundredths calls it
  // until the game clock reaches the end of the pause.
  virtual void WaitForEvents(int hundredths) {
    if (hundredths > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10L * hundredths));
  }

  // ---- the auction ----
  // Make the bid buttons of the table visible again for a new auction.
  virtual void ShowBidButtons() {}
  // Show a recorded call on the table and in the bids table (strain 0 and level 0, 1 or 2 for
  // pass, double and redouble).
  virtual void ShowCall(int /*seat*/, int /*strain*/, int /*level*/) {}
  // The human's turn to call: returns the call the human makes (the window offers only the
  // calls BidButtonEnabled and DoubleButtonEnabled allow). suggestion is the engine's call.
  virtual int WaitForHumanCall(Game& /*g*/, int suggestion) { return suggestion; }

  // ---- the cards ----
  // Draw slot 1..13 of a seat's hand (after Hands changed there).
  virtual void PutCard(int /*seat*/, int /*slot*/) {}
  // The hands have been sorted; the arrangement dialog restacks the pips.
  virtual void SetPipOrder() {}
  // The human's turn to play for seat (South, or North while North-South declare): returns the
  // card clicked, a card of that seat's hand that follows suit. suggestion is the engine's card.
  virtual int WaitForHumanCard(Game& /*g*/, int /*seat*/, int suggestion) { return suggestion; }
  // A card has left seat's hand for the current trick.
  virtual void ShowPlayedCard(int /*seat*/, int /*card*/) {}
  // The dummy has been turned face up (its cards are drawn, its name shown, honours scored).
  virtual void ShowDummy() {}
  // A trick has been given to winner.
  virtual void ShowTrickTaken(int /*winner*/) {}

  // ---- the score card and messages ----
  // The caption of the score card's below-the-line label LabelGame(index), index 1..6 (odd
  // North-South, even East-West, two per game); empty when nothing is written there.
  virtual std::string ScoreCardGameCaption(int /*index*/) { return {}; }
  // The platform's plain message box.
  virtual void ShowMessage(const std::string& /*text*/) {}

  // ---- the hand cycle's windows ----
  // Show the "Continue" window with the prompt and let events run until WaitingForYou is
  // cleared (or the hand is abandoned, or the program closes).
  virtual void WaitForContinue(Game& /*g*/, const ContinuePrompt& /*prompt*/) {}
  // The Why window's text.
  virtual void ShowWhyText(const std::string& /*text*/) {}
  // The score card's captions (or the rubber counters) changed.
  virtual void ScoreCardChanged() {}
  // Show the score card.
  virtual void ShowScoreCard() {}
  // The hand is about to be scored: the seat names go, the deck shows.
  virtual void ShowScoringTable() {}
  // A new hand starts: the Continue window is prepared, the Why window (when asked for), the
  // table and the score card (unless only hands are played) show, the take-back button hides.
  virtual void BeginHand() {}
  // The table is cleared for a new hand (records emptied, hand pictures back, trick pictures
  // hidden).
  virtual void ClearTableForNewHand() {}
  // The hand is dealt: hand number shown, the hands drawn, South's points, the bids table.
  virtual void HandDealt() {}
  // The auction is over: the windows not kept up hide.
  virtual void EndAuction() {}
  // The play begins (the take-back button shows) or ends (it hides).
  virtual void BeginPlay() {}
  virtual void EndPlay() {}
  // A Yes/No message box; true for Yes. Closing it answers No.
  virtual bool AskYesNo(const std::string& /*text*/) { return false; }
  // Take the bid buttons off the table.
  virtual void HideBidButtons() {}
  // Show a seat's call in its places on the table only (level -1 clears them).
  virtual void MakeBidVisible(int /*seat*/, int /*suit*/, int /*level*/) {}
  // Show the contract (HighBid, DoubleState) on the table.
  virtual void ShowContract() {}
  // Show the cards-played window when it is kept up.
  virtual void ShowCardsPlayed() {}
  // A seat's call as its chooser formed it, before the checks that may record it as a pass
  // (WhyText holds the chooser's reasons).
  virtual void CallFormed(int /*seat*/, int /*code*/) {}
  // The table's own reset for a new hand (contract, pictures, calls, tricks, seat names).
  virtual void ResetTableForm() {}
  // Empty every call on the table and in the bids table (a rebid replays the auction).
  virtual void ClearCalls() {}
  // Show the honours of holder's hand face up with the prompt and wait for "Continue".
  virtual void ShowHonours(Game& /*g*/, int /*holder*/, const ContinuePrompt& /*prompt*/) {}
  // The card back changed: draw the deck again.
  virtual void DrawDeck() {}
  // Put the keyboard focus on a bid button (its index; Enter then makes that call).
  virtual void FocusBidButton(int /*index*/) {}
  // Show the suggested card HumanCard raised out of its row (true), or put the rows back on
  // their lines (false).
  virtual void SetPointer(bool /*raise*/) {}
  // Cards were taken back: the trick, the tricks taken and the cards-played table show the
  // state again (the hands are drawn again by the sort that follows).
  virtual void ShowTakeBack() {}
};

class SilentTableOps final : public TableOps {};

// Records every call as one line ("ShowCall(1,1,1)"), answers the human's turns from scripts
// (front first; the engine's suggestion when a script is empty) and, given a clock, moves it on
// by each pause so that a wait ends without real time passing.
class RecordingTableOps : public TableOps {
 public:
  std::vector<std::string> calls;
  std::deque<int> humanCalls;
  std::deque<int> humanCards;
  std::vector<int> callSuggestions;
  std::vector<int> cardSuggestions;
  std::array<std::string, 7> scoreCaptions{};  // [1..6] used
  std::vector<std::string> messages;
  platform::FixedClock* clock = nullptr;
  int letEventsCount = 0;

  void Record(const std::string& call) { calls.push_back(call); }
  static std::string N(int n) { return std::to_string(n); }

  void LetEventsRun() override { ++letEventsCount; }
  void WaitForEvents(int hundredths) override {
    Record("WaitForEvents(" + N(hundredths) + ")");
    if (clock) {
      double t = clock->SecondsSinceMidnight() + (hundredths > 0 ? hundredths : 1) / 100.0;
      if (t >= 86400.0) t -= 86400.0;
      clock->Set(t);
    }
  }
  void ShowBidButtons() override { Record("ShowBidButtons"); }
  void ShowCall(int seat, int strain, int level) override {
    Record("ShowCall(" + N(seat) + "," + N(strain) + "," + N(level) + ")");
  }
  int WaitForHumanCall(Game& /*g*/, int suggestion) override {
    Record("WaitForHumanCall(" + N(suggestion) + ")");
    callSuggestions.push_back(suggestion);
    if (humanCalls.empty()) return suggestion;
    const int call = humanCalls.front();
    humanCalls.pop_front();
    return call;
  }
  void PutCard(int seat, int slot) override { Record("PutCard(" + N(seat) + "," + N(slot) + ")"); }
  void SetPipOrder() override { Record("SetPipOrder"); }
  int WaitForHumanCard(Game& /*g*/, int seat, int suggestion) override {
    Record("WaitForHumanCard(" + N(seat) + "," + N(suggestion) + ")");
    cardSuggestions.push_back(suggestion);
    if (humanCards.empty()) return suggestion;
    const int card = humanCards.front();
    humanCards.pop_front();
    return card;
  }
  void ShowPlayedCard(int seat, int card) override {
    Record("ShowPlayedCard(" + N(seat) + "," + N(card) + ")");
  }
  void ShowDummy() override { Record("ShowDummy"); }
  void ShowTrickTaken(int winner) override { Record("ShowTrickTaken(" + N(winner) + ")"); }
  std::string ScoreCardGameCaption(int index) override {
    return index >= 1 && index <= 6 ? scoreCaptions[static_cast<std::size_t>(index)] : std::string();
  }
  void ShowMessage(const std::string& text) override {
    Record("ShowMessage");
    messages.push_back(text);
  }
  std::vector<ContinuePrompt> prompts;
  void WaitForContinue(Game& /*g*/, const ContinuePrompt& prompt) override {
    Record("WaitForContinue(" + prompt.Caption + ")");
    prompts.push_back(prompt);
  }
  std::vector<std::string> whyTexts;
  void ShowWhyText(const std::string& text) override { whyTexts.push_back(text); }
  void ScoreCardChanged() override { Record("ScoreCardChanged"); }
  void ShowScoreCard() override { Record("ShowScoreCard"); }
  void ShowScoringTable() override { Record("ShowScoringTable"); }
  void BeginHand() override { Record("BeginHand"); }
  void ClearTableForNewHand() override { Record("ClearTableForNewHand"); }
  void HandDealt() override { Record("HandDealt"); }
  void EndAuction() override { Record("EndAuction"); }
  void BeginPlay() override { Record("BeginPlay"); }
  void EndPlay() override { Record("EndPlay"); }
  void HideBidButtons() override { Record("HideBidButtons"); }
  void MakeBidVisible(int seat, int suit, int level) override {
    Record("MakeBidVisible(" + N(seat) + "," + N(suit) + "," + N(level) + ")");
  }
  void ShowContract() override { Record("ShowContract"); }
  void ShowCardsPlayed() override { Record("ShowCardsPlayed"); }
  void ResetTableForm() override { Record("ResetTableForm"); }
  void ClearCalls() override { Record("ClearCalls"); }
  void ShowHonours(Game& /*g*/, int holder, const ContinuePrompt& prompt) override {
    Record("ShowHonours(" + N(holder) + "," + prompt.Caption + ")");
  }
  void DrawDeck() override { Record("DrawDeck"); }
  void FocusBidButton(int index) override { Record("FocusBidButton(" + N(index) + ")"); }
  void SetPointer(bool raise) override { Record(raise ? "SetPointer(raise)" : "SetPointer(lower)"); }
  void ShowTakeBack() override { Record("ShowTakeBack"); }

  std::deque<bool> yesNoAnswers;  // front first; No when empty (a closed box)
  std::vector<std::string> questions;
  bool AskYesNo(const std::string& text) override {
    Record("AskYesNo");
    questions.push_back(text);
    if (yesNoAnswers.empty()) return false;
    const bool yes = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return yes;
  }

  // The calls whose text starts with prefix, in order.
  std::vector<std::string> CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& c : calls)
      if (c.compare(0, prefix.size(), prefix) == 0) found.push_back(c);
    return found;
  }
};

}  // namespace bridge
