#include "table/music.h"

#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "platform/runtime/conventions.h"
#include "table/file_helpers.h"
#include "table/media.h"
#include "table/table_window.h"

namespace table {

namespace {

constexpr long MaxPollMs = 60000;
constexpr long PollMarginMs = 100;

void SetMusicMenu(Media& m, bool playing) {
  m.MusicMenuEnabled = playing;
  if (m.onMusicPlayingChanged) m.onMusicPlayingChanged(playing);
}

// A path compared as the folder listing names it: upper case, either separator.
std::string Comparable(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return path;
}

}  // namespace

std::vector<std::string> ListMusicFolder(const std::string& folder) {
  std::vector<std::string> names;
  if (folder.empty()) return names;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const std::string name = it->path().filename().string();
    if (name.size() > 4 && LowerCase(name.substr(name.size() - 4)) == ".mid") names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

int MusicPollInterval(long lengthMs) {
  long interval = lengthMs + PollMarginMs;
  while (interval > MaxPollMs) interval = platform::CInt((interval + 1) / 2.0);
  return static_cast<int>(std::max(interval, 1L));
}

void PlayMusicFile(GinTable& w, const std::string& path) {
  gin::Game& g = w.game();
  Media& m = *w.media;
  if (!g.MusicOn || m.MusicMenuEnabled) return;
  if (!m.Midi->Open(path)) return;
  if (!m.Midi->Play()) {
    m.Midi->Close();
    return;
  }
  g.MusicNowPlaying = path;
  m.MusicTimer->start(MusicPollInterval(m.Midi->LengthMs()));
  SetMusicMenu(m, true);
}

void StopMusic(GinTable& w) {
  Media& m = *w.media;
  if (!m.MusicMenuEnabled) return;
  w.WaitForSound();
  m.Midi->Close();
  w.game().MusicNowPlaying.clear();
  m.MusicTimer->stop();
  SetMusicMenu(m, false);
}

void PlayNextMusic(GinTable& w, int method) {
  gin::Game& g = w.game();
  const std::string folder = FolderOf(g.PrefMusicFile);
  const std::vector<std::string> pieces = ListMusicFolder(folder);
  const int count = static_cast<int>(pieces.size());
  if (method == 0) {
    StopMusic(w);
    w.media->MusicTimer->stop();
    return;
  }
  if (method == 1 || count < 2) {
    StopMusic(w);
    PlayMusicFile(w, g.PrefMusicFile);
    return;
  }
  if (g.MusicCurrentPiece.empty()) g.MusicCurrentPiece = g.PrefMusicFile;
  int current = 0;
  for (int i = 0; i < count; ++i)
    if (Comparable(folder + "/" + pieces[static_cast<std::size_t>(i)]) == Comparable(g.MusicCurrentPiece)) current = i + 1;
  int next = current % count + 1;
  if (method == 3 && count >= 3) {
    do {
      g.rng.Randomize(g.clock->SecondsSinceMidnight());
      next = g.rng.Between(1, count);
    } while (next == current);
  }
  g.MusicCurrentPiece = folder + "/" + pieces[static_cast<std::size_t>(next - 1)];
  StopMusic(w);
  PlayMusicFile(w, g.MusicCurrentPiece);
}

void MusicTimerTick(GinTable& w) {
  if (w.media->Midi->Stopped()) PlayNextMusic(w, w.game().MusicPlayMethod);
}

}  // namespace table
