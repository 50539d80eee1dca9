#include "platform/http/curl_http_client.hpp"

#include <curl/curl.h>
#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <string_view>
#include <utility>

#include "platform/http/internal/curl_codes.hpp"
#include "platform/http/url_policy.hpp"

namespace platform::http {

using Clock = std::chrono::steady_clock;

struct CurlHttpClient::Transfer {
  RequestId id = 0;
  Request request;
  Completion completion;
  std::string url;  // the address being fetched, after redirects
  int redirects = 0;
  Clock::time_point deadline;

  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  Bytes body;
  Headers headers;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};

  Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    if (easy != nullptr) curl_easy_cleanup(easy);
    curl_slist_free_all(headerList);
  }
};

namespace {

using Transfer = CurlHttpClient::Transfer;

CURLM* asMulti(void* multi) { return static_cast<CURLM*>(multi); }

Error error(ErrorKind kind, std::string message, std::optional<int> status = std::nullopt) {
  return Error{kind, std::move(message), status};
}

std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  internal::readHeaderLine(transfer.headers, std::string_view(data, size * count));
  return size * count;
}

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t length = size * count;
  if (length > transfer.request.maxResponseBytes - transfer.body.size()) {
    transfer.tooLarge = true;
    return 0;  // a short count aborts the transfer
  }
  transfer.body.insert(transfer.body.end(), data, data + length);
  return length;
}

long millisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return static_cast<long>(left.count());
}

Clock::time_point deadlineAfter(double seconds) {
  // A time-out that is not a positive finite number gets the shortest one rather than none.
  const double bounded = std::isfinite(seconds) ? std::clamp(seconds, 0.001, 86400.0) : 0.001;
  return Clock::now() +
         std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(bounded));
}

// Sets up (or, after a redirect, resets) the easy handle for the transfer's current address.
// False when the time is already up.
bool prepare(Transfer& transfer, const CurlHttpClientOptions& options) {
  const long left = millisecondsUntil(transfer.deadline);
  if (left <= 0) return false;
  CURL* easy = transfer.easy;
  transfer.body.clear();
  transfer.headers.clear();
  transfer.tooLarge = false;

  curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, left);
  const auto connectMs = static_cast<long>(
      std::clamp(options.connectTimeoutSeconds * 1000, 1.0, static_cast<double>(left)));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
  if (options.idleTimeoutSeconds) {
    // Below one byte a second for this long counts as silence.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, *options.idleTimeoutSeconds));
  }
  const Request& request = transfer.request;
  if (request.method == "GET") {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, nullptr);
  } else {
    if (request.method == "POST" || !request.body.empty()) {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                       static_cast<curl_off_t>(request.body.size()));
      curl_easy_setopt(
          easy, CURLOPT_COPYPOSTFIELDS,
          request.body.empty() ? "" : reinterpret_cast<const char*>(request.body.data()));
    }
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST,
                     request.method == "POST" ? nullptr : request.method.c_str());
  }
  return true;
}

CURL* newEasy(Transfer& transfer, const CurlHttpClientOptions& options) {
  CURL* easy = curl_easy_init();
  if (easy == nullptr) return nullptr;
  transfer.easy = easy;
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
  // HTTPS only, certificates checked; redirects are judged here, one by one.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (options.caFile) curl_easy_setopt(easy, CURLOPT_CAINFO, options.caFile->c_str());
  curl_easy_setopt(easy, CURLOPT_USERAGENT, options.userAgent.c_str());
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                   static_cast<curl_off_t>(std::min<std::size_t>(
                       transfer.request.maxResponseBytes, static_cast<std::size_t>(INT64_MAX))));
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  for (const auto& [name, value] : transfer.request.headers) {
    // "Name;" is libcurl's way of sending a header with an empty value.
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    transfer.headerList = curl_slist_append(transfer.headerList, line.c_str());
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headerList);
  return easy;
}

// What a finished exchange gives: the result, or none when a redirect was set up instead.
std::optional<Result> finish(Transfer& transfer, CURLcode code,
                             const CurlHttpClientOptions& options) {
  long status = 0;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
  const std::optional<int> seen =
      status > 0 ? std::optional<int>(static_cast<int>(status)) : std::nullopt;
  if (code != CURLE_OK) {
    if (transfer.tooLarge) return error(ErrorKind::tooLarge, "response body too large", seen);
    const ErrorKind kind = internal::errorKindOf(code);
    const std::string text =
        transfer.errorText[0] != '\0' ? transfer.errorText : curl_easy_strerror(code);
    return error(kind, text, kind == ErrorKind::tooLarge ? seen : std::nullopt);
  }

  char* location = nullptr;
  curl_easy_getinfo(transfer.easy, CURLINFO_REDIRECT_URL, &location);
  if (!internal::isRedirect(status) || location == nullptr) {
    char* effective = nullptr;
    curl_easy_getinfo(transfer.easy, CURLINFO_EFFECTIVE_URL, &effective);
    return Response{static_cast<int>(status), std::move(transfer.headers), std::move(transfer.body),
                    effective != nullptr ? effective : transfer.url};
  }
  const std::string target = location;
  if (auto refusal = checkRedirect(transfer.url, target)) {
    refusal->status = static_cast<int>(status);
    return std::move(*refusal);
  }
  if (transfer.redirects >= options.maxRedirects) {
    return error(ErrorKind::tooManyRedirects, "too many redirects", static_cast<int>(status));
  }
  ++transfer.redirects;
  transfer.url = target;
  // As browsers do: 303 turns any request into a GET, 301 and 302 turn a POST into one.
  if ((status == 303 && transfer.request.method != "HEAD") ||
      ((status == 301 || status == 302) && transfer.request.method == "POST")) {
    transfer.request.method = "GET";
    transfer.request.body.clear();
  }
  if (!prepare(transfer, options)) return error(ErrorKind::timedOut, "timed out");
  return std::nullopt;
}

void complete(Transfer& transfer, Result result) {
  if (transfer.completion) {
    auto completion = std::move(transfer.completion);
    transfer.completion = nullptr;
    completion(std::move(result));
  }
}

}  // namespace

CurlHttpClient::CurlHttpClient(CurlHttpClientOptions options) : options_(std::move(options)) {
  // Reference-counted and thread-safe in this libcurl; paired with the cleanup below.
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  if (multi_ != nullptr && options_.maxConnectionsPerHost > 0) {
    curl_multi_setopt(asMulti(multi_), CURLMOPT_MAX_HOST_CONNECTIONS,
                      options_.maxConnectionsPerHost);
  }
  worker_ = std::thread([this] { run(); });
}

CurlHttpClient::~CurlHttpClient() {
  stop();
  curl_global_cleanup();
}

void CurlHttpClient::stop() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    if (multi_ != nullptr) curl_multi_wakeup(asMulti(multi_));
  }
  if (worker_.joinable()) worker_.join();
}

HttpClient::RequestId CurlHttpClient::send(Request request, Completion completion) {
  auto transfer = std::make_unique<Transfer>();
  transfer->request = std::move(request);
  transfer->completion = std::move(completion);
  transfer->url = transfer->request.url;
  transfer->deadline = deadlineAfter(transfer->request.timeoutSeconds);
  RequestId id = 0;
  {
    // The wake-up is sent under the lock: the worker frees the multi handle only after taking
    // it and seeing the stop.
    const std::lock_guard lock(mutex_);
    id = nextId_++;
    transfer->id = id;
    if (!stopping_ && multi_ != nullptr) {
      incoming_.push_back(std::move(transfer));
      curl_multi_wakeup(asMulti(multi_));
    }
  }
  if (transfer) {  // not handed over: the client has stopped
    complete(*transfer, error(ErrorKind::cancelled, "client stopped"));
  }
  return id;
}

void CurlHttpClient::cancel(RequestId id) {
  const std::lock_guard lock(mutex_);
  if (stopping_ || multi_ == nullptr) return;
  cancels_.push_back(id);
  curl_multi_wakeup(asMulti(multi_));
}

void CurlHttpClient::run() {
  // A TLS write to a connection the server has closed raises SIGPIPE in the writing thread,
  // which would end the process. Every transfer and every close runs on this thread, so
  // blocking the signal here turns it into an ordinary write error for libcurl.
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

  CURLM* multi = asMulti(multi_);
  std::map<RequestId, std::unique_ptr<Transfer>> active;
  std::vector<std::unique_ptr<Transfer>> unstarted;
  while (true) {
    std::vector<std::unique_ptr<Transfer>> incoming;
    std::vector<RequestId> cancels;
    {
      const std::lock_guard lock(mutex_);
      if (stopping_) {
        unstarted.swap(incoming_);
        break;
      }
      incoming.swap(incoming_);
      cancels.swap(cancels_);
    }

    for (auto& transfer : incoming) {
      if (auto refusal = checkRequestUrl(transfer->url)) {
        complete(*transfer, std::move(*refusal));
      } else if (newEasy(*transfer, options_) == nullptr) {
        complete(*transfer, error(ErrorKind::network, "could not set up the transfer"));
      } else if (!prepare(*transfer, options_)) {
        complete(*transfer, error(ErrorKind::timedOut, "timed out"));
      } else {
        curl_multi_add_handle(multi, transfer->easy);
        active.emplace(transfer->id, std::move(transfer));
      }
    }
    for (const RequestId id : cancels) {
      const auto it = active.find(id);
      if (it == active.end()) continue;
      curl_multi_remove_handle(multi, it->second->easy);
      complete(*it->second, error(ErrorKind::cancelled, "cancelled"));
      active.erase(it);
    }

    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      const CURLcode code = message->data.result;
      curl_multi_remove_handle(multi, message->easy_handle);
      if (auto result = finish(*transfer, code, options_)) {
        complete(*transfer, std::move(*result));
        active.erase(transfer->id);
      } else {
        curl_multi_add_handle(multi, transfer->easy);
      }
    }
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }

  for (auto& [id, transfer] : active) {
    curl_multi_remove_handle(multi, transfer->easy);
    complete(*transfer, error(ErrorKind::cancelled, "client stopped"));
  }
  for (auto& transfer : unstarted) {
    complete(*transfer, error(ErrorKind::cancelled, "client stopped"));
  }
  active.clear();
  {
    const std::lock_guard lock(mutex_);
    multi_ = nullptr;
  }
  // Closing the cached connections writes too, so this also happens here.
  curl_multi_cleanup(multi);
}

}  // namespace platform::http
