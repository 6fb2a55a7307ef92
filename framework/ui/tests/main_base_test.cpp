// The shared guards of the main windows: a refused press while a body runs, and the
// pending-event slot that keeps the newest move and the release arriving while a drag step
// lets events run, replays them after the step, and never runs two bodies at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/ui/main_base.h"

namespace {

// The last braces hold this program's own numbers for the shared mode codes, in order; the Profile
// test reads back the first and the fourth.
const framework::ProgramProfile TestProfile{"test", "Test", "1.0", "Test", "\\test.hlp", "/readtest.txt",
                                            "READTEST.TXT", "test.tmp", 10, {1, 2, 3, 4}};

// A main window cut down to what the guards need: bodies only write a line to log, so a test can
// compare the exact order in which steps and releases ran.
class Guards : public framework::MainBase {
 public:
  Guards() : MainBase(TestProfile) {}
  bool busy = false, refused = false, autoPlayer = false;
  int feedback = 0;
  std::vector<std::string> log;
  // What a step does while it "lets events run": the events that arrive meanwhile.
  std::function<void()> duringStep;

  bool Press() {
    if (!PressAccepted(true)) return false;
    // Move passes the same 1 as its first argument, so its moves count as belonging to this press;
    // a refused press returns before this and claims nothing.
    pressOwner_ = 1;
    return true;
  }
  void Move(int x) { DragMoveEvent(1, framework::MouseLeft, 0, x, 0); }
  // Both paths log the same text: a queued release is written later by RunReleaseBody, an unqueued
  // one at once.
  void Release(int x) {
    if (DragQueueActive) QueueRelease(framework::MouseLeft, 0, x, 0);
    else log.push_back("release " + std::to_string(x));
  }

 protected:
  // The flags are handed out by reference, so the base writes straight into the fields the tests
  // read; no test sets refused itself.
  bool& BusyFlag() override { return busy; }
  bool& PressRefusedFlag() override { return refused; }
  bool AutoPlayerRuns() const override { return autoPlayer; }
  void RefusedPressFeedback() override { ++feedback; }
  void EndHover() override {}
  void ShowBusyPointer() override { log.push_back("hourglass"); }
  void RunDragStep(int, int, int, int x, int) override {
    // The scope stays open while duringStep runs, so a body started from inside those events would
    // nest in this one and show in MaxBodyDepth.
    BodyScope scope(*this);
    log.push_back("step " + std::to_string(x));
    if (duringStep) {
      // Taken out and cleared before the call, because the replayed move comes back through
      // RunDragStep and would otherwise run the same events again.
      auto events = std::move(duringStep);
      duringStep = nullptr;
      events();
    }
  }
  void RunReleaseBody(int, int, int, int x, int) override {
    BodyScope scope(*this);
    log.push_back("release " + std::to_string(x));
  }
  void ResetGestureState() override {}
  void StockMouseDown(int, int, int, int) override {}
  void StockMouseUp(int, int, int, int) override {}
  void HandMouseDown(int, int, int, int) override {}
  void HandMouseUp(int, int, int, int) override {}
  bool OpponentToMove() const override { return false; }
  void OpenTablePopup() override {}
  void RunStatusBarDown(int, int, int, int) override {}
  void RunStatusBarMove(int, int, int, int) override {}
  void RunStatusBarUp(int, int, int, int) override {}
  void RunMatClick(int, int, int) override {}
  void ToggleRulesPanel() override {}
  void RunStockRelease(int, int, int, int, bool) override {}
  bool HandRightClick(int, int) override { return false; }
  void AskAutoPlayerSkill() override {}
  SessionFields Session() override { return {busy, waiting, skill, name, speech, gameNumber}; }
  bool& AutoPlayCheckedFlag() override { return checked; }
  void CheckAutoPlayItem(bool) override {}
  bool ScoreboardUnsaved() override { return false; }
  void RunAutoPlayer(bool) override {}
  void PlacePointerOnStartButton() override {}
  void CheckPreviousExit() override {}
  void ChangePlayers(int) override {}
  void LoadPreferences() override {}
  bool waiting = false, checked = false;
  int skill = -1, gameNumber = 1;
  std::string name, speech;
  int OpenDocument(const std::string&) override { return 0; }
  // Hands back the default it is given, so no stored setting can sway a test.
  std::string ReadSetting(const std::string&, const std::string& d) override { return d; }
  void WriteSetting(const std::string&, const std::string&, const std::string&) override {}
};

TEST(PendingEventSlot, KeepsTheNewestMoveAndReplaysTheReleaseAfterTheStep) {
  Guards g;
  ASSERT_TRUE(g.Press());
  g.duringStep = [&] {
    g.Move(2);
    g.Move(3);  // replaces 2
    g.Release(4);
    g.Move(5);  // never queued after a release
  };
  g.Move(1);
  // The release replaced the queued move.
  EXPECT_EQ(g.log, (std::vector<std::string>{"step 1", "release 4"}));
  // The second round has no release: 7 is replaced by 8, which is replayed once step 6 is over. No
  // new press is made before it, and move 6 still runs.
  g.duringStep = [&] {
    g.Move(7);
    g.Move(8);
  };
  g.Move(6);
  EXPECT_EQ(g.log, (std::vector<std::string>{"step 1", "release 4", "step 6", "step 8"}));
  // Two replays have happened by now, and neither began inside the step that queued it.
  EXPECT_EQ(g.MaxBodyDepth(), 1);
  EXPECT_FALSE(g.busy);
  EXPECT_FALSE(g.DragQueueActive);
}

TEST(PendingEventSlot, IgnoresTheMovesOfARefusedPressAndOfAnotherArea) {
  Guards g;
  g.busy = true;
  EXPECT_FALSE(g.Press());
  EXPECT_TRUE(g.refused);
  EXPECT_EQ(g.feedback, 1);
  // Ending the busy state does not revive the refused press: move 1 still leaves no trace in the
  // log.
  g.busy = false;
  g.Move(1);
  EXPECT_TRUE(g.log.empty());
  ASSERT_TRUE(g.Press());
  EXPECT_FALSE(g.refused);
  // With the AutoPlayer running, move 2 only brings up the hourglass. It is dropped, not kept for
  // later, so the log goes on with step 3.
  g.autoPlayer = true;
  g.Move(2);
  g.autoPlayer = false;
  g.Move(3);
  EXPECT_EQ(g.log, (std::vector<std::string>{"hourglass", "step 3"}));
}

TEST(Profile, MapsTheSharedModeCodesToTheProgramsOwn) {
  EXPECT_EQ(TestProfile.Mode(framework::ModeCode::First), 1);
  EXPECT_EQ(TestProfile.Mode(framework::ModeCode::Fourth), 4);
}

}  // namespace
