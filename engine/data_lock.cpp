#include "engine/data_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

int& LockFd() {
  static int fd = -1;
  return fd;
}

std::string ReadHolder(int fd) {
  char text[64] = {};
  const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  std::string id = n > 0 ? std::string(text, static_cast<size_t>(n)) : "";
  while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
  return id.empty() ? "another process" : "process " + id;
}

}  // namespace

bool DataFolderLock::Acquire(const std::string& dataDir, std::string& holder, bool* heldByOther) {
  if (heldByOther) *heldByOther = false;
  if (LockFd() >= 0) return true;
  const std::string path = dataDir + "/game.lock";
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  // A folder this process may not write still locks through a lock file left there before; with
  // none, there is nothing to lock, and no save this process could overwrite either.
  if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return true;
  }
  if (fd < 0) {
    holder = std::strerror(errno);
    return false;
  }
  // flock belongs to the open file, not to the process's other descriptors of it, so opening
  // the save file elsewhere never drops it.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    holder = held ? ReadHolder(fd) : std::strerror(errno);
    if (heldByOther) *heldByOther = held;
    ::close(fd);
    return false;
  }
  const std::string id = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] const ssize_t written = ::pwrite(fd, id.data(), id.size(), 0);
  }
  LockFd() = fd;
  return true;
}

void DataFolderLock::Release() {
  if (LockFd() < 0) return;
  ::close(LockFd());
  LockFd() = -1;
}

}  // namespace engine
