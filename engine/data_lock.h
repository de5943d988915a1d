#pragma once
// One running game per data folder: two processes writing one save file would each lose the
// other's writes. The lock is an advisory lock on "game.lock" in the folder, held for the life of
// the process and released by the system when it ends, killed or not.
#include <string>

namespace engine {

class DataFolderLock {
 public:
  DataFolderLock() = delete;

  // Takes the lock of `dataDir`. False when another process holds it, with `holder` set to a
  // text naming that process (its id as it wrote it) or to why the lock file could not be used.
  // A folder this process may not write is locked only when a lock file is already there (with
  // none there, nothing this process could write is at stake). Taking it again answers true.
  static bool Acquire(const std::string& dataDir, std::string& holder);

  // Lets the lock go (for tests; a process that ends releases it anyway).
  static void Release();
};

}  // namespace engine
