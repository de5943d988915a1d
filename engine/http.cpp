/*
 * Runs HTTP transfers over libcurl, either blocking on the caller's thread or queued to one worker
 * thread, and masks text meant for messages. Both ways meet in Perform, which sets up a handle,
 * polls it to its end and turns the outcome into an HttpResponse. SendAsync shares a State with
 * the worker, whose answer is posted back so that the response is stored and the callback run on
 * the main thread. Shutdown uses the abort flag and the transfer count to stop what is running
 * before it releases libcurl; a later call can start everything again.
 */
#include "engine/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/main_thread.h"
#include "engine/settings.h"

namespace engine {

namespace {

// ---- libcurl's global state ----

struct CurlGlobal {
  // Guards ready and cleanupRegistered; the two atomics can be used without it.
  std::mutex mutex;
  bool ready = false;
  bool cleanupRegistered = false;
  // Set while Shutdown runs: every transfer, on any thread, stops at its next poll.
  std::atomic<bool> abortAll{false};
  std::atomic<int> transfers{0};
};

CurlGlobal& G() {
  // Never destroyed: workers of other services may still end a transfer while statics go.
  static CurlGlobal* g = new CurlGlobal;
  return *g;
}

void CleanUpAtExit() { Http::Shutdown(); }

// May do its work more than once per run: Shutdown clears ready, so the next transfer initialises
// libcurl again. The lock is needed because blocking sends on several threads can arrive here
// together.
bool GlobalInit() {
  CurlGlobal& g = G();
  std::lock_guard<std::mutex> lock(g.mutex);
  if (g.ready) return true;
  if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return false;
  g.ready = true;
  // A run that never reaches the explicit shutdown (tests, tools) still releases libcurl.
  if (!g.cleanupRegistered) g.cleanupRegistered = std::atexit(CleanUpAtExit) == 0;
  return true;
}

// Header names ignore case, so they are stored and looked up in this form. The unsigned char
// parameter matters: tolower is undefined for negative values.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// ---- One transfer ----

struct TransferProgress {
  // Written by the thread running the transfer and read through HttpCall on another, hence atomic.
  std::atomic<size_t> received{0};
  std::atomic<size_t> expected{0};
};

struct Sink {
  HttpResponse* res;
  size_t cap;
  TransferProgress* progress;
};

// The cap is tested before appending, so the body never grows past it: with a cap of 1000 and 900
// bytes held, a chunk of 100 fits and one of 101 ends the transfer.
size_t OnBody(char* data, size_t size, size_t n, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const size_t bytes = size * n;
  if (sink->res->body.size() + bytes > sink->cap) {
    sink->res->tooLarge = true;
    return 0;  // libcurl ends the transfer with a write error
  }
  sink->res->body.append(data, bytes);
  if (sink->progress) sink->progress->received = sink->res->body.size();
  return bytes;
}

// Gets one header line per call; a line without a colon, such as the blank one ending the headers,
// is skipped. A repeated name overwrites the earlier value. The full size is returned even for a
// skipped line, as libcurl takes anything else for a failure.
size_t OnHeader(char* data, size_t size, size_t n, void* user) {
  std::string line(data, size * n);
  auto colon = line.find(':');
  if (colon != std::string::npos) {
    std::string name = Lower(line.substr(0, colon));
    std::string value = line.substr(colon + 1);
    auto b = value.find_first_not_of(" \t");
    auto e = value.find_last_not_of(" \t\r\n");
    value = b == std::string::npos ? "" : value.substr(b, e - b + 1);
    (*static_cast<std::map<std::string, std::string>*>(user))[name] = value;
  }
  return size * n;
}

int OnProgress(void* user, curl_off_t dltotal, curl_off_t, curl_off_t, curl_off_t) {
  auto* progress = static_cast<TransferProgress*>(user);
  // expected stays 0 until a length is known, which HttpCall::Progress reads as an unknown total.
  if (progress && dltotal > 0) progress->expected = static_cast<size_t>(dltotal);
  return 0;
}

bool Cancelled(const HttpRequest& req) { return G().abortAll || (req.cancel && *req.cancel); }

// The caller frees the returned list, which is null when there is nothing to add. GET and DELETE
// send no body here, so they get no content type.
curl_slist* HeaderList(const HttpRequest& req) {
  curl_slist* headers = nullptr;
  if (req.method != "GET" && req.method != "DELETE")
    headers = curl_slist_append(headers, ("Content-Type: " + req.contentType).c_str());
  // An entry with a line break is dropped, since it would go out as more than one header line.
  for (const std::string& h : req.headers)
    if (h.find_first_of("\r\n") == std::string::npos) headers = curl_slist_append(headers, h.c_str());
  return headers;
}

// libcurl keeps plain pointers to the sink, the header map, the body and the header list, so they
// must all stay in place until the transfer is over.
void SetUp(CURL* curl, const HttpRequest& req, Sink& sink, HttpResponse& res, curl_slist* headers) {
  curl_easy_setopt(curl, CURLOPT_URL, req.url.c_str());
  // Stops libcurl from using signals for time-outs, which do not work well with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, req.timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, req.connectTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &res.headers);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, sink.progress);
  if (req.method != "GET") {
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, req.method.c_str());
    if (req.method != "DELETE") {
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, req.body.c_str());
      // The explicit size lets a body contain zero bytes, which would otherwise end it early.
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(req.body.size()));
    }
  }
  if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
}

// Runs the transfer in short polls so that a cancel, or the shutdown, ends it within about
// 0.1 s instead of at its time-out.
CURLcode Run(CURL* curl, const HttpRequest& req, bool& cancelled) {
  CURLM* multi = curl_multi_init();
  if (!multi) return CURLE_OUT_OF_MEMORY;
  curl_multi_add_handle(multi, curl);
  CURLcode result = CURLE_OK;
  for (int running = 1; running;) {
    if (Cancelled(req)) {
      cancelled = true;
      break;
    }
    if (curl_multi_perform(multi, &running) != CURLM_OK) {
      result = CURLE_FAILED_INIT;
      break;
    }
    if (running) curl_multi_poll(multi, nullptr, 0, 100, nullptr);
  }
  int left = 0;
  // The transfer's own result comes from its finished message, not from curl_multi_perform. After
  // a cancel there may be no message, and result stays CURLE_OK.
  while (CURLMsg* msg = curl_multi_info_read(multi, &left))
    if (msg->msg == CURLMSG_DONE) result = msg->data.result;
  curl_multi_remove_handle(multi, curl);
  curl_multi_cleanup(multi);
  return result;
}

// Blocks until the transfer ends, fails or is cancelled; a failure gives ok false and a text in
// error. progress may be null when nobody watches the counters. A call cancelled while still
// queued is answered here before libcurl is touched.
HttpResponse Perform(const HttpRequest& req, TransferProgress* progress) {
  HttpResponse res;
  if (Cancelled(req)) {
    res.cancelled = true;
    res.error = "cancelled";
    return res;
  }
  if (!GlobalInit()) {
    res.error = "HTTP is not available";
    return res;
  }
  CURL* curl = curl_easy_init();
  if (!curl) {
    res.error = "cannot start a transfer";
    return res;
  }
  ++G().transfers;
  Sink sink{&res, req.maxBodyBytes, progress};
  curl_slist* headers = HeaderList(req);
  SetUp(curl, req, sink, res, headers);
  bool cancelled = false;
  const CURLcode rc = Run(curl, req, cancelled);
  // The order of these tests matters: a cancel can leave rc at CURLE_OK, and an oversized body
  // shows in rc only as a write error, so both are recognised before rc is used.
  if (cancelled) {
    res.cancelled = true;
    res.error = "cancelled";
  } else if (res.tooLarge) {
    res.error = "the answer is larger than " + std::to_string(req.maxBodyBytes) + " bytes";
  } else if (rc == CURLE_OK) {
    // ok means that an answer arrived, whatever its status: a 404 gives ok true and status 404.
    res.ok = true;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &res.status);
  } else {
    res.error = curl_easy_strerror(rc);
  }
  // A body cut off by an error or a cancel is not handed out as if it were whole.
  if (!res.ok) res.body.clear();
  if (headers) curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  // Comes after the handle's cleanup, because Shutdown may release libcurl once the count is zero.
  --G().transfers;
  return res;
}

// Zero, negative and missing settings all give the default: with def 5000, a stored -1 yields 5000
// and a stored 200 yields 200.
long SettingOr(const std::string& key, long def) {
  const int v = Settings::GetInt(key, 0);
  return v > 0 ? v : def;
}

}  // namespace

std::string HttpResponse::Header(const std::string& name) const {
  auto it = headers.find(Lower(name));
  return it == headers.end() ? "" : it->second;
}

HttpLimits HttpLimits::FromSettings() {
  HttpLimits l;
  l.timeoutMs = SettingOr("http.timeout_ms", kDefaultTimeoutMs);
  l.connectTimeoutMs = SettingOr("http.connect_timeout_ms", kDefaultConnectTimeoutMs);
  l.maxBodyBytes = static_cast<size_t>(SettingOr("http.max_body_bytes", static_cast<long>(kDefaultMaxBodyBytes)));
  return l;
}

// Overwrites all three limits, so one set by hand on the request must come after this call.
void HttpRequest::Apply(const HttpLimits& limits) {
  timeoutMs = limits.timeoutMs;
  connectTimeoutMs = limits.connectTimeoutMs;
  maxBodyBytes = limits.maxBodyBytes;
}

HttpResponse Http::Send(const HttpRequest& req) { return Perform(req, nullptr); }

HttpResponse Http::Get(const std::string& url, long timeoutMs) {
  HttpRequest r;
  r.url = url;
  r.timeoutMs = timeoutMs;
  return Send(r);
}

// ---- The asynchronous calls ----

struct HttpCall::State {
  // Shared by the caller's HttpCall copies, the queue and the posted answer, so a call goes on
  // even if its caller drops the handle. Once queued, the request is read by the worker and must
  // not change, apart from its atomic cancel flag.
  HttpRequest request;
  TransferProgress progress;
  bool done = false;  // main thread only, as is the response
  HttpResponse response;
  std::function<void(const HttpResponse&)> onDone;
  bool hasOwner = false;
  // Keeps the token, not the object, so alive can still be read after the owner is destroyed.
  std::shared_ptr<LifeToken> owner;
};

namespace {

// One thread takes the calls in queue order, one at a time, so a slow transfer delays those behind
// it. The mutex guards queue and stop.
struct AsyncWorker {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::shared_ptr<HttpCall::State>> queue;
  bool stop = false;
  std::thread thread;

  void Run();
};

AsyncWorker& W() {
  static AsyncWorker* w = new AsyncWorker;  // outlives the statics whose services may still call
  return *w;
}

// The response travels inside the posted closure and is stored on the main thread, so IsDone and
// Response need no lock. If the owner is gone, the call still becomes done and only the callback
// is skipped.
void Answer(const std::shared_ptr<HttpCall::State>& call, HttpResponse res) {
  MainThread::Post([call, res = std::move(res)]() mutable {
    call->response = std::move(res);
    call->done = true;
    // Moved out so that what the callback captured is released after this run; a callback holding
    // its own HttpCall would otherwise keep the State alive in a cycle.
    auto onDone = std::move(call->onDone);
    if (!onDone || (call->hasOwner && !(call->owner && call->owner->alive))) return;
    onDone(call->response);
  });
}

void AsyncWorker::Run() {
  for (;;) {
    std::shared_ptr<HttpCall::State> call;
    {
      std::unique_lock<std::mutex> lock(mutex);
      wake.wait(lock, [&] { return stop || !queue.empty(); });
      if (stop) return;
      call = std::move(queue.front());
      queue.pop_front();
    }
    // Runs without the lock, so calls can be queued and Shutdown can set stop during the transfer.
    HttpResponse res = Perform(call->request, &call->progress);
    // Testing stop and posting under one lock means that no answer is posted once Shutdown has set
    // stop.
    std::lock_guard<std::mutex> lock(mutex);
    if (stop) return;  // shutting down: nobody drains the answers any more
    Answer(call, std::move(res));
  }
}

}  // namespace

bool HttpCall::IsDone() const { return state && state->done; }

const HttpResponse& HttpCall::Response() const {
  static const HttpResponse none;
  return state && state->done ? state->response : none;
}

size_t HttpCall::BytesReceived() const { return state ? state->progress.received.load() : 0; }
size_t HttpCall::BytesExpected() const { return state ? state->progress.expected.load() : 0; }

// Stays 0 while the total is unknown and becomes 1 when the call is done, even if it failed. 300
// of 1200 bytes gives 0.25.
float HttpCall::Progress() const {
  if (IsDone()) return 1;
  const size_t total = BytesExpected();
  if (total == 0) return 0;
  return std::min(1.0f, static_cast<float>(BytesReceived()) / static_cast<float>(total));
}

// Only raises the flag; the worker sees it before starting or at its next poll, and the callback
// then gets a cancelled response.
void HttpCall::Cancel() const {
  if (state) *state->request.cancel = true;
}

HttpCall Http::SendAsync(HttpRequest request, std::function<void(const HttpResponse&)> onDone, const Object* owner) {
  MainThread::Install();
  HttpCall call;
  call.state = std::make_shared<HttpCall::State>();
  // Cancel writes through this pointer without testing it, so it must exist; a flag supplied by
  // the caller is kept.
  if (!request.cancel) request.cancel = std::make_shared<std::atomic<bool>>(false);
  call.state->request = std::move(request);
  call.state->onDone = std::move(onDone);
  call.state->hasOwner = owner != nullptr;
  if (owner) call.state->owner = owner->Token();
  AsyncWorker& w = W();
  {
    std::lock_guard<std::mutex> lock(w.mutex);
    // Undoes an earlier Shutdown; with stop still set, a new worker would return at once.
    w.stop = false;
    if (!w.thread.joinable()) w.thread = std::thread([&w] { w.Run(); });
    w.queue.push_back(call.state);
  }
  w.wake.notify_one();
  return call;
}

// abortAll ends running transfers, while stop and the emptied queue keep the worker from taking
// more; the join must come before libcurl is released. Calls dropped from the queue get no
// callback and never become done. Other threads get about 50 x 10 ms, half a second; if a transfer
// is still counted then, libcurl stays initialised.
void Http::Shutdown() {
  CurlGlobal& g = G();
  AsyncWorker& w = W();
  g.abortAll = true;
  {
    std::lock_guard<std::mutex> lock(w.mutex);
    w.stop = true;
    w.queue.clear();
  }
  w.wake.notify_one();
  if (w.thread.joinable()) w.thread.join();
  // Blocking transfers on other threads stop at their next poll; wait for them before releasing
  // libcurl, but never for long.
  for (int i = 0; i < 50 && g.transfers > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  {
    std::lock_guard<std::mutex> lock(g.mutex);
    if (g.ready && g.transfers == 0) {
      curl_global_cleanup();
      g.ready = false;
    }
  }
  // Lowered so that transfers begun after the shutdown can run.
  g.abortAll = false;
}

// ---- Text helpers ----

std::string Http::Escape(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Escapes byte by byte: a space, 0x20, becomes %20. The unsigned type keeps c >> 4 within the 16
  // digits.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string Http::SafeOrigin(const std::string& url) {
  auto scheme = url.find("://");
  if (scheme == std::string::npos) return "(invalid address)";
  // Starts past the "://", whose slashes would otherwise end the origin at once. With no mark
  // found, end is npos and the whole rest is kept.
  auto end = url.find_first_of("/?#", scheme + 3);
  std::string host = url.substr(0, end);
  auto at = host.find('@', scheme + 3);  // drop any user:password@
  if (at != std::string::npos) host = host.substr(0, scheme + 3) + host.substr(at + 1);
  return host;
}

namespace {

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  if (what.empty()) return;
  // Goes on after the inserted text, so a replacement that contains the searched text cannot loop
  // forever.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

bool EndsQuery(unsigned char c) { return std::isspace(c) || c == '"' || c == '\'' || c == '<' || c == '>' || c < 0x20; }

// In "?k=1 failed" only k=1 is replaced, as the space ends the query. A '?' directly followed by a
// space or quote hides nothing, so ordinary questions stay readable.
void HideQueries(std::string& text) {
  for (size_t at = text.find('?'); at != std::string::npos; at = text.find('?', at + 1)) {
    size_t end = at + 1;
    while (end < text.size() && !EndsQuery(static_cast<unsigned char>(text[end]))) ++end;
    if (end > at + 1) text.replace(at + 1, end - at - 1, "<hidden>");
  }
}

// Keeps a message on one line. Bytes from 0x80 up pass unchanged, so UTF-8 text survives.
std::string EscapeControls(const std::string& text) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace

// Masking comes before escaping and cutting, since a secret that was altered or cut short would no
// longer match. The limit counts escaped bytes and the dots come on top, so the result can reach
// maxLength + 3.
std::string Http::SafeText(const std::string& text, const std::vector<std::string>& secrets, size_t maxLength) {
  std::string out = text;
  HideQueries(out);  // first: a query string goes whole, with any secret inside it
  std::vector<std::string> hidden;
  for (const std::string& s : secrets) {
    if (s.empty()) continue;
    hidden.push_back(s);
    hidden.push_back(Escape(s));  // as it travels in a URL
  }
  // Longer forms first, so that a secret inside another is not half hidden.
  std::sort(hidden.begin(), hidden.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  for (const std::string& s : hidden) ReplaceAll(out, s, "<hidden>");
  out = EscapeControls(out);
  if (out.size() > maxLength) {
    // If a 3-byte character fills bytes 9 to 11 and maxLength is 10, cut moves back to 9 and the
    // character is left out.
    size_t cut = maxLength;
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;  // whole characters
    out = out.substr(0, cut) + "...";
  }
  return out;
}

}  // namespace engine
