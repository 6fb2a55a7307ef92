// The settings store's keys and encodings: how each stored text reads, what a save writes and
// leaves out, the file fallbacks, the decoding of the window and card sizes, and a seeded run
// over damaged values that must leave every preference in its domain and the store untouched.
#include <QFile>

#include <random>

#include "main_test_support.h"
#include "table/file_helpers.h"
#include "table/preference_store.h"

using namespace maintest;
using namespace table;

namespace {

constexpr const char* Ann = "Ann";

// Writes the raw text past the store's own helpers, so a test decides exactly what the loader
// meets.
void Store(const std::string& key, const std::string& value) { platform::SaveSetting(AppName, Ann, key, value); }
// The marker default tells a key that is not there from one stored as empty text.
std::string Stored(const std::string& key) { return platform::GetSetting(AppName, Ann, key, "<absent>"); }

class PreferenceStore : public ::testing::Test {
 protected:
  void SetUp() override {
    UseDesktop();
    DeletePlayerSettings(Ann);
    g.PlayerName = Ann;
  }
  // Googletest builds a new fixture for each test, so `g` starts fresh there, but repeated reads
  // within one test go into the same object.
  gin::Game g;
};

TEST_F(PreferenceStore, StoredTextsReadByTheNumberRules) {
  struct Case {
    const char* text;
    int asInt;
    long asLong;
  };
  // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. An int holds 16 bits and a
  // long 32: 32768 is 0 as an int but stands as a long, and 2147483648 is 0 as both. A text that
  // begins with "True", in that spelling, is -1 as an int and 0 as a long.
  const Case cases[] = {
      {"-1", -1, -1},          {"0", 0, 0},        {" 14", 14, 14},         {"True", -1, 0},
      {"TrueBlue", -1, 0},     {"true", 0, 0},     {"False", 0, 0},         {"2.5", 2, 2},
      {"3.5", 4, 4},           {"-2.5", -2, -2},   {"1e3", 1000, 1000},     {"32767", 32767, 32767},
      {"32768", 0, 32768},     {"-32769", 0, -32769}, {"99999999999", 0, 0}, {"-2147483640", 0, -2147483640},
      {"2147483648", 0, 0},    {"abc", 0, 0},      {"", 0, 0},              {"12abc", 0, 0},
      {"\x01\x02", 0, 0},      {"nan", 0, 0},      {"inf", 0, 0},           {".", 0, 0},
  };
  for (const Case& c : cases) {
    Store("Probe", c.text);
    // The default 7 is in no row, so a 0 shows that an unreadable text counts as stored and does
    // not bring the default back.
    EXPECT_EQ(GetSettingInt(Ann, "Probe", 7), c.asInt) << "'" << c.text << "'";
    EXPECT_EQ(GetSettingLong(Ann, "Probe", 7), c.asLong) << "'" << c.text << "'";
  }
  // Absent keys read their default (a flag default as -1 or 0).
  EXPECT_EQ(GetSettingInt(Ann, "Missing", -1), -1);
  EXPECT_EQ(GetSettingLong(Ann, "Missing", 0x808000), 0x808000);
  EXPECT_EQ(GetSettingText(Ann, "Missing", "  padded "), "padded");
}

TEST_F(PreferenceStore, ASaveWritesOnlyWhatDiffersAndATextNeverEqualsANumber) {
  // The first value is the one to save and the second the one it is compared with; equal values
  // write nothing.
  SaveSettingIfChanged(Ann, "SameNumber", 5L, 5L);
  SaveSettingIfChanged(Ann, "OtherNumber", 6L, 5L);
  // " 2" reads as the number 2, yet a text is unequal to a number whatever it says, and it is
  // written with its space.
  SaveSettingIfChanged(Ann, "TextAgainstNumber", std::string(" 2"), 2L);
  SaveSettingIfChanged(Ann, "SameText", std::string("True"), std::string("True"));
  // File names match after trimming and without regard to case, so " /A/Card.WAV " equals
  // "/a/card.wav".
  SaveFileSettingIfChanged(Ann, "SameFile", " /A/Card.WAV ", "/a/card.wav");
  SaveFileSettingIfChanged(Ann, "OtherFile", "/a/knock.wav", "/a/card.wav");
  EXPECT_EQ(Stored("SameNumber"), "<absent>");
  EXPECT_EQ(Stored("OtherNumber"), "6");
  EXPECT_EQ(Stored("TextAgainstNumber"), " 2");
  EXPECT_EQ(Stored("SameText"), "<absent>");
  EXPECT_EQ(Stored("SameFile"), "<absent>");
  EXPECT_EQ(Stored("OtherFile"), "/a/knock.wav");
  DeletePlayerSettings(Ann);
  DeletePlayerSettings("Nobody");  // a missing section is no error
  EXPECT_EQ(Stored("OtherNumber"), "<absent>");
}

TEST_F(PreferenceStore, FilesFallBackToTheirDefaultAndKeepNone) {
  const std::string card = DefaultFilePath("SoundCardPlace");
  ASSERT_TRUE(FileExists(card)) << card;
  const std::string knock = DefaultFilePath("SoundKnock");
  struct Case {
    std::string stored, defaultPath, expected;
  };
  // "[none]" after a folder is kept although there is no such file, because it stands for a choice
  // of no file. A bare "[none]" is treated as a missing file.
  const std::vector<Case> cases = {
      {knock, card, knock},                         // an existing file stands
      {"/gone/ding.wav", card, card},               // a missing one falls back to the default
      {"/gone/ding.wav", "/gone/default.wav", ""},  // and to nothing when the default is gone too
      {"/x/CardBack/[none]", card, "/x/CardBack/[none]"},
      {"C:\\GIN\\CardBack\\[none]", card, "C:\\GIN\\CardBack\\[none]"},
      {"[none]", card, card},                       // no folder part: no file name part either
      {"", card, ""},                               // an empty stored text is kept
  };
  for (const Case& c : cases) {
    Store("Probe", c.stored);
    EXPECT_EQ(GetSettingFile(Ann, "Probe", c.defaultPath), c.expected) << c.stored;
  }
  EXPECT_EQ(GetSettingFile(Ann, "Missing", "/gone/default.wav"), "") << "an absent key with a missing default";
  // The path helpers see "/" and "\" alike.
  EXPECT_EQ(FileNameOf("C:\\Gin\\Sounds\\tada.wav"), "tada.wav");
  EXPECT_EQ(FolderOf("/opt/gin/Sounds/tada.wav"), "/opt/gin/Sounds");
  EXPECT_EQ(FolderOf("tada.wav"), "");
  // A bare name is taken from the program folder, while a path with a drive letter stands as it
  // is.
  EXPECT_EQ(QualifyPath("tada.wav"), platform::ProgramFolder() + "/tada.wav");
  EXPECT_EQ(QualifyPath("C:\\tada.wav"), "C:\\tada.wav");
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists(platform::ProgramFolder())) << "a folder is no file";
}

TEST_F(PreferenceStore, WindowAndCardSizesDecodeWithSafeModeAndTheWindowLimits) {
  g.ScreenWidthPixels = 1024;
  struct Res {
    int stored, expected;
  };
  // The codes 1 and 2 stand for widths 640 and 800. 1280 is cut to the screen's 1024, and 0 gives
  // 640 here because no custom size is set; once both custom dimensions are, 0 stays 0.
  for (const Res& r : {Res{1, 640}, Res{2, 800}, Res{1280, 1024}, Res{800, 800}, Res{-1, -1}, Res{0, 640}, Res{900, 900}})
    EXPECT_EQ(DecodeResolution(g, r.stored).Resolution, r.expected) << r.stored;
  g.PrefCustomWidth = 700;
  g.PrefCustomHeight = 500;
  EXPECT_EQ(DecodeResolution(g, 0).Resolution, 0) << "both custom dimensions";
  // Safe Mode overrules the stored width: 1024 would fit the screen and still gives 640.
  g.SafeMode = true;
  EXPECT_EQ(DecodeResolution(g, 1024).Resolution, 640);

  struct Card {
    int stored, window, code;
    bool perWindow, largest;
  };
  // The tens carry the mode and the last digit the size. 14 is per window, so the window sets the
  // code: 4 at 1024, 3 at 800, 2 at 640. 24 is the largest with code 4. 35 keeps the largest flag,
  // but its 5 is no size and becomes 2.
  const Card cards[] = {
      {14, 1024, 4, true, false}, {14, 800, 3, true, false}, {14, 640, 2, true, false}, {14, -1, 2, true, false},
      {24, 1280, 4, false, true}, {3, 0, 2, false, false},   {1, 640, 1, false, false}, {7, 1024, 2, false, false},
      {-5, 1024, 2, false, false}, {35, 1024, 2, false, true},
  };
  for (const Card& c : cards) {
    const StoredCardSize s = DecodeCardSize(c.stored, c.window);
    EXPECT_EQ(s.Code, c.code) << c.stored << " at " << c.window;
    EXPECT_EQ(s.PerWindow, c.perWindow) << c.stored;
    EXPECT_EQ(s.Largest, c.largest) << c.stored;
  }
}

TEST_F(PreferenceStore, SpecialKeysReadAsTheirRulesSay) {
  struct Case {
    const char* key;
    const char* value;
    std::function<bool(const gin::Game&)> check;
  };
  // MusicEnabled packs two values: 3 is off with method 3, 13 is on with method 3. 15 has no
  // method 5, so it is on with 2. Other values outside their range fall back to a default: skill 6
  // gives 2 and points 50 give 100.
  const std::vector<Case> cases = {
      {"RestrictMelds", "3", [](const gin::Game& x) { return !x.PrefRankMeldsOnly && !x.PrefRunMeldsOnly; }},
      {"RestrictMelds", "2", [](const gin::Game& x) { return !x.PrefRankMeldsOnly && x.PrefRunMeldsOnly; }},
      {"MusicEnabled", "3", [](const gin::Game& x) { return !x.MusicOn && x.MusicPlayMethod == 3; }},
      {"MusicEnabled", "13", [](const gin::Game& x) { return x.MusicOn && x.MusicPlayMethod == 3; }},
      {"MusicEnabled", "20", [](const gin::Game& x) { return x.MusicOn && x.MusicPlayMethod == 0; }},
      {"MusicEnabled", "15", [](const gin::Game& x) { return x.MusicOn && x.MusicPlayMethod == 2; }},
      {"MusicEnabled", "-5", [](const gin::Game& x) { return x.MusicOn && x.MusicPlayMethod == 2; }},
      {"TableEffect", "0", [](const gin::Game& x) { return !x.PrefTableEffect; }},
      {"TableEffect", "7", [](const gin::Game& x) { return x.PrefTableEffect; }},
      {"Animation", "9", [](const gin::Game& x) { return x.PrefAnimation == 3; }},
      {"OpponentSkill", "5", [](const gin::Game& x) { return x.PrefOpponentSkill == 5; }},
      {"OpponentSkill", "6", [](const gin::Game& x) { return x.PrefOpponentSkill == 2; }},
      {"PointsPerGame", "137", [](const gin::Game& x) { return x.PrefPointsPerGame == 137; }},
      {"PointsPerGame", "50", [](const gin::Game& x) { return x.PrefPointsPerGame == 100; }},
      {"WinSpeechPitch", "200", [](const gin::Game& x) { return x.PrefWinSpeechPitch == 200; }},
      {"HollywoodScoring", "-1", [](const gin::Game& x) { return x.ScoringRule == 1; }},
      {"ScoresheetTextColor", "-2147483640", [](const gin::Game& x) { return x.PrefScoresheetTextColor == -2147483640; }},
  };
  for (const Case& c : cases) {
    // Without this the key of the row before would still be stored and could decide the result.
    DeletePlayerSettings(Ann);
    Store(c.key, c.value);
    ReadPreferenceValues(g, 1 << 24);
    EXPECT_TRUE(c.check(g)) << c.key << " = " << c.value;
  }
  // A custom back of an older version falls back to the standard one when its file is gone.
  DeletePlayerSettings(Ann);
  Store("CardPicture", "9");
  ReadPreferenceValues(g, 1 << 24);
  EXPECT_EQ(g.PrefCardPicture, 1);
  EXPECT_EQ(g.PrefCustomCardFile, platform::ProgramFolder() + "/CardBack/Orlane.wmf");
  // 256 colours: no pictures for a new player, and no custom back.
  DeletePlayerSettings(Ann);
  ReadPreferenceValues(g, 256);
  EXPECT_FALSE(g.PrefTableEffect || g.PrefMatEffect);
  EXPECT_EQ(FileNameOf(g.PrefCustomCardFile), "[none]");
}

// Every preference the loader fills lies in its key's domain.
void ExpectInDomain(const gin::Game& x, const std::string& context) {
  SCOPED_TRACE(context);
  EXPECT_TRUE(x.PrefAnimation >= 1 && x.PrefAnimation <= 5);
  EXPECT_TRUE(x.PrefOpponentSkill >= 0 && x.PrefOpponentSkill <= 5);
  EXPECT_TRUE(x.PrefExtraBoxes >= 0 && x.PrefExtraBoxes <= 2);
  EXPECT_TRUE(x.PrefCardPicture >= 1 && x.PrefCardPicture <= 12);
  EXPECT_TRUE(x.PrefPointsPerGame >= 100 && x.PrefPointsPerGame <= 500);
  EXPECT_TRUE(x.PrefGameBonusPoints >= 0 && x.PrefGameBonusPoints <= 200);
  for (int v : {x.PrefLineBonusPoints, x.PrefGinBonusPoints, x.PrefUndercutBonusPoints, x.PrefGinOffBonusPoints})
    EXPECT_TRUE(v >= 0 && v <= 50);
  for (int v : {x.PrefWinSpeechVolume, x.PrefWinSpeechPitch, x.PrefWinSpeechTempo}) EXPECT_TRUE(v >= 0 && v <= 255);
  EXPECT_TRUE(x.MusicPlayMethod >= 0 && x.MusicPlayMethod <= 3);
  EXPECT_TRUE(x.ScoringRule >= 0 && x.ScoringRule <= 2);
  EXPECT_FALSE(x.PrefRankMeldsOnly && x.PrefRunMeldsOnly);
}

// An unreadable file gives a marker text, so a store file that appears during a read counts as a
// change as well.
std::string FileBytes(const std::string& path) {
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) return "<none>";
  return f.readAll().toStdString();
}

TEST_F(PreferenceStore, DamagedValuesNeverLeaveTheirDomainNorChangeTheStore) {
  const std::vector<std::string> junk = {"",           "junk",   "99999999999", "-32769",  "2.5",
                                         std::string(10 * 1024, '7'), "\x01\x7f\t", "True", "-1", "1e308",
                                         "[none]",     "/nonexistent/file.wav", "  -3  ", "0x10"};
  // A fixed seed gives the same keys and values in each run, so a failing round can be repeated.
  std::mt19937 rng(20261226);
  const std::string file = platform::SettingsFilePath(AppName);
  for (int round = 0; round < 12; ++round) {
    DeletePlayerSettings(Ann);
    // About one key in three gets a damaged value; the others are absent and read their defaults.
    for (const SettingKey& k : PlayerKeys())
      if (rng() % 3 == 0) Store(k.Key, junk[rng() % junk.size()]);
    const std::string before = FileBytes(file);
    gin::Game x;
    x.PlayerName = Ann;
    // Safe Mode falls on rounds 3, 7 and 11, which are odd and so run with 256 colours.
    x.SafeMode = round % 4 == 3;
    ReadPreferenceValues(x, (round % 2) ? 256 : 16777216.0);
    ExpectInDomain(x, "round " + std::to_string(round));
    EXPECT_EQ(FileBytes(file), before) << "reading wrote to the store";
  }
  // A store file that is no settings file at all reads as defaults and stays as it is.
  QFile f(QString::fromStdString(file));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // The length is passed because the text begins with a zero byte, where a plain C string would
  // end.
  f.write(QByteArray("\x00\xff[Ann\nAnimation=\x01", 17));
  f.close();
  const std::string damaged = FileBytes(file);
  gin::Game x;
  x.PlayerName = Ann;
  ReadPreferenceValues(x, 16777216.0);
  ExpectInDomain(x, "damaged file");
  EXPECT_EQ(x.PrefAnimation, 3);
  EXPECT_EQ(FileBytes(file), damaged);
  DeletePlayerSettings(Ann);
}

}  // namespace
