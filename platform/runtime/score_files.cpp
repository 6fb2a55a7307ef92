// Player names, the roster and the score-line files; see score_files.h.
#include "platform/runtime/score_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Folds A to Z only, whatever the locale, so file names compare the same way on every machine.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string LowerText(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = Lower(c);
  return out;
}

// Compares the folded texts first and the raw bytes only to break a tie, so "A.GRS" sorts before
// "a.grs". ListPlayerFiles and ExistingPlayerFile both depend on this fixed order to choose the
// same file when two names differ only in case.
bool LessIgnoringCase(const std::string& a, const std::string& b) {
  const std::string la = LowerText(a), lb = LowerText(b);
  return la != lb ? la < lb : a < b;
}

constexpr std::size_t ExtensionLength = 4;

// The strict comparison refuses a file named just ".grs", which would leave no player name.
bool HasExtension(std::string_view fileName, std::string_view extension) {
  return fileName.size() > extension.size() &&
         EqualsIgnoringCase(fileName.substr(fileName.size() - extension.size()), extension);
}

// Does not follow links: a symbolic link is refused even when it points to a regular file. A
// failed status query also gives false.
bool IsRegularFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(fs::symlink_status(path, error));
}

}  // namespace

std::string ExistingPlayerFile(const std::string& folder, std::string_view name, std::string_view extension) {
  const std::string wanted = std::string(name) + std::string(extension);
  std::error_code error;
  std::vector<std::string> matches;
  // With the error code passed in, a missing or unreadable folder ends the loop instead of
  // throwing, and the result is then built from what was found so far.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string file = it->path().filename().string();
    if (EqualsIgnoringCase(file, wanted) && IsRegularFile(it->path())) matches.push_back(file);
  }
  if (matches.empty()) return {};
  std::sort(matches.begin(), matches.end(), LessIgnoringCase);
  return (fs::path(folder) / matches.front()).string();
}

namespace {

bool WriteAll(int fd, std::string_view text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0) {
      // Interrupted before writing anything: try the same bytes again. Partial writes are
      // continued from written.
      if (errno == EINTR) continue;
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

// ---- names ----

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// Allowing only letters and digits also keeps dots and slashes out, so a name joined to a folder
// stays directly inside it. The functions that create, remove or locate a player's file by this
// rule check it before building a path.
bool IsValidPlayerName(std::string_view name, std::string_view programTitle) {
  if (name.empty() || name.size() > static_cast<std::size_t>(MaxPlayerNameLength)) return false;
  for (char c : name)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return !EqualsIgnoringCase(name, programTitle);
}

std::string DisplayNameOfFile(std::string_view fileName) {
  // The fixed length counts the dot: "player.grs" has 10 characters, so the first 6 remain. A name
  // shorter than 4 gives an empty text.
  std::string base(fileName.substr(0, fileName.size() >= ExtensionLength ? fileName.size() - ExtensionLength : 0));
  if (!base.empty()) base[0] = Upper(base[0]);
  return base;
}

// ---- the roster ----

std::vector<std::string> ListPlayerFiles(const std::string& folder, std::string_view extension,
                                         std::string_view programTitle) {
  std::vector<std::string> files;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string file = it->path().filename().string();
    if (!HasExtension(file, extension)) continue;
    // Relies on the extension test above, which ensures the file name is longer than the
    // extension, so the subtraction cannot wrap.
    if (!IsValidPlayerName(std::string_view(file).substr(0, file.size() - extension.size()), programTitle)) continue;
    if (IsRegularFile(it->path())) files.push_back(file);
  }
  std::sort(files.begin(), files.end(), LessIgnoringCase);
  // unique drops only neighbouring duplicates, so it needs the sort just before it.
  files.erase(std::unique(files.begin(), files.end(),
                          [](const std::string& a, const std::string& b) { return EqualsIgnoringCase(a, b); }),
              files.end());
  return files;
}

std::string PlayerFilePath(const std::string& folder, std::string_view name, std::string_view extension,
                           std::string_view programTitle) {
  if (!IsValidPlayerName(name, programTitle)) return {};
  // An existing file keeps its own spelling; the lower-case form below is used only for a player
  // who has no file yet.
  std::string existing = ExistingPlayerFile(folder, name, extension);
  if (!existing.empty()) return existing;
  return (fs::path(folder) / (LowerText(name) + LowerText(extension))).string();
}

CreateResult CreatePlayerFile(const std::string& folder, std::string_view name, std::string_view extension,
                              std::string_view programTitle) {
  if (!IsValidPlayerName(name, programTitle)) return CreateResult::Failed;
  // The exclusive open below notices only the exact upper-case spelling on a case-sensitive file
  // system, so other spellings must be searched for here.
  if (!ExistingPlayerFile(folder, name, extension).empty()) return CreateResult::NameInUse;
  std::string file = std::string(name) + std::string(extension);
  for (char& c : file) c = Upper(c);
  const std::string path = (fs::path(folder) / file).string();
  // O_EXCL joins the existence test and the creation in one step. If another process creates the
  // same name after the search above, the open fails with EEXIST and reports NameInUse instead of
  // reusing that file.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return errno == EEXIST ? CreateResult::NameInUse : CreateResult::Failed;
  ::close(fd);
  return CreateResult::Created;
}

bool RemovePlayerFile(const std::string& folder, std::string_view name, std::string_view extension,
                      std::string_view programTitle) {
  if (!IsValidPlayerName(name, programTitle)) return false;
  const std::string path = ExistingPlayerFile(folder, name, extension);
  // No file to delete counts as success.
  if (path.empty()) return true;
  std::error_code error;
  return fs::remove(path, error) && !error;
}

bool KeepDamagedFile(const std::string& path) {
  std::error_code error;
  // Nothing to move is success. The link itself is examined, so a dangling symbolic link still
  // counts as present.
  if (!fs::exists(fs::symlink_status(path, error))) return true;
  for (int n = 0; n < 1000; ++n) {
    const std::string aside = path + ".damaged" + (n == 0 ? std::string() : "." + std::to_string(n));
    // Taken names are skipped because rename would overwrite an earlier damaged copy. The names
    // run from ".damaged" through ".damaged.999"; the first free one gets the only rename attempt.
    if (fs::exists(fs::symlink_status(aside, error))) continue;
    fs::rename(path, aside, error);
    return !error;
  }
  return false;
}

// ---- lines ----

std::string FormatScoreLine(long a, long b, long c, long d) {
  return std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," + std::to_string(d) + "\r\n";
}


ScoreLineReader::ScoreLineReader(const std::string& path) {
  std::error_code error;
  // Unlike IsRegularFile, this follows links. A directory or a missing file leaves file_ null,
  // which IsOpen reports.
  if (fs::is_regular_file(path, error)) file_ = std::fopen(path.c_str(), "rb");
}

ScoreLineReader::~ScoreLineReader() {
  if (file_) std::fclose(file_);
}

// Refills the buffer when it is used up. A read error is remembered in error_, because the caller
// sees the same EOF for an error and for the real end of the file.
int ScoreLineReader::Get() {
  if (pos_ == size_) {
    if (!file_ || error_) return EOF;
    size_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    pos_ = 0;
    if (size_ == 0) {
      if (std::ferror(file_)) error_ = true;
      return EOF;
    }
  }
  // The cast keeps byte 0xFF at 255, distinct from the negative EOF.
  return static_cast<unsigned char>(buffer_[pos_++]);
}

int ScoreLineReader::Peek() {
  const int c = Get();
  // Stepping back is possible even just after a refill, since Get has then moved pos_ from 0 to 1.
  if (c != EOF) --pos_;
  return c;
}

int ScoreLineReader::CommasInFirstLine() {
  if (!file_) return 0;
  std::rewind(file_);
  // Buffered bytes must be dropped together with each rewind, or Get would go on with data from
  // the old position.
  pos_ = size_ = 0;
  error_ = false;
  int commas = 0;
  for (int c = Get(); c != EOF && c != '\n'; c = Get())
    if (c == ',') ++commas;
  std::rewind(file_);
  // error_ is not cleared here, so a read error met while counting makes the next line read report
  // Damaged.
  pos_ = size_ = 0;
  return commas;
}

ScoreLineReader::Result ScoreLineReader::Next(int fields, int wideField, std::array<long, 4>& out) {
  // Turns the field number into a one-bit mask: wideField 2 gives binary 100, while -1 gives 0 and
  // leaves every field at 16 bits.
  return NextLine(fields, wideField >= 0 && wideField < 4 ? 1u << wideField : 0u, out);
}

ScoreLineReader::Result ScoreLineReader::NextWide(int fields, std::array<long, 4>& out) {
  return NextLine(fields, 0xFu, out);
}

// Takes one line from the buffer, then parses it strictly from left to right. Values go into out
// as they are accepted, so after Damaged it may hold the first fields of the refused line.
ScoreLineReader::Result ScoreLineReader::NextLine(int fields, unsigned wideMask, std::array<long, 4>& out) {
  if (!file_) return Result::End;
  if (fields < 1 || fields > 4) return Result::Damaged;
  // Collect one line (without its CR LF or LF), refusing an over-long one.
  char line[MaxScoreLineLength + 1];
  int length = 0;
  int c = Get();
  if (c == EOF) return error_ ? Result::Damaged : Result::End;
  bool tooLong = false;
  // An over-long line is still read to its end, without storing the excess. The limit counts a
  // trailing CR, since that is removed only afterwards.
  for (; c != EOF && c != '\n'; c = Get()) {
    if (length < MaxScoreLineLength) line[length++] = static_cast<char>(c);
    else tooLong = true;
  }
  if (error_ || tooLong) return Result::Damaged;
  if (length > 0 && line[length - 1] == '\r') --length;
  // Peek tells a final empty line from one with more data behind it, without consuming the next
  // byte.
  if (length == 0) return Peek() == EOF && !error_ ? Result::End : Result::Damaged;
  // fields whole numbers: an optional minus sign and digits, separated by single commas.
  int field = 0;
  int i = 0;
  while (field < fields) {
    bool negative = false;
    if (i < length && line[i] == '-') {
      negative = true;
      ++i;
    }
    std::int64_t value = 0;
    int digits = 0;
    while (i < length && line[i] >= '0' && line[i] <= '9') {
      value = value * 10 + (line[i] - '0');
      // Stops long digit runs before the 64-bit value can overflow; anything above this cap is
      // outside the 32-bit range anyway.
      if (value > (std::int64_t{1} << 32)) return Result::Damaged;
      ++i;
      ++digits;
    }
    if (digits == 0) return Result::Damaged;
    if (negative) value = -value;
    const bool wide = (wideMask >> field) & 1u;
    // 40000 is refused in a 16-bit field but accepted in a wide one.
    const std::int64_t lo = wide ? INT32_MIN : INT16_MIN;
    const std::int64_t hi = wide ? INT32_MAX : INT16_MAX;
    if (value < lo || value > hi) return Result::Damaged;
    out[static_cast<std::size_t>(field)] = static_cast<long>(value);
    ++field;
    if (field < fields) {
      if (i >= length || line[i] != ',') return Result::Damaged;
      ++i;
    }
  }
  // Leftover characters mean a wrong field count: reading "5,-3,1" as two fields stops at position
  // 4 of 6 and is Damaged.
  return i == length ? Result::Line : Result::Damaged;
}

bool AppendToFile(const std::string& path, std::string_view text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  const bool ok = WriteAll(fd, text);
  // close comes first in the expression so that the descriptor is released even when the write
  // failed.
  return ::close(fd) == 0 && ok;
}

bool EmptyFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  return ::close(fd) == 0;
}

// Opens the games before creating the temporary file, streams them through nextGame, adds the tail
// and renames last. Until that rename the player's old file is untouched, and each failure reports
// gamesWritten as 0.
WriteResult WriteScoreFile(const std::string& playerPath, const std::string& gamesPath, const NextGameText& nextGame,
                           std::string_view tail, int& gamesWritten) {
  gamesWritten = 0;
  // The games first: a games file that exists but cannot be opened is not "no games".
  std::error_code error;
  const bool haveGames = fs::exists(fs::symlink_status(gamesPath, error));
  ScoreLineReader games(gamesPath);
  if (haveGames && !games.IsOpen()) return WriteResult::GamesUnreadable;

  const fs::path target(playerPath);
  std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return WriteResult::WriteFailed;
  // For failures while fd is still open: closes it and removes the temporary file.
  auto fail = [&](WriteResult result) {
    ::close(fd);
    ::unlink(pattern.c_str());
    gamesWritten = 0;
    return result;
  };
  std::string chunk;
  std::string line;
  for (;;) {
    line.clear();
    const auto result = games.IsOpen() ? nextGame(games, line) : ScoreLineReader::Result::End;
    if (result == ScoreLineReader::Result::End) break;
    if (result == ScoreLineReader::Result::Damaged) return fail(WriteResult::GamesUnreadable);
    chunk += line;
    ++gamesWritten;
    // Writes out at 64 KiB, so chunk holds little more than that plus the latest line.
    if (chunk.size() >= (1u << 16)) {
      if (!WriteAll(fd, chunk)) return fail(WriteResult::WriteFailed);
      chunk.clear();
    }
  }
  chunk += tail;
  if (!WriteAll(fd, chunk) || ::fsync(fd) != 0) return fail(WriteResult::WriteFailed);
  // Does not use fail, which would close fd a second time. A failed close skips the rename.
  if (::close(fd) != 0 || std::rename(pattern.c_str(), playerPath.c_str()) != 0) {
    ::unlink(pattern.c_str());
    gamesWritten = 0;
    return WriteResult::WriteFailed;
  }
  return WriteResult::Written;
}

}  // namespace platform
