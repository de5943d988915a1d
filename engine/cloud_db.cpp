#include "engine/cloud_db.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/device.h"
#include "engine/http.h"
#include "engine/log.h"
#include "engine/main_thread.h"
#include "engine/settings.h"

namespace engine {

using nlohmann::json;

// ---- Paths ----

std::vector<std::string> CloudPath::Segments(const std::string& path) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) out.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

std::string CloudPath::Normalize(const std::string& path) {
  std::string out;
  for (const auto& s : Segments(path)) {
    if (!out.empty()) out += '/';
    out += s;
  }
  return out;
}

std::string CloudPath::Join(const std::string& a, const std::string& b) { return Normalize(a + "/" + b); }

namespace {

// Length of the UTF-8 sequence starting at s[i], or 0 when it is malformed.
size_t Utf8Length(const std::string& s, size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return 0;
  return n;
}

}  // namespace

bool CloudPath::IsValidKey(const std::string& text) {
  if (text.empty()) return false;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return false;
    switch (c) {
      case '/':
      case '.':
      case '#':
      case '$':
      case '[':
      case ']':
        return false;
      default:
        break;
    }
    size_t n = Utf8Length(text, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

bool CloudPath::IsValid(const std::string& path) {
  for (const auto& s : Segments(path))
    if (!IsValidKey(s)) return false;
  return true;
}

const char* ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  return "UnavailableOther";
}

std::string CloudDump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

// ---- Child order ----

namespace {

// Whole-number keys ("0", "17", "-3": no sign '+', no leading zero) that fit 32 bits sort first.
bool IntKey(const std::string& k, long long& out) {
  if (k.empty() || k.size() > 11) return false;
  size_t i = k[0] == '-' ? 1 : 0;
  if (i == k.size() || (k[i] == '0' && k.size() > i + 1) || (i == 1 && k == "-0")) return false;
  for (size_t j = i; j < k.size(); ++j)
    if (k[j] < '0' || k[j] > '9') return false;
  out = std::stoll(k);
  return out >= INT32_MIN && out <= INT32_MAX;
}

bool KeyLess(const std::string& a, const std::string& b) {
  long long x = 0, y = 0;
  bool ia = IntKey(a, x), ib = IntKey(b, y);
  if (ia && ib) return x < y;
  if (ia != ib) return ia;
  return a < b;
}

int Rank(const json& v) {
  if (v.is_null()) return 0;
  if (v.is_boolean()) return v.get<bool>() ? 2 : 1;
  if (v.is_number()) return 3;
  if (v.is_string()) return 4;
  return 5;
}

// Negative, zero or positive as `a` sorts before, with or after `b` (equal values tie on the key).
int CompareValues(const json& a, const json& b) {
  int ra = Rank(a), rb = Rank(b);
  if (ra != rb) return ra < rb ? -1 : 1;
  if (ra == 3) {
    double x = a.get<double>(), y = b.get<double>();
    return x < y ? -1 : x > y ? 1 : 0;
  }
  if (ra == 4) return a.get_ref<const std::string&>().compare(b.get_ref<const std::string&>());
  return 0;
}

const json& NullJson() {
  static const json n = nullptr;
  return n;
}

}  // namespace

const json& CloudOrder::Member(const json& node, const std::string& key) {
  if (node.is_object()) {
    auto it = node.find(key);
    return it == node.end() ? NullJson() : *it;
  }
  if (node.is_array()) {
    long long i = 0;
    if (IntKey(key, i) && i >= 0 && static_cast<size_t>(i) < node.size()) return node[static_cast<size_t>(i)];
  }
  return NullJson();
}

std::vector<std::string> CloudOrder::Keys(const json& node) {
  std::vector<std::string> keys;
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it)
      if (!it->is_null()) keys.push_back(it.key());
    std::sort(keys.begin(), keys.end(), KeyLess);
  } else if (node.is_array()) {
    for (size_t i = 0; i < node.size(); ++i)
      if (!node[i].is_null()) keys.push_back(std::to_string(i));
  }
  return keys;
}

std::vector<std::string> CloudOrder::KeysByChild(const json& node, const std::string& child) {
  auto keys = Keys(node);
  const auto segments = CloudPath::Segments(child);
  auto childValue = [&](const std::string& key) -> const json& {
    const json* v = &Member(node, key);
    for (const auto& s : segments) v = &Member(*v, s);
    return *v;
  };
  std::stable_sort(keys.begin(), keys.end(), [&](const std::string& a, const std::string& b) {
    int c = CompareValues(childValue(a), childValue(b));
    return c != 0 ? c < 0 : KeyLess(a, b);
  });
  return keys;
}

json CloudRenderLists(json value) {
  if (!value.is_object() && !value.is_array()) return value;
  for (auto& member : value) member = CloudRenderLists(std::move(member));
  if (!value.is_object() || value.empty()) return value;
  long long max = -1;
  for (auto it = value.begin(); it != value.end(); ++it) {
    long long i = 0;
    if (!IntKey(it.key(), i) || i < 0) return value;
    max = std::max(max, i);
  }
  if (static_cast<long long>(value.size()) * 2 <= max + 1) return value;
  json list = json::array();
  for (long long i = 0; i <= max; ++i) list.push_back(CloudOrder::Member(value, std::to_string(i)));
  return list;
}

// ---- Snapshots ----

CloudSnapshot::CloudSnapshot(std::string k, json v, std::vector<std::string> order)
    : key(std::move(k)), value(std::move(v)), childOrder(std::move(order)) {}

std::optional<std::string> CloudSnapshot::GetRawJsonValue() const {
  if (!Exists()) return std::nullopt;
  return CloudDump(value);
}

std::vector<CloudSnapshot> CloudSnapshot::Children() const {
  std::vector<CloudSnapshot> out;
  for (const auto& k : childOrder.empty() ? CloudOrder::Keys(value) : childOrder) {
    const json& v = CloudOrder::Member(value, k);
    if (!v.is_null()) out.emplace_back(k, v);
  }
  return out;
}

size_t CloudSnapshot::ChildrenCount() const { return Children().size(); }

// ---- The asynchronous front ----

struct CloudDatabase::Worker {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> jobs;
  bool stop = false;
  std::atomic<bool> online{true};
  std::thread thread;

  void Run() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock<std::mutex> lock(mutex);
        wake.wait(lock, [&] { return stop || !jobs.empty(); });
        if (jobs.empty()) return;  // stopping, and every request made has been served
        job = std::move(jobs.front());
        jobs.pop_front();
      }
      job();
    }
  }
};

CloudDatabase::CloudDatabase(std::unique_ptr<CloudBackend> b)
    : backend(std::move(b)), worker(std::make_unique<Worker>()) {
  MainThread::Install();
  worker->thread = std::thread([w = worker.get()] { w->Run(); });
}

CloudDatabase::~CloudDatabase() {
  {
    std::lock_guard<std::mutex> lock(worker->mutex);
    worker->stop = true;
  }
  worker->wake.notify_one();
  if (worker->thread.joinable()) worker->thread.join();
}

std::shared_ptr<CloudDatabase> CloudDatabase::Create(std::unique_ptr<CloudBackend> backend) {
  return std::shared_ptr<CloudDatabase>(new CloudDatabase(std::move(backend)));
}

namespace {
std::shared_ptr<CloudDatabase>& DefaultSlot() {
  static std::shared_ptr<CloudDatabase> db;
  return db;
}
}  // namespace

std::shared_ptr<CloudDatabase> CloudDatabase::DefaultInstance() {
  // The main-thread queue must outlive the database: at exit the database's worker finishes its
  // requests and posts their answers. Statics are destroyed in reverse order of construction.
  MainThread::Install();
  auto& db = DefaultSlot();
  if (db) return db;
  const std::string url = Settings::Get("cloud.url");
  if (!url.empty()) {
    Log("cloud database: REST service at " + Http::SafeOrigin(url));
    db = Create(MakeRestCloudBackend(url, Settings::Get("cloud.auth")));
  } else {
    const std::string dir = Device::PersistentDataPath();
    db = Create(MakeLocalCloudBackend(dir.empty() ? "" : dir + "/cloud.db"));
  }
  return db;
}

void CloudDatabase::ResetDefault() { DefaultSlot().reset(); }

void CloudDatabase::Post(std::function<void(CloudBackend&)> job) {
  {
    std::lock_guard<std::mutex> lock(worker->mutex);
    worker->jobs.push_back([b = backend.get(), job = std::move(job)] { job(*b); });
  }
  worker->wake.notify_one();
}

void CloudDatabase::Submit(std::function<CloudResult(CloudBackend&)> op, std::function<void(CloudResult)> onMain) {
  if (!worker->online) {
    MainThread::Post([onMain] { onMain(CloudResult::Fail("the database is offline")); });
    return;
  }
  Post([op = std::move(op), onMain = std::move(onMain)](CloudBackend& b) {
    CloudResult r;
    try {
      r = op(b);
    } catch (const std::exception& e) {
      r = CloudResult::Fail(e.what());
    }
    MainThread::Post([onMain, r = std::move(r)] { onMain(r); });
  });
}

CloudTask<DependencyStatus> CloudDatabase::CheckDependenciesAsync() {
  CloudTask<DependencyStatus> task;
  Post([task](CloudBackend& b) {
    DependencyStatus s = DependencyStatus::UnavailableOther;
    try {
      s = b.Check();
    } catch (const std::exception&) {
    }
    MainThread::Post([task, s] { task.Complete(s); });
  });
  return task;
}

CloudReference CloudDatabase::RootReference() { return CloudReference(shared_from_this(), ""); }

void CloudDatabase::GoOffline() { worker->online = false; }
void CloudDatabase::GoOnline() { worker->online = true; }
bool CloudDatabase::IsOnline() const { return worker->online; }

// ---- References ----

CloudReference::CloudReference(std::shared_ptr<CloudDatabase> d, std::string p)
    : db(std::move(d)), path(CloudPath::Normalize(p)) {}

CloudReference CloudReference::Child(const std::string& p) const {
  return CloudReference(db, CloudPath::Join(path, p));
}

namespace {

template <class T>
bool RefuseBadPath(const std::shared_ptr<CloudDatabase>& db, const std::string& path, const CloudTask<T>& task) {
  if (db && CloudPath::IsValid(path)) return false;
  std::string why = db ? "invalid path" : "no database";
  MainThread::Install();
  MainThread::Post([task, why] { task.Fault(why); });
  return true;
}

std::function<void(CloudResult)> Done(const CloudTask<CloudDone>& task) {
  return [task](const CloudResult& r) {
    if (r.ok) {
      task.Complete({});
    } else {
      task.Fault(r.error);
    }
  };
}

CloudResult ParseThen(const std::string& text, const std::function<CloudResult(const json&)>& then) {
  json v = json::parse(text, nullptr, false);
  if (v.is_discarded()) return CloudResult::Fail("not JSON text");
  return then(v);
}

}  // namespace

CloudTask<CloudDone> CloudReference::SetRawJsonValueAsync(const std::string& text) const {
  CloudTask<CloudDone> task;
  if (RefuseBadPath(db, path, task)) return task;
  db->Submit([p = path, text](CloudBackend& b) { return ParseThen(text, [&](const json& v) { return b.Set(p, v); }); },
             Done(task));
  return task;
}

CloudTask<CloudDone> CloudReference::SetValueAsync(const json& value) const {
  CloudTask<CloudDone> task;
  if (RefuseBadPath(db, path, task)) return task;
  db->Submit([p = path, value](CloudBackend& b) { return b.Set(p, value); }, Done(task));
  return task;
}

CloudTask<CloudDone> CloudReference::UpdateChildrenAsync(const std::string& text) const {
  CloudTask<CloudDone> task;
  if (RefuseBadPath(db, path, task)) return task;
  db->Submit(
      [p = path, text](CloudBackend& b) { return ParseThen(text, [&](const json& v) { return b.Update(p, v); }); },
      Done(task));
  return task;
}

CloudTask<CloudDone> CloudReference::RemoveValueAsync() const { return SetValueAsync(nullptr); }

namespace {
std::string LastSegment(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

CloudTask<CloudSnapshot> CloudReference::GetValueAsync() const {
  CloudTask<CloudSnapshot> task;
  if (RefuseBadPath(db, path, task)) return task;
  db->Submit([p = path](CloudBackend& b) { return b.Get(p); },
             [task, key = LastSegment(path)](const CloudResult& r) {
               if (r.ok) {
                 task.Complete(CloudSnapshot(key, r.value));
               } else {
                 task.Fault(r.error);
               }
             });
  return task;
}

CloudTask<CloudSnapshot> CloudReference::GetOrderedByChildLastAsync(const std::string& child, int limitToLast) const {
  CloudTask<CloudSnapshot> task;
  if (RefuseBadPath(db, path, task)) return task;
  if (limitToLast <= 0 || CloudPath::Segments(child).empty() || !CloudPath::IsValid(child)) {
    MainThread::Post([task] { task.Fault("invalid query"); });
    return task;
  }
  db->Submit([p = path, child, limitToLast](CloudBackend& b) { return b.QueryLast(p, child, limitToLast); },
             [task, key = LastSegment(path), child](const CloudResult& r) {
               if (!r.ok) {
                 task.Fault(r.error);
                 return;
               }
               // Servers answer a query with an object whose member order means nothing: order here.
               auto order = CloudOrder::KeysByChild(r.value, child);
               task.Complete(CloudSnapshot(key, r.value.empty() ? json(nullptr) : r.value, std::move(order)));
             });
  return task;
}

}  // namespace engine
