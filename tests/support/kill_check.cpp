#include "tests/support/kill_check.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <random>
#include <set>

#include "engine/storage.h"

namespace {

using engine::Storage;

// ---- A file layer that counts the save's writes and kills the process at a chosen one ----------

// The process's count of file writes since counting began, and the write to die at (1-based;
// 0 = never): before it, or after half of its bytes reached the file.
int gWrites = 0;
bool gCounting = false;
int gKillAt = 0;
bool gKillHalfWay = false;

sqlite3_vfs* gReal = nullptr;

struct ShimFile {
  sqlite3_file base;
  sqlite3_file* real;  // the default layer's file, in the memory after this struct
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<ShimFile*>(f)->real; }

int ShimWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  if (gCounting && ++gWrites == gKillAt) {
    if (gKillHalfWay && amount > 1) Real(f)->pMethods->xWrite(Real(f), data, amount / 2, offset);
    raise(SIGKILL);
  }
  return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
}
int ShimClose(sqlite3_file* f) { return Real(f)->pMethods ? Real(f)->pMethods->xClose(Real(f)) : SQLITE_OK; }
int ShimRead(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
  return Real(f)->pMethods->xRead(Real(f), out, amount, offset);
}
int ShimTruncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int ShimSync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int ShimFileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int ShimLock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int ShimUnlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int ShimCheckReserved(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int ShimFileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int ShimSectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int ShimDevice(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShimShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShimShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShimShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShimShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
int ShimFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int ShimUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* at) {
  return Real(f)->pMethods->xUnfetch(Real(f), offset, at);
}

const sqlite3_io_methods kShimMethods = {3,           ShimClose,        ShimRead,          ShimWrite,    ShimTruncate,
                                         ShimSync,    ShimFileSize,     ShimLock,          ShimUnlock,   ShimCheckReserved,
                                         ShimFileControl, ShimSectorSize, ShimDevice,      ShimShmMap,   ShimShmLock,
                                         ShimShmBarrier,  ShimShmUnmap,   ShimFetch,       ShimUnfetch};

int ShimOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* shim = reinterpret_cast<ShimFile*>(file);
  shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
  shim->real->pMethods = nullptr;
  const int code = gReal->xOpen(gReal, name, shim->real, flags, outFlags);
  shim->base.pMethods = shim->real->pMethods ? &kShimMethods : nullptr;
  return code;
}

// Makes the counting layer the process's default; the files it opens behave as before.
void InstallShim() {
  static sqlite3_vfs shim;
  if (gReal) return;
  gReal = sqlite3_vfs_find(nullptr);
  shim = *gReal;
  shim.zName = "kill-check";
  shim.szOsFile = static_cast<int>(sizeof(ShimFile)) + gReal->szOsFile;
  shim.xOpen = ShimOpen;
  shim.pNext = nullptr;
  sqlite3_vfs_register(&shim, 1);
}

// ---- Reading the save as the next start would ----------------------------------------------

// One stored value as the file holds it: its type column (0 int, 1 float, 2 string) and value.
struct Stored {
  int type = 0;
  long long i = 0;
  double f = 0;
  std::string s;
  bool operator==(const Stored&) const = default;
};
using Snapshot = std::map<std::string, Stored>;

// Every key straight from the file, a killed writer's journal included. `ok` false when the file
// cannot be read.
Snapshot ReadFile(const std::string& path, bool& ok) {
  Snapshot values;
  ok = false;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return values;
  }
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &rows, nullptr) == SQLITE_OK) {
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(rows)) == SQLITE_ROW) {
      Stored v;
      v.type = sqlite3_column_int(rows, 1);
      if (v.type == 0) v.i = sqlite3_column_int64(rows, 2);
      if (v.type == 1) v.f = sqlite3_column_double(rows, 2);
      if (v.type == 2) {
        const void* bytes = sqlite3_column_blob(rows, 2);
        v.s.assign(static_cast<const char*>(bytes ? bytes : ""), static_cast<size_t>(sqlite3_column_bytes(rows, 2)));
      }
      values[reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))] = v;
    }
    ok = code == SQLITE_DONE;
  }
  sqlite3_finalize(rows);
  sqlite3_close(db);
  return values;
}

std::vector<std::string> Differing(const Snapshot& a, const Snapshot& b) {
  std::set<std::string> keys;
  for (const auto& [key, value] : a)
    if (auto it = b.find(key); it == b.end() || !(it->second == value)) keys.insert(key);
  for (const auto& [key, value] : b)
    if (!a.count(key)) keys.insert(key);
  return {keys.begin(), keys.end()};
}

// Puts the keys the action wrote back as they were before it, in one commit.
void PutBack(const Snapshot& before, const std::vector<std::string>& keys) {
  Storage::Transaction back;
  for (const std::string& key : keys) {
    const auto it = before.find(key);
    if (it == before.end())
      Storage::DeleteKey(key);
    else if (it->second.type == 0)
      Storage::SetInt(key, static_cast<int>(it->second.i));
    else if (it->second.type == 1)
      Storage::SetFloat(key, static_cast<float>(it->second.f));
    else
      Storage::SetString(key, it->second.s);
  }
}

std::string Join(const std::vector<std::string>& keys) {
  std::string out;
  for (const std::string& k : keys) out += (out.empty() ? "" : ", ") + k;
  return out;
}

// Runs the action in a child that opens the save, counts its writes from there, dies at write
// `killAt` (0: lives and exits with 0 after the action, after writing the count to `countOut`).
int RunChild(const std::string& path, const std::function<void()>& action, int killAt, bool halfWay,
             int countOut) {
  const pid_t child = fork();
  if (child == 0) {
    InstallShim();
    if (!Storage::Open(path)) _exit(3);
    gWrites = 0;
    gKillAt = killAt;
    gKillHalfWay = halfWay;
    gCounting = true;
    action();
    gCounting = false;
    if (killAt > 0) raise(SIGKILL);  // drawn past the last write: dies right after the action
    if (countOut >= 0 && write(countOut, &gWrites, sizeof gWrites) != static_cast<ssize_t>(sizeof gWrites)) _exit(4);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

}  // namespace

KillReport KillDuringAction(const std::string& storagePath, const std::function<void()>& action, int kills,
                            unsigned seed) {
  KillReport report;
  Storage::Close();
  bool ok = false;
  const Snapshot before = ReadFile(storagePath, ok);

  // The state after one whole action and the writes it takes, from a child that ends normally.
  int count[2];
  if (pipe(count) != 0) return report;
  const int status = RunChild(storagePath, action, 0, false, count[1]);
  close(count[1]);
  if (read(count[0], &report.writes, sizeof report.writes) != static_cast<ssize_t>(sizeof report.writes))
    report.writes = 0;
  close(count[0]);
  const Snapshot after = ReadFile(storagePath, ok);
  report.changedKeys = Differing(before, after);
  Storage::Open(storagePath);
  PutBack(before, report.changedKeys);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || report.changedKeys.empty() || report.writes == 0)
    return report;

  std::mt19937 draw(seed);
  // Write 1 .. writes, or one past the last: right after the action.
  std::uniform_int_distribution<int> point(1, report.writes + 1);
  std::bernoulli_distribution halfWay(0.5);
  for (int k = 0; k < kills; ++k) {
    Storage::Close();
    const int at = point(draw);
    const int died = RunChild(storagePath, action, at, halfWay(draw), -1);
    if (!WIFSIGNALED(died) || WTERMSIG(died) != SIGKILL) {
      report.torn.push_back("kill " + std::to_string(k) + ": the child was not killed (status " +
                            std::to_string(died) + ")");
      Storage::Open(storagePath);
      break;
    }
    ++report.kills;
    const Snapshot found = ReadFile(storagePath, ok);
    if (!ok)
      report.torn.push_back("kill " + std::to_string(k) + ": the save could not be read");
    else if (found == before)
      ++report.before;
    else if (found == after)
      ++report.after;
    else
      report.torn.push_back("kill " + std::to_string(k) + " at write " + std::to_string(at) + " of " +
                            std::to_string(report.writes) + " left " + Join(Differing(before, found)) +
                            " changed (the action writes " + Join(report.changedKeys) + ")");
    Storage::Open(storagePath);
    PutBack(before, report.changedKeys);
  }
  return report;
}

std::string KillFailures(const KillReport& report) {
  if (report.changedKeys.empty() || report.writes == 0) return "the action changed nothing in the save";
  std::string out;
  for (size_t i = 0; i < report.torn.size() && i < 5; ++i) out += report.torn[i] + "\n";
  if (!report.torn.empty())
    out += std::to_string(report.torn.size()) + " of " + std::to_string(report.kills) + " kills left a part";
  return out;
}
