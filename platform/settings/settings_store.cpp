// The settings store on QSettings in INI form. QSettings on Linux matches names by case, nests
// groups and keys on "/" and "\", and folds any group spelled "general" into its own [General]
// handling; so names are escaped here before Qt sees them and looked up without regard to case
// among the names stored. Before Qt reads a file it is checked here, because Qt's INI reader
// accepts almost anything (binary junk parses as odd keys) and reports little.
#include "platform/settings/settings_store.h"

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>

#include "platform/runtime/paths.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSettingsFolder = "cardgames";
constexpr std::string_view kFallbackFileName = "Settings";
constexpr std::string_view kDamagedSuffix = ".damaged";
// Copies kept aside before saves give up rather than overwrite one of them.
constexpr int kMaxDamagedCopies = 100;

QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQt(const QString& text) { return text.toStdString(); }

QString EscapeChar(QChar c) {
  return QString::asprintf("%%%02X", static_cast<unsigned>(c.unicode()));
}

int HexValue(QChar c) {
  if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
  if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
  return -1;
}

// A section or key name as handed to QSettings: '%', '/' and '\' become %XX so that nothing
// nests, and a name reading "general" in any case gets its first letter escaped so that Qt's
// [General] handling never sees it (it would come back as "General" whatever its case).
QString EncodeName(const QString& name) {
  QString encoded;
  encoded.reserve(name.size());
  for (QChar c : name) {
    if (c == u'%' || c == u'/' || c == u'\\')
      encoded += EscapeChar(c);
    else
      encoded += c;
  }
  if (encoded.compare(u"general", Qt::CaseInsensitive) == 0)
    encoded = EscapeChar(encoded.front()) + encoded.mid(1);
  return encoded;
}

// The inverse of EncodeName. A '%' not followed by two hex digits (a hand-edited file) stays.
QString DecodeName(const QString& stored) {
  QString name;
  name.reserve(stored.size());
  for (qsizetype i = 0; i < stored.size(); ++i) {
    if (stored[i] == u'%' && i + 2 < stored.size()) {
      const int high = HexValue(stored[i + 1]);
      const int low = HexValue(stored[i + 2]);
      if (high >= 0 && low >= 0) {
        name += QChar(static_cast<char16_t>(high * 16 + low));
        i += 2;
        continue;
      }
    }
    name += stored[i];
  }
  return name;
}

bool SameName(const QString& stored, const QString& wanted) {
  return DecodeName(stored).compare(wanted, Qt::CaseInsensitive) == 0;
}

// The stored (encoded) names that match a wanted name without regard to case, in stored order.
QStringList Matching(const QStringList& stored, const QString& wanted) {
  QStringList matches;
  for (const QString& name : stored)
    if (SameName(name, wanted)) matches.append(name);
  return matches;
}

// Whether a value part of an INI line ends inside a quoted text (a cut-off line).
bool EndsInsideQuotes(QStringView value) {
  bool quoted = false;
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value[i];
    if (c == u'\\') {
      ++i;
    } else if (c == u'"') {
      quoted = !quoted;
    } else if (c == u';' && !quoted) {
      break;  // the rest is a comment
    }
  }
  return quoted;
}

// Whether the bytes look like an INI file: valid UTF-8, no control characters but tabs and line
// ends, and every line blank, a comment, a [section] or a key=value with a key and balanced
// quotes. Files written by QSettings always pass; junk, binary data and cut-off files do not.
bool LooksLikeSettingsText(const QByteArray& bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8);
  QString text = decoder.decode(bytes);
  if (decoder.hasError()) return false;
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  for (QStringView line : QStringView(text).split(u'\n')) {
    if (line.endsWith(u'\r')) line.chop(1);
    for (QChar c : line)
      if (c.unicode() < 0x20 && c != u'\t') return false;
    const QStringView trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#')) continue;
    if (trimmed.startsWith(u'[')) {
      if (!trimmed.contains(u']')) return false;
      continue;
    }
    const qsizetype equals = trimmed.indexOf(u'=');
    if (equals < 0 || trimmed.left(equals).trimmed().isEmpty()) return false;
    if (EndsInsideQuotes(trimmed.mid(equals + 1))) return false;
  }
  return true;
}

enum class FileState { Missing, Usable, Unusable };

FileState InspectFile(const fs::path& file) {
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (status.type() == fs::file_type::not_found) return FileState::Missing;
  // A folder, a device or anything else in the file's place cannot be settings.
  if (error || status.type() != fs::file_type::regular) return FileState::Unusable;
  QFile handle(QString::fromStdString(file.string()));
  if (!handle.open(QIODevice::ReadOnly)) return FileState::Unusable;
  const QByteArray bytes = handle.readAll();
  if (handle.error() != QFileDevice::NoError) return FileState::Unusable;
  return LooksLikeSettingsText(bytes) ? FileState::Usable : FileState::Unusable;
}

// Renames an unusable file to the first free "<file>.damaged", "<file>.damaged.1", ... name.
bool KeepAside(const fs::path& file) {
  for (int copy = 0; copy < kMaxDamagedCopies; ++copy) {
    std::string name = file.string() + std::string(kDamagedSuffix);
    if (copy > 0) name += "." + std::to_string(copy);
    const fs::path aside(name);
    std::error_code error;
    if (fs::symlink_status(aside, error).type() != fs::file_type::not_found) continue;
    fs::rename(file, aside, error);
    if (error) {
      qWarning("Settings file %s cannot be used and cannot be moved aside: %s",
               file.string().c_str(), error.message().c_str());
      return false;
    }
    qWarning("Settings file %s could not be used; it was kept as %s and a new one started.",
             file.string().c_str(), aside.string().c_str());
    return true;
  }
  qWarning("Settings file %s cannot be used, and %d damaged copies are already kept beside it.",
           file.string().c_str(), kMaxDamagedCopies);
  return false;
}

void EnsureFolder(const fs::path& folder) {
  std::error_code error;
  if (fs::exists(folder, error)) return;
  fs::create_directories(folder, error);
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
}

// Qt shares one parsed copy of each file between all QSettings objects of the process, and a
// change it could not write stays pending there: every later QSettings on the file tries to
// write it again and reports an access error when that fails too. Such an error therefore says
// nothing about the file being readable (that was checked before), and only a format error
// makes a file unusable.
//
// That shared copy is dropped when the last QSettings on the file goes, and Qt's store of
// dropped copies is too small to hold a file with a dozen players' sections, so every call
// would parse the whole file again. One idle QSettings per file therefore stays open for the
// rest of the run; it never reads or writes anything itself. Each new QSettings still checks
// the file's size and time and reads it again when it changed.
void KeepParsedCopy(const QString& path) {
  static std::mutex guard;
  static std::map<QString, std::unique_ptr<QSettings>> keepers;
  const std::lock_guard lock(guard);
  std::unique_ptr<QSettings>& keeper = keepers[path];
  if (!keeper) keeper = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

std::unique_ptr<QSettings> OpenSettings(const fs::path& file) {
  const QString path = QString::fromStdString(file.string());
  auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
  // Write through a temporary file and rename it over the old one, never in place: a crash
  // mid-write then leaves the previous file. (Qt's default, stated here because it matters.)
  settings->setAtomicSyncRequired(true);
  KeepParsedCopy(path);
  return settings;
}

// The settings of a usable file, or nothing when the file is missing or cannot be used (both
// read as holding no values).
std::unique_ptr<QSettings> OpenForReading(const fs::path& file) {
  if (InspectFile(file) != FileState::Usable) return nullptr;
  auto settings = OpenSettings(file);
  if (settings->status() == QSettings::FormatError) return nullptr;
  return settings;
}

// The settings to change and write back. An unusable file is kept aside first and a fresh one
// started; nothing when even that is impossible.
std::unique_ptr<QSettings> OpenForWriting(const fs::path& file) {
  EnsureFolder(file.parent_path());
  if (InspectFile(file) == FileState::Unusable && !KeepAside(file)) return nullptr;
  auto settings = OpenSettings(file);
  if (settings->status() == QSettings::FormatError) {
    // Qt found a fault the check above let pass.
    settings.reset();
    if (!KeepAside(file)) return nullptr;
    settings = OpenSettings(file);
    if (settings->status() == QSettings::FormatError) return nullptr;
  }
  return settings;
}

bool WriteOut(QSettings& settings) {
  settings.sync();
  if (settings.status() == QSettings::NoError) return true;
  qWarning("Settings file %s could not be written.", qPrintable(settings.fileName()));
  return false;
}

std::optional<QString> StoredSection(const QSettings& settings, const QString& section) {
  const QStringList matches = Matching(settings.childGroups(), section);
  if (matches.isEmpty()) return std::nullopt;
  return matches.front();
}

fs::path FilePath(std::string_view application) { return fs::path(SettingsFilePath(application)); }

}  // namespace

std::string SettingsFilePath(std::string_view application) {
  std::string name;
  for (char c : application) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
        c == '-' || c == '_')
      name += c;
  }
  const auto first = name.find_first_not_of(' ');
  if (first == std::string::npos)
    name = kFallbackFileName;
  else
    name = name.substr(first, name.find_last_not_of(' ') - first + 1);
  return (fs::path(UserConfigFolder()) / kSettingsFolder / (name + ".ini")).string();
}

std::string GetSetting(std::string_view application, std::string_view section,
                       std::string_view key, std::string_view defaultValue) {
  if (section.empty() || key.empty()) return std::string(defaultValue);
  const auto settings = OpenForReading(FilePath(application));
  if (!settings) return std::string(defaultValue);
  const auto group = StoredSection(*settings, ToQt(section));
  if (!group) return std::string(defaultValue);
  settings->beginGroup(*group);
  const QStringList keys = Matching(settings->childKeys(), ToQt(key));
  if (keys.isEmpty()) return std::string(defaultValue);
  const QVariant value = settings->value(keys.front());
  // Values are written as plain text. An unquoted "a, b" written by hand comes back from
  // Qt as a list and is joined again ("a,b"); anything else Qt may decode ("@Rect(1 2 3 4)") is
  // not ours and reads as missing.
  if (value.typeId() == QMetaType::QString) return FromQt(value.toString());
  if (value.typeId() == QMetaType::QStringList) return FromQt(value.toStringList().join(u','));
  return std::string(defaultValue);
}

bool SaveSetting(std::string_view application, std::string_view section, std::string_view key,
                 std::string_view value) {
  if (section.empty() || key.empty()) return false;
  const auto settings = OpenForWriting(FilePath(application));
  if (!settings) return false;
  const QString wantedKey = ToQt(key);
  settings->beginGroup(StoredSection(*settings, ToQt(section)).value_or(EncodeName(ToQt(section))));
  // An entry whose name differs only in case is the same entry: keep its spelling, and drop
  // any further spellings a hand edit may have left.
  const QStringList keys = Matching(settings->childKeys(), wantedKey);
  const QString storedKey = keys.isEmpty() ? EncodeName(wantedKey) : keys.front();
  for (qsizetype i = 1; i < keys.size(); ++i) settings->remove(keys[i]);
  settings->setValue(storedKey, ToQt(value));
  settings->endGroup();
  return WriteOut(*settings);
}

bool DeleteSetting(std::string_view application, std::string_view section, std::string_view key) {
  if (section.empty() || key.empty()) return false;
  // A file that is missing or cannot be used holds no values, so there is nothing to delete.
  const auto settings = OpenForReading(FilePath(application));
  if (!settings) return true;
  const auto group = StoredSection(*settings, ToQt(section));
  if (!group) return true;
  settings->beginGroup(*group);
  const QStringList keys = Matching(settings->childKeys(), ToQt(key));
  if (keys.isEmpty()) return true;
  for (const QString& stored : keys) settings->remove(stored);
  settings->endGroup();
  return WriteOut(*settings);
}

bool DeleteSection(std::string_view application, std::string_view section) {
  // An empty name would address the whole file.
  if (section.empty()) return false;
  const auto settings = OpenForReading(FilePath(application));
  if (!settings) return true;
  const QStringList groups = Matching(settings->childGroups(), ToQt(section));
  if (groups.isEmpty()) return true;
  for (const QString& stored : groups) settings->remove(stored);
  return WriteOut(*settings);
}

std::vector<std::string> GetSettingSections(std::string_view application) {
  std::vector<std::string> sections;
  const auto settings = OpenForReading(FilePath(application));
  if (!settings) return sections;
  for (const QString& stored : settings->childGroups())
    sections.push_back(FromQt(DecodeName(stored)));
  return sections;
}

std::vector<std::string> GetSettingKeys(std::string_view application, std::string_view section) {
  std::vector<std::string> keys;
  const auto settings = OpenForReading(FilePath(application));
  if (!settings || section.empty()) return keys;
  const auto group = StoredSection(*settings, ToQt(section));
  if (!group) return keys;
  settings->beginGroup(*group);
  for (const QString& stored : settings->childKeys()) keys.push_back(FromQt(DecodeName(stored)));
  return keys;
}

}  // namespace platform
