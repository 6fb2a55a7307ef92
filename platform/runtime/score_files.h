// The player files of the rummy-family programs, whatever their extension: the player names that
// may become files, the roster of player files in a data folder, and the score-line form of
// those files (comma-separated whole numbers, one line ended by CR LF), read in bounded memory
// and written whole or not at all.
//
// Every path is the data folder joined with a checked name; a player's existing file is found
// without regard to letter case, so one player never has two files.
#pragma once

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

constexpr int MaxPlayerNameLength = 8;
// A line of the files is never longer than this; a longer one is damaged.
constexpr int MaxScoreLineLength = 200;

// ---- names ----
// A name that may become a file and a settings section: 1 to 8 letters and digits (ASCII),
// never the program's title in any letter case.
bool IsValidPlayerName(std::string_view name, std::string_view programTitle);
// The roster's display name of a player file: its first character upper-cased, then the rest
// of the file name without its four-character extension ("player.grs" shows as "Player").
std::string DisplayNameOfFile(std::string_view fileName);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// ---- the roster ----
// The player files of a folder: regular files whose name ends in `extension` (".grs") in any
// case and whose base name is a valid player name, sorted by name without regard to case; of
// two names that differ only in case the first is listed.
std::vector<std::string> ListPlayerFiles(const std::string& folder, std::string_view extension,
                                         std::string_view programTitle);
// The existing file "<name><extension>" of the folder matched without regard to case; empty
// when there is none.
std::string ExistingPlayerFile(const std::string& folder, std::string_view name, std::string_view extension);
// The player's file: the existing one, else "<lower-cased name><extension>". Empty for a name
// that is not valid.
std::string PlayerFilePath(const std::string& folder, std::string_view name, std::string_view extension,
                           std::string_view programTitle);
// Creates an empty player file "<upper-cased name><upper-cased extension>" that must not exist
// yet in any letter case.
enum class CreateResult { Created, NameInUse, Failed };
CreateResult CreatePlayerFile(const std::string& folder, std::string_view name, std::string_view extension,
                              std::string_view programTitle);
// Deletes the player's file when it is a regular file of the folder. True when it is gone.
bool RemovePlayerFile(const std::string& folder, std::string_view name, std::string_view extension,
                      std::string_view programTitle);
// Moves a file that could not be read aside to "<file>.damaged" (".damaged.1", ...), so that a
// fresh file can take its place without losing the old bytes.
bool KeepDamagedFile(const std::string& path);

// ---- lines ----
std::string FormatScoreLine(long a, long b, long c, long d);

// Reads a file of score lines one line at a time, in bounded memory.
class ScoreLineReader {
 public:
  explicit ScoreLineReader(const std::string& path);
  ~ScoreLineReader();
  ScoreLineReader(const ScoreLineReader&) = delete;
  ScoreLineReader& operator=(const ScoreLineReader&) = delete;
  bool IsOpen() const { return file_ != nullptr; }
  // The commas before the first line feed (the format check: exactly one is the older format).
  // Reads from the start; the next line read is the first again.
  int CommasInFirstLine();
  enum class Result { Line, End, Damaged };
  // The next line as `fields` whole numbers (1 to 4). Each must fit 16 bits, except field
  // `wideField` (0-based, -1 for none), which must fit 32. A line of any other shape is
  // damaged; an empty last line is the end.
  Result Next(int fields, int wideField, std::array<long, 4>& out);
  // The same with every field allowed 32 bits.
  Result NextWide(int fields, std::array<long, 4>& out);

 private:
  Result NextLine(int fields, unsigned wideMask, std::array<long, 4>& out);
  int Get();
  int Peek();
  std::FILE* file_ = nullptr;
  std::array<char, 1 << 16> buffer_{};
  std::size_t pos_ = 0;
  std::size_t size_ = 0;
  bool error_ = false;
};

// Appends text to a file (created when missing). False when it could not be written.
bool AppendToFile(const std::string& path, std::string_view text);
// Empties (or creates) a file.
bool EmptyFile(const std::string& path);

// Writes a player file whole (a temporary file in the same folder, then a rename): the lines of
// the games file as `nextGame` reads and formats them one by one, then `tail` (the separator and
// the rounds). The games are streamed, so memory does not grow with their number. A missing or
// empty games file is no games; a line `nextGame` calls damaged fails the write.
enum class WriteResult { Written, GamesUnreadable, WriteFailed };
using NextGameText = std::function<ScoreLineReader::Result(ScoreLineReader&, std::string& line)>;
WriteResult WriteScoreFile(const std::string& playerPath, const std::string& gamesPath, const NextGameText& nextGame,
                           std::string_view tail, int& gamesWritten);

}  // namespace platform
