#pragma once
// One running game per data folder: two processes writing one save file would each lose the
// other's writes. The lock is an advisory lock on "game.lock" in the folder, held for the life of
// the process and released by the system when it ends, killed or not.
#include <string>

namespace engine {

class DataFolderLock {
 public:
  DataFolderLock() = delete;

  // Takes the lock of `dataDir`. False when it cannot be taken: with `*heldByOther` true when
  // another process holds it and `holder` naming that process ("process <id>" as it wrote it,
  // "another process" when it wrote none), or false when the lock file cannot be created or
  // locked and `holder` the system's reason. A folder this process may not write is locked only
  // when a lock file is already there (with none there, nothing this process could write is at
  // stake). Taking it again answers true.
  static bool Acquire(const std::string& dataDir, std::string& holder, bool* heldByOther = nullptr);

  // Lets the lock go (for tests; a process that ends releases it anyway).
  static void Release();
};

}  // namespace engine
