// The "Music Playing" command of the pinochle main window over a fake MIDI player: the menu
// items follow the music, the box names the piece, its folder and the play method, "Skip" is
// offered only with several pieces and plays the next one, "Stop" turns music off.
#include <QAction>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "pinochle/players/options.h"
#include "pinochle/ui/tests/main_test_support.h"
#include "platform/media/midi.h"

namespace pmaintest {
namespace {

namespace fs = std::filesystem;

struct MusicFolder {
  explicit MusicFolder(int pieces) {
    dir = fs::temp_directory_path() / ("pinochle-music-main-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (int i = 1; i <= pieces; ++i) std::ofstream(Piece(i)) << "MThd";
  }
  ~MusicFolder() { fs::remove_all(dir); }
  std::string Piece(int i) const { return (dir / ("p" + std::to_string(i) + ".mid")).string(); }
  fs::path dir;
};

QAction* Item(TestMain& w, const char* name) { return w.findChild<QAction*>(name); }

TEST(MusicMain, MusicPlayingSkipsOrStopsByTheBoxAndTheMenusFollow) {
  for (int pieces : {1, 3}) {
    Table t;
    ASSERT_TRUE(t.Load());
    MusicFolder folder(pieces);
    auto fake = std::make_unique<platform::media::FakeMidiPlayer>();
    auto& midi = *fake;
    t.w().Devices().Midi = std::move(fake);
    auto& m = t.w().MediaPrefs;
    QAction* menu = Item(t.w(), "menuMusicNowPlaying");
    QAction* popup = Item(t.w(), "menuPopPlaying");
    ASSERT_TRUE(menu && popup);
    m.MusicOn = true;
    m.PrefMusicFile = folder.Piece(1);
    m.MusicPlayMethod = 2;
    m.MusicFolderHasSeveral = pieces > 1;
    t.w().RestartMusic();
    ASSERT_EQ(m.MusicNowPlaying, folder.Piece(1));
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_TRUE(popup->isVisible());

    // Skip: the next piece of the folder, when there are several.
    t.w().boxes.clear();
    t.w().answers = {1};
    menu->trigger();
    ASSERT_EQ(t.w().boxes.size(), 1u);
    const std::string skip = pieces > 1 ? "Skip" : "";
    EXPECT_EQ(t.w().boxes[0], "Music Currently Playing: File:     p1.mid\n\nFolder: " + folder.dir.string() +
                                  "\n\nMode:  Cycle Play [" + skip + "|Stop|OK|]");
    EXPECT_EQ(m.MusicNowPlaying, folder.Piece(pieces > 1 ? 2 : 1)) << pieces;

    // Stop: music off (and so stored), the menu items hidden again.
    t.w().answers = {2};
    menu->trigger();
    EXPECT_TRUE(m.MusicNowPlaying.empty());
    EXPECT_FALSE(m.MusicOn);
    EXPECT_FALSE(t.w().Options.Box[pinochle::BoxMusic]);
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(midi.calls.back(), "Close");
  }
}

}  // namespace
}  // namespace pmaintest
