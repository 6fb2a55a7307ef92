// The one-copy lock: see instance_lock.h.
#include "platform/forms/instance_lock.h"

#include <unistd.h>

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <cctype>
#include <map>
#include <memory>

namespace platform::forms {

namespace {
std::map<std::string, std::unique_ptr<QLockFile>>& Held() {
  static std::map<std::string, std::unique_ptr<QLockFile>> locks;
  return locks;
}

std::string SafeName(const std::string& program) {
  std::string name;
  for (char c : program)
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') name += c;
  return name.empty() ? std::string("program") : name;
}
}  // namespace

std::string ProgramLockPath(const std::string& program) {
  const QString name = QString::fromStdString(SafeName(program));
  const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!folder.isEmpty() && QDir(folder).exists()) return (folder + "/" + name + ".lock").toStdString();
  // The shared temporary folder: the user's number keeps one user's copy from refusing another's.
  return (QDir::tempPath() + "/" + name + "-" + QString::number(::getuid()) + ".lock").toStdString();
}

bool AnotherCopyRunning(const std::string& program) {
  auto& held = Held();
  const std::string key = SafeName(program);
  auto it = held.find(key);
  if (it != held.end() && it->second->isLocked()) return false;
  auto lock = std::make_unique<QLockFile>(QString::fromStdString(ProgramLockPath(program)));
  // Never stale by age: only a holder that is no longer running gives the lock up.
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) {
    if (lock->error() == QLockFile::LockFailedError) return true;
    // The folder cannot hold a lock (read-only, missing): one copy cannot be told from two,
    // so the program runs.
    return false;
  }
  held[key] = std::move(lock);
  return false;
}

void ReleaseProgramLock() {
  for (auto& [name, lock] : Held()) lock->unlock();
  Held().clear();
}

}  // namespace platform::forms
