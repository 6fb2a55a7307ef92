// Settings, data and runtime folders of this process alone: while one lives, XDG_CONFIG_HOME,
// XDG_DATA_HOME and XDG_RUNTIME_DIR point into a temporary folder (removed at the end), so the
// settings, the records and the program's one-copy lock of a test or a benchmark are its own
// and the user's are never touched. Made before the application starts.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace windowtest {

class OwnFolders {
 public:
  OwnFolders() {
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
      const QString dir = root_.path() + "/" + v;
      QDir().mkpath(dir);
      QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
      qputenv(v, dir.toUtf8());
    }
  }

 private:
  QTemporaryDir root_;
};

}  // namespace windowtest
