// The write-record form of the files the programs store (the bridge settings file, its
// statistics logs): comma-separated records, one record a line ended by carriage return and
// line feed; text in double quotes, whole numbers in decimal without blanks, truth values as
// #TRUE# and #FALSE#; read back field by field in the same order and types.
//
// Also the two file operations those files go through: a whole-or-nothing write (a temporary
// file in the same folder, then a rename, so a crash mid-write leaves the old file intact) and a
// bounded read of a whole file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Builds the text of records field by field.
class RecordWriter {
 public:
  RecordWriter& Whole(long n);
  RecordWriter& Truth(bool b);
  // A double quote inside the text is written twice, so that the text reads back whole.
  RecordWriter& Text(std::string_view text);
  // Ends the current record with carriage return and line feed.
  RecordWriter& EndRecord();
  const std::string& Contents() const { return text_; }

 private:
  void Separate();
  std::string text_;
  bool recordStarted_ = false;
};

// One record as read: its fields still as written; each typed read says whether the field has
// that type (a failed read leaves the output alone).
class RecordLine {
 public:
  std::size_t FieldCount() const { return fields_.size(); }
  bool Whole(std::size_t index, long& out) const;
  bool Whole(std::size_t index, int& out) const;
  bool Truth(std::size_t index, bool& out) const;
  bool Text(std::size_t index, std::string& out) const;

  // The raw field texts (blanks around an unquoted field removed).
  std::vector<std::string> fields_;
};

// Splits text into records (line ends CR LF, or a lone LF) and fields. Commas and line ends
// inside double quotes belong to the text. An empty line is a record without fields. Never
// fails: whether a field holds what the reader expects shows when it is read.
std::vector<RecordLine> ParseRecords(std::string_view text);

// Writes the file whole or not at all: the contents go to a new temporary file (owner-only
// access) in the same folder, which then replaces the file. False when anything failed; the
// file that was there before is then unchanged.
bool WriteFileWhole(const std::string& path, std::string_view contents);

// Reads a whole file of at most maxBytes bytes. False when it is missing, unreadable or longer.
bool ReadFileText(const std::string& path, std::string& contents,
                  std::size_t maxBytes = std::size_t{1} << 20);

}  // namespace platform
