// One running copy per program and user: a lock file in the user's runtime folder
// ($XDG_RUNTIME_DIR, else the system's temporary folder under a name with the user's number).
// A lock left by a copy that ended without letting go (a crash) is recognised as stale and
// taken over.
#pragma once

#include <string>

namespace platform::forms {

// True when another copy of the program holds the lock. The first call that finds the lock
// free takes it for this process; later calls of the same process then answer false.
bool AnotherCopyRunning(const std::string& program);
// Lets go of the lock (the program is ending).
void ReleaseProgramLock();
// The lock file's path for a program.
std::string ProgramLockPath(const std::string& program);

}  // namespace platform::forms
