/*
 * Turns values into record text and back, and moves whole files between memory and disk.
 * RecordWriter appends to one string; ParseRecords cuts such text into RecordLine objects whose
 * quoted fields keep their quotes, so that the typed reads can still tell the text "5" from the
 * number 5. Splitting and checking are separate steps: a malformed field passes through
 * ParseRecords and is refused by the typed read.
 */
#include "platform/runtime/record_file.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trim(std::string_view s) {
  std::size_t a = 0, b = s.size();
  while (a < b && IsBlank(s[a])) ++a;
  while (b > a && IsBlank(s[b - 1])) --b;
  return std::string(s.substr(a, b - a));
}

}  // namespace

// Puts the comma before each field except a record's first, so EndRecord has no trailing comma to
// remove.
void RecordWriter::Separate() {
  if (recordStarted_) text_ += ',';
  recordStarted_ = true;
}

RecordWriter& RecordWriter::Whole(long n) {
  Separate();
  text_ += std::to_string(n);
  return *this;
}

RecordWriter& RecordWriter::Truth(bool b) {
  Separate();
  text_ += b ? "#TRUE#" : "#FALSE#";
  return *this;
}

RecordWriter& RecordWriter::Text(std::string_view text) {
  Separate();
  text_ += '"';
  for (char c : text) {
    if (c == '"') text_ += '"';
    text_ += c;
  }
  text_ += '"';
  return *this;
}

RecordWriter& RecordWriter::EndRecord() {
  text_ += "\r\n";
  recordStarted_ = false;
  return *this;
}

bool RecordLine::Whole(std::size_t index, long& out) const {
  if (index >= fields_.size()) return false;
  const std::string& f = fields_[index];
  if (f.empty()) return false;
  long value = 0;
  const char* first = f.data();
  const char* last = f.data() + f.size();
  // Decimal digits with an optional minus sign; nothing else (no plus, no blanks inside).
  if (*first == '+') return false;
  // Parsing stops at the first unusable character, so "12x" leaves end short of last and is
  // refused; a number too large for long sets error.
  const auto [end, error] = std::from_chars(first, last, value, 10);
  if (error != std::errc() || end != last) return false;
  out = value;
  return true;
}

bool RecordLine::Whole(std::size_t index, int& out) const {
  long value = 0;
  if (!Whole(index, value) || value < INT_MIN || value > INT_MAX) return false;
  out = static_cast<int>(value);
  return true;
}

bool RecordLine::Truth(std::size_t index, bool& out) const {
  if (index >= fields_.size()) return false;
  if (fields_[index] == "#TRUE#") {
    out = true;
    return true;
  }
  if (fields_[index] == "#FALSE#") {
    out = false;
    return true;
  }
  return false;
}

bool RecordLine::Text(std::size_t index, std::string& out) const {
  if (index >= fields_.size()) return false;
  const std::string& f = fields_[index];
  // The length test refuses a lone quote, which would otherwise count as both the opening and the
  // closing one.
  if (f.size() < 2 || f.front() != '"' || f.back() != '"') return false;
  std::string text;
  // Walks between the outer quotes and folds each pair into one: the raw field "a""b" gives a"b.
  for (std::size_t i = 1; i + 1 < f.size(); ++i) {
    if (f[i] == '"') {
      // Only a doubled quote may stand inside the text.
      if (i + 2 >= f.size() || f[i + 1] != '"') return false;
      ++i;
    }
    text += f[i];
  }
  out = std::move(text);
  return true;
}

std::vector<RecordLine> ParseRecords(std::string_view text) {
  std::vector<RecordLine> records;
  RecordLine current;
  std::string field;
  bool inQuotes = false;
  bool lineHasContent = false;
  auto endField = [&] {
    // A closed quoted field arrives here with inQuotes false, so blanks after its closing quote
    // are trimmed while those inside stay. Only text that ends within quotes is kept untrimmed.
    current.fields_.push_back(inQuotes ? field : Trim(field));
    field.clear();
  };
  auto endLine = [&] {
    // The last field of a line has no comma to end it. "a," therefore gives two fields, the second
    // empty.
    if (lineHasContent) endField();
    records.push_back(std::move(current));
    current = RecordLine{};
    lineHasContent = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inQuotes) {
      field += c;
      if (c == '"') {
        // Looking one character ahead keeps the first quote of a pair from closing the field. Both
        // are stored, because Text does the unfolding.
        if (i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          inQuotes = false;
        }
      }
      continue;
    }
    // Skipping this CR lets the LF end the line once; otherwise each CR LF would add an empty
    // record.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (c == '\n' || c == '\r') {
      endLine();
      continue;
    }
    lineHasContent = true;
    if (c == ',') {
      endField();
    } else if (c == '"' && Trim(field).empty()) {
      // Discards blanks gathered before the opening quote but keeps the quote, which Text expects
      // in front.
      field = "\"";
      inQuotes = true;
    } else {
      field += c;
    }
  }
  if (lineHasContent || inQuotes) {
    lineHasContent = true;
    endLine();
  }
  return records;
}

bool WriteFileWhole(const std::string& path, std::string_view contents) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  // The temporary file shares the target's folder because rename cannot cross file systems.
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return false;
  bool ok = true;
  std::size_t written = 0;
  while (ok && written < contents.size()) {
    const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
    if (n < 0) {
      // A signal interrupted the call before it wrote anything, so the same bytes are tried again.
      // A short write just moves written forward.
      if (errno == EINTR) continue;
      ok = false;
    } else {
      written += static_cast<std::size_t>(n);
    }
  }
  // The data is flushed to disk before the rename, so the final name is not switched to contents
  // still waiting in memory.
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && std::rename(pattern.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) ::unlink(pattern.c_str());
  return ok;
}

bool ReadFileText(const std::string& path, std::string& contents, std::size_t maxBytes) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  std::string text;
  char buffer[4096];
  bool ok = true;
  for (;;) {
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, file);
    if (n == 0) {
      ok = !std::ferror(file);
      break;
    }
    // Tested before appending, so text never exceeds maxBytes; a file of exactly that size is
    // still accepted.
    if (text.size() + n > maxBytes) {
      ok = false;
      break;
    }
    text.append(buffer, n);
  }
  std::fclose(file);
  if (ok) contents = std::move(text);
  return ok;
}

}  // namespace platform
