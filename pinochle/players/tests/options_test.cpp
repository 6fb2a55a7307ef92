// The pinochle option set: the key tables, a round trip through the settings store, the value
// rules of the readers, Safe Mode, the rules between the boxes and the work each change asks for.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "pinochle/players/options.h"
#include "platform/settings/settings_store.h"

namespace pinochle {
namespace {

namespace fs = std::filesystem;

constexpr const char* Ann = "Ann";

// Gives each test an empty settings store and a program folder of its own. XDG_CONFIG_HOME must
// point there before the first settings call, or the tests would touch the user's real settings.
class OptionsTest : public ::testing::Test {
 protected:
  // The process number keeps test programs running side by side apart; removing the folder first
  // clears what a killed run with the same number left behind.
  OptionsTest() : home(fs::temp_directory_path() / ("pinochle-options-" + std::to_string(::getpid()))) {
    fs::remove_all(home);
    fs::create_directories(home / "program");
    // The program's own files, so that their defaults stand.
    for (const FileSetting& f : FileSettings()) {
      // The + 1 drops the first character of the default: a leading slash would make the path
      // operator discard the folder in front of it. The parent folders are made here because
      // opening a stream does not create them.
      fs::create_directories((home / "program" / (f.Default + 1)).parent_path());
      std::ofstream(home / "program" / (f.Default + 1)) << "x";
    }
    ::setenv("XDG_CONFIG_HOME", home.c_str(), 1);
  }
  ~OptionsTest() override {
    ::unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(home);
  }
  std::string Program() const { return (home / "program").string(); }
  // The fixture creates no such folder, so nothing is found in it. The trailing slash is part of
  // the text handed over.
  std::string Windows() const { return (home / "windows/").string(); }
  // The default colour count lies above the 256 at which a new player's effects are off, so plain
  // loads have them on.
  PinochleOptions Load(double colours = 65536, bool safe = false) {
    return LoadPreferenceValues(Ann, colours, safe, Program(), Windows());
  }
  void Save(const PinochleOptions& o) { SavePreferences(o, Ann, Program(), Windows()); }
  // Writes the text as it stands, past SavePreferences, so a test can store values that a save
  // would not produce, such as "junk".
  void Store(const std::string& key, const std::string& value) { platform::SaveSetting(SettingsApp, Ann, key, value); }
  // Collects the whole section, so comparing the map catches keys that should not be there as well
  // as missing ones.
  std::map<std::string, std::string> Stored() const {
    std::map<std::string, std::string> values;
    for (const std::string& key : platform::GetSettingKeys(SettingsApp, Ann))
      values[key] = platform::GetSetting(SettingsApp, Ann, key, "");
    return values;
  }
  fs::path home;
};

TEST_F(OptionsTest, TheTablesNameEveryStoredValueOnce) {
  std::set<std::string> keys;
  for (int b = 0; b < OptionBoxCount; ++b) {
    const OptionBox& box = OptionBoxes()[static_cast<std::size_t>(b)];
    // The tables are indexed by box number throughout, so each entry has to stand at its own
    // number.
    EXPECT_EQ(box.Box, b);
    // These three have no key in the player's section; auto resume is read from "LastPlayer"
    // instead.
    const bool keyless = b == BoxAutoResume || b == BoxNoPlayHilite || b == BoxSpare;
    EXPECT_EQ(box.Key == nullptr, keyless) << b;
    if (box.Key) {
      // The insert fails on a key already taken. One set gathers the boxes, colours, files and
      // single values, so a clash between two tables shows as well.
      EXPECT_TRUE(keys.insert(box.Key).second) << box.Key;
    }
  }
  EXPECT_STREQ(OptionBoxes()[48].Key, "TitleBarScores");
  EXPECT_STREQ(OptionBoxes()[10].Caption, "Suppress status messages (except errors) ");
  for (const ColourSetting& c : ColourSettings()) EXPECT_TRUE(keys.insert(c.Key).second) << c.Key;
  for (const FileSetting& f : FileSettings()) EXPECT_TRUE(keys.insert(f.Key).second) << f.Key;
  for (const char* k : {"Animation", "OpponentSkill", "CardPicture", "WinSpeechTempo", "WinSpeechPitch",
                        "WinSpeechVolume", "Resolution", "CustomHeight", "CustomWidth", "CardSize", "Music"})
    EXPECT_TRUE(keys.insert(k).second) << k;
  // The save order writes each of them exactly once: 87 keys and the error-box choice.
  const std::vector<std::string>& order = SaveOrder();
  // The size and the set are both needed: a set drops duplicates, so a key listed twice would pass
  // the set comparison alone.
  EXPECT_EQ(order.size(), 88u);
  EXPECT_EQ(std::set<std::string>(order.begin(), order.end()), keys);
  EXPECT_EQ(order.front(), "AutoStart");
  EXPECT_EQ(order[order.size() - 2], "AutoKnock");
  EXPECT_EQ(ColourSettings()[MeldColor].Default, 8454143);
}

TEST_F(OptionsTest, ANewPlayerSavesOnlyWhatIsAlwaysWritten) {
  Store("Leftover", "1");  // the section is deleted before a save
  const PinochleOptions o = Load();
  EXPECT_TRUE(o.Box[0] && o.Box[1] && o.Box[2] && o.Box[4] && o.Box[5] && o.Box[6]);
  EXPECT_FALSE(o.Box[34]);
  EXPECT_EQ(o.MusicPlayMethod, 2);
  EXPECT_EQ(o.Files[SoundEntry], Program() + "/Sounds/zkenter.wav");
  Save(o);
  // Comparing the whole map shows that "Leftover" is gone and that values equal to their defaults
  // were skipped. The card size is stored with a leading blank, the box values without one.
  EXPECT_EQ(Stored(), (std::map<std::string, std::string>{{"CardSize", " 2"}, {"MatEffect", "-1"}, {"TableEffect", "-1"}}));
}

TEST_F(OptionsTest, ChangedOptionsSaveAndLoadBack) {
  PinochleOptions o = Load();
  // These boxes are off by default and the next line turns off one that is on, so changes in both
  // directions are stored.
  for (int b : {34, 24, 32, 49, 9, 43}) o.Box[static_cast<std::size_t>(b)] = true;
  o.Box[5] = false;
  o.Animation = 5;
  o.OpponentSkill = 4;
  o.Colours[MeldColor] = 0x123456;
  o.CardSize = 13;
  Save(o);
  const std::map<std::string, std::string> stored = Stored();
  EXPECT_EQ(stored.at("Stock64"), "-1");
  EXPECT_EQ(stored.at("SoundEnabled"), "0");
  EXPECT_EQ(stored.at("DisplayErrorBox"), "-1");
  // Colours are stored as decimal text: 0x123456 is written as 1193046.
  EXPECT_EQ(stored.at("MeldColor"), std::to_string(0x123456));
  EXPECT_EQ(stored.at("CardSize"), " 13");
  // This box kept its default, so it has no key at all rather than a stored value.
  EXPECT_EQ(stored.count("AutoSave"), 0u);
  const PinochleOptions back = Load();
  EXPECT_EQ(back.Box, o.Box);
  EXPECT_EQ(back.Animation, 5);
  EXPECT_EQ(back.OpponentSkill, 4);
  EXPECT_EQ(back.Colours, o.Colours);
  EXPECT_EQ(back.CardSize, 13);
}

TEST_F(OptionsTest, StoredTextsReadByTheValueRules) {
  struct Case {
    const char* key;
    const char* text;
    int box;
    bool on;
    int method;  // the play method, for MusicEnabled
  };
  // For music, 10 is added when it is on and the rest is the play method: 13 is on with method 3,
  // 3 is off with method 3. 17 leaves 7, which is no method, so the default 2 stands; "junk" reads
  // as 0. For the other boxes a text starting with "True" counts as on, but "true" does not.
  const Case cases[] = {
      {"MusicEnabled", "3", 4, false, 3},  {"MusicEnabled", "13", 4, true, 3}, {"MusicEnabled", "10", 4, true, 0},
      {"MusicEnabled", "17", 4, true, 2},  {"MusicEnabled", "junk", 4, false, 0},
      {"Stock64", "True", 34, true, 2},    {"Stock64", "TrueBlue", 34, true, 2}, {"Stock64", "-1", 34, true, 2},
      {"Stock64", "true", 34, false, 2},   {"Stock64", "0", 34, false, 2},      {"AutoSave", "0", 0, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.text);
    // Each case needs an empty section. A "MusicEnabled" left by an earlier case would change the
    // method of 2 that the later ones expect.
    platform::DeleteSection(SettingsApp, Ann);
    Store(c.key, c.text);
    const PinochleOptions o = Load();
    EXPECT_EQ(o.Box[static_cast<std::size_t>(c.box)], c.on);
    EXPECT_EQ(o.MusicPlayMethod, c.method);
  }
  // A number out of its range is its default.
  platform::DeleteSection(SettingsApp, Ann);
  Store("Animation", "9");
  Store("OpponentSkill", "-3");
  EXPECT_EQ(Load().Animation, 3);
  EXPECT_EQ(Load().OpponentSkill, 2);
}

TEST_F(OptionsTest, EffectsOfANewPlayerFollowTheScreen) {
  EXPECT_FALSE(Load(256).Box[1]);
  EXPECT_FALSE(Load(256).Box[2]);
  // The limit lies between 256 and 257 colours, and it only decides for a player with nothing
  // stored.
  EXPECT_TRUE(Load(257).Box[1]);
  Store("TableEffect", "-1");
  // A stored value wins over the screen in both directions: on at 256 colours here, off at 65536
  // below.
  EXPECT_TRUE(Load(256).Box[1]);
  Store("MatEffect", "0");
  EXPECT_FALSE(Load(65536).Box[2]);
}

TEST_F(OptionsTest, TheOlderCustomBackNameIsAccepted) {
  Store("CardPicture", "8");
  EXPECT_EQ(Load().CardPicture, 1);  // the older file is gone: the standard back
  // The stored 8 is not touched. Only the file's presence changes between the two loads, so the
  // check is made at each load, and the file found becomes the custom card file.
  std::ofstream(home / "program" / "rumback2.wmf") << "x";
  const PinochleOptions o = Load();
  EXPECT_EQ(o.CardPicture, 8);
  EXPECT_EQ(o.Files[CustomCardFile], Program() + "/rumback2.wmf");
}

TEST_F(OptionsTest, SafeModeLastsForTheRunAndIsNotSaved) {
  // The first run has no mark: no question; the mark then says the run has not ended.
  int asked = 0;
  const auto ask = [&](const SafeModeQuestion& q) {
    ++asked;
    EXPECT_EQ(q.Caption, "Pinochle Abnormal Termination");
    // 52 characters are the first sentence with its full stop, 51, and the line break; the rest of
    // the text is left open.
    EXPECT_EQ(q.Text.substr(0, 52), "The previous run of Pinochle did not exit normally.\n");
    return true;
  };
  EXPECT_FALSE(CheckPreviousExit(ask));
  EXPECT_EQ(asked, 0);
  // The check itself writes "False", and only a clean exit turns it to "True". That is why the
  // second call, with no clean exit between, asks.
  EXPECT_EQ(platform::GetSetting(SettingsApp, ProgramSection, "LastExitOK", ""), "False");
  // A killed run leaves the mark; the next start asks.
  EXPECT_TRUE(CheckPreviousExit(ask));
  EXPECT_EQ(asked, 1);
  MarkCleanExit();
  EXPECT_EQ(platform::GetSetting(SettingsApp, ProgramSection, "LastExitOK", ""), "True");
  // After the clean exit the answer is false although the callback would accept, so it is not the
  // callback that decides here.
  EXPECT_FALSE(CheckPreviousExit(ask));

  Store("TableEffect", "-1");
  Store("Resolution", "1024");
  Store("Stock64", "-1");
  // Safe Mode overrides both stored values and defaults: TableEffect is stored as on and boxes 4,
  // 5 and 6 are on by default. Options outside the effects, such as box 34, load as usual.
  PinochleOptions o = Load(65536, true);
  for (int b : {1, 2, 4, 5, 6}) EXPECT_FALSE(o.Box[static_cast<std::size_t>(b)]) << b;
  EXPECT_EQ(o.Resolution, 640);
  EXPECT_TRUE(o.Box[34]);
  // A save in that run writes what was stored before, except what the player changed since.
  o.Box[6] = false;
  // Box 6 was already off through Safe Mode, so its value alone cannot show that the player chose
  // it. Releasing the hold makes the off state count as a choice and get saved.
  ReleaseSafeModeHold(o, 6);
  Save(o);
  const std::map<std::string, std::string> stored = Stored();
  EXPECT_EQ(stored.at("TableEffect"), "-1");
  EXPECT_EQ(stored.at("Resolution"), "1024");
  // Saved as off because its hold was released. SoundEnabled and MusicEnabled are off in this run
  // too, but they are still held and had nothing stored, so they get no key.
  EXPECT_EQ(stored.at("SpeakToMe"), "0");
  EXPECT_EQ(stored.count("SoundEnabled"), 0u);
  EXPECT_EQ(stored.count("MusicEnabled"), 0u);
  const PinochleOptions next = Load();
  // Box 1 comes back from its stored value, boxes 4 and 5 from their defaults.
  EXPECT_TRUE(next.Box[1] && next.Box[4] && next.Box[5]);
  EXPECT_FALSE(next.Box[6]);
}

TEST_F(OptionsTest, AutoResumeFollowsLastPlayer) {
  PinochleOptions resume = Load();
  EXPECT_FALSE(resume.Box[BoxAutoResume]);
  resume.Box[BoxAutoResume] = true;
  SaveLastPlayer(resume, Ann);
  EXPECT_EQ(platform::GetSetting(SettingsApp, ProgramSection, "LastPlayer", ""), "Ann");
  EXPECT_TRUE(Load().Box[BoxAutoResume]);
  resume.Box[BoxAutoResume] = false;
  SaveLastPlayer(resume, Ann);
  // The fallback text tells a stored empty name from a key that is missing: an empty result means
  // the key was written.
  EXPECT_EQ(platform::GetSetting(SettingsApp, ProgramSection, "LastPlayer", "<absent>"), "");
  EXPECT_FALSE(Load().Box[BoxAutoResume]);
  // Written straight to the store, so the box can only have come from comparing the name with the
  // player loaded.
  platform::SaveSetting(SettingsApp, ProgramSection, "LastPlayer", "Ann");
  EXPECT_TRUE(Load().Box[BoxAutoResume]);
  // Neither it nor the played-card highlight is stored with the player.
  PinochleOptions o = Load();
  o.Box[BoxNoPlayHilite] = true;
  Save(o);
  // The three are CardSize, MatEffect and TableEffect, which are always written; a fourth would be
  // the highlight or auto resume.
  EXPECT_EQ(Stored().size(), 3u);
}

TEST(OptionRules, BoxesKeepTheirRules) {
  struct Case {
    const char* name;
    std::vector<int> checked;  // as the click left them
    // The box clicked last, or -1 when the dialog has just been filled and all the rules run.
    int box;
    std::vector<int> after;     // checked once the rules ran
    std::vector<int> disabled;  // of 10, 24, 36, 37, 38
  };
  // Boxes 48 and 49 exclude each other, as do 8 and 52, and the one clicked last wins. Of 19 and
  // 50 at least one must stay on, so clearing 19 turns 50 on. Most rows check 19 to keep that rule
  // from adding 50 to their result.
  const Case cases[] = {
      {"filled: 16 cards without the 64-card deck", {24, 19}, -1, {19}, {24}},
      {"64-card deck unchecked", {24, 19}, 34, {19}, {24}},
      {"64-card deck checked enables 16 cards", {34, 19}, 34, {34, 19}, {}},
      {"status bar clicked last wins", {48, 49, 19}, 49, {49, 19}, {10}},
      {"title bar clicked last wins", {48, 49, 19}, 48, {48, 19}, {}},
      {"filled with both: the title bar stays", {48, 49, 19}, -1, {48, 19}, {24}},
      {"quick deal clicked last", {8, 52, 19}, 8, {8, 19}, {}},
      {"silent deal clicked last", {8, 52, 19}, 52, {52, 19}, {}},
      {"drag display off needs standard pointers", {}, 19, {50}, {}},
      {"standard pointers off needs drag display", {19}, 50, {19}, {}},
      {"filled without either", {}, -1, {50}, {24}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OptionDialogState s;
    // Starting disabled, box 24 is found enabled only if the rule for box 34 did it. Rows for
    // other clicks leave it enabled, so it is missing from their disabled lists.
    if (c.box == 34 || c.box == -1) s.Enabled[24] = false;  // only the rule may enable it
    for (int b : c.checked) s.Checked[static_cast<std::size_t>(b)] = true;
    EnforceOptionRules(s, c.box);
    std::vector<int> after, disabled;
    for (int b = 0; b < OptionBoxCount; ++b)
      if (s.Checked[static_cast<std::size_t>(b)]) after.push_back(b);
    for (int b : {10, 24, 36, 37, 38})
      if (!s.Enabled[static_cast<std::size_t>(b)]) disabled.push_back(b);
    std::vector<int> expected = c.after;
    // The boxes are collected in rising order, while the table lists them in the order that reads
    // best.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(after, expected);
    EXPECT_EQ(disabled, c.disabled);
    // The note follows box 49 as the rules left it, not as the click did.
    EXPECT_EQ(s.StatusScoresNoteVisible, s.Checked[49]);
  }
  // The scoring boxes follow the round.
  OptionDialogState s;
  // Boxes 36 to 38 and their caption are set only by the run for a filled dialog. The permission
  // is changed back below to show that a click on 37 does not enable them, and that the next full
  // run does.
  s.ScoringChangeAllowed = false;
  EnforceOptionRules(s, -1);
  EXPECT_FALSE(s.Enabled[36] || s.Enabled[37] || s.Enabled[38]);
  EXPECT_EQ(s.ScoringFrameCaption, "Scoring (cannot change during round)");
  s.ScoringChangeAllowed = true;
  EnforceOptionRules(s, 37);  // a single box leaves the frame alone
  EXPECT_FALSE(s.Enabled[36]);
  EnforceOptionRules(s, -1);
  EXPECT_TRUE(s.Enabled[36]);
  EXPECT_EQ(s.ScoringFrameCaption, "Scoring");
}

TEST(ChangedPreferences, EachChangeAsksForItsWorkInOrder) {
  using W = Work;
  // These steps close every list, even when nothing changed, and the quick-display step stays
  // last.
  const std::vector<W> always = {W::RedrawRulesPanel, W::TakeSpeechPaths, W::TakeSoundFiles, W::RecolourFileBoxes,
                                 W::SetQuickDisplayFromOption};
  struct Case {
    const char* name;
    // The boxes that change, not those that are on: each is flipped from its state before.
    std::vector<int> boxes;
    bool size, back, colours;
    std::vector<W> work;  // before the closing steps
  };
  // Two boxes asking for the same work give it once, as 24 and 34 do. In the last row the new size
  // brings a full relayout, so the separate redraws for 17, 32, 1, the card back and the colours
  // drop out, while music, speech and the deal change remain.
  const Case cases[] = {
      {"nothing", {}, false, false, false, {}},
      {"rounded corners", {17}, false, false, false, {W::RedrawCardsCorners}},
      {"coloured melds", {32}, false, false, false, {W::ResortPlayerHand, W::RedrawOpponentHand}},
      {"simplified scoring", {38}, false, false, false, {W::ResortPlayerHand, W::RedrawOpponentHand}},
      {"score by round", {37}, false, false, false, {W::RefreshScoresheet, W::RedrawStatusBar}},
      {"scores in the status bar", {49}, false, false, false, {W::RelayoutOpponentArea, W::RedrawStatusBar}},
      {"no status", {10}, false, false, false, {W::RedrawStatusBar}},
      {"meldable points", {47}, false, false, false, {W::RelayoutStatusBar}},
      {"music", {4}, false, false, false, {W::ApplyMusicSettings}},
      {"effects and frames", {1, 2, 3}, false, false, false, {W::ReloadMatEffect, W::ReloadTableEffect, W::Redraw3DFrames}},
      {"speech off", {6}, false, false, false, {W::SaySpeechOff}},
      {"deal options", {24, 34}, false, false, false, {W::RememberDealChange}},
      {"bonuses do nothing", {44, 45}, false, false, false, {}},
      {"quick display", {27}, false, false, false, {}},
      {"card back and colours", {}, false, true, true, {W::ReloadCardBack, W::CommitWorkingColors}},
      {"a size change keeps music, speech and deal only", {17, 32, 4, 6, 34, 1}, true, true, true,
       {W::Relayout, W::ApplyMusicSettings, W::SaySpeechOff, W::RememberDealChange}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OptionChanges ch;
    // Only this box starts on, so flipping it tests speech being turned off. Turning it on is
    // tested after the loop.
    ch.Before[6] = true;  // speech was on
    ch.After = ch.Before;
    for (int b : c.boxes) ch.After[static_cast<std::size_t>(b)] = !ch.Before[static_cast<std::size_t>(b)];
    ch.SizeChanged = c.size;
    ch.CardBackChanged = c.back;
    ch.ColoursChanged = c.colours;
    std::vector<W> expected = c.work;
    expected.insert(expected.end(), always.begin(), always.end());
    // Comparing the lists checks the order of the steps as well as their presence.
    EXPECT_EQ(ChangedPreferenceWork(ch), expected);
  }
  OptionChanges on;
  on.After[6] = true;
  EXPECT_EQ(ChangedPreferenceWork(on).front(), W::SaySpeechOn);
  // The quick-display flag follows its own box, whatever else changed.
  EXPECT_EQ(ChangedPreferenceWork(on).back(), W::SetQuickDisplayFromOption);
}

TEST(ChangedPreferences, DealOptionsAppliedMidRoundStartANewGameOnAnyClose) {
  OptionChanges deal;
  deal.After[34] = true;
  OptionChanges other;
  other.After[17] = true;
  struct Case {
    const char* name;
    // Each entry is one press of Apply, in order; an empty list is a dialog closed without any.
    std::vector<const OptionChanges*> applies;
    bool roundRunning;
    bool newGame;
  };
  // A new game needs both a deal change applied and a round running. The second row shows that a
  // later Apply without a deal change does not cancel the earlier one.
  const Case cases[] = {
      {"Apply then Cancel", {&deal}, true, true},
      {"a deal change, then another Apply", {&deal, &other}, true, true},
      {"no deal change", {&other}, true, false},
      {"between rounds", {&deal}, false, false},
      {"nothing applied", {}, true, false},
  };
  for (const Case& c : cases) {
    PreferencesDialogSession session;
    // The session sees only the list of work, so the deal change reaches it through the
    // RememberDealChange step.
    for (const OptionChanges* ch : c.applies) session.NoteApplied(ChangedPreferenceWork(*ch));
    EXPECT_EQ(session.StartsNewGameOnClose(c.roundRunning), c.newGame) << c.name;
  }
}

}  // namespace
}  // namespace pinochle
