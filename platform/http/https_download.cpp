#include "platform/http/https_download.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include "platform/http/internal/curl_codes.hpp"
#include "platform/http/url_policy.hpp"

namespace platform::http {
namespace {

using Clock = std::chrono::steady_clock;

struct Hop {
  Hop(const DownloadOptions& o, const DownloadHooks& h, CURL* e) : options(o), hooks(h), easy(e) {}

  const DownloadOptions& options;
  const DownloadHooks& hooks;
  CURL* easy = nullptr;
  Headers headers;
  std::uint64_t received = 0;
  bool passing = false;  // the body of this answer goes to the hooks
  bool statusKnown = false;
  bool tooLarge = false;
  bool refusedByHook = false;
};

std::size_t onDownloadHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto& hop = *static_cast<Hop*>(user);
  internal::readHeaderLine(hop.headers, std::string_view(data, size * count));
  return size * count;
}

std::optional<std::uint64_t> announcedLength(CURL* easy) {
  curl_off_t length = -1;
  curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  if (length < 0) return std::nullopt;
  return static_cast<std::uint64_t>(length);
}

// Decided once per answer, at its first body bytes: redirect bodies are dropped, a final
// answer announcing more than the cap ends at once.
bool startBody(Hop& hop) {
  hop.statusKnown = true;
  long status = 0;
  curl_easy_getinfo(hop.easy, CURLINFO_RESPONSE_CODE, &status);
  hop.passing = !internal::isRedirect(status);
  if (!hop.passing) return true;
  const auto announced = announcedLength(hop.easy);
  if (announced && *announced > hop.options.maxBodyBytes) {
    hop.tooLarge = true;
    return false;
  }
  return true;
}

std::size_t onDownloadBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& hop = *static_cast<Hop*>(user);
  const std::size_t length = size * count;
  if (!hop.statusKnown && !startBody(hop)) return 0;
  if (!hop.passing) return length;
  if (length > hop.options.maxBodyBytes - hop.received) {
    hop.tooLarge = true;
    return 0;  // a short count aborts the transfer
  }
  if (hop.hooks.body &&
      !hop.hooks.body(ByteView(reinterpret_cast<const std::uint8_t*>(data), length))) {
    hop.refusedByHook = true;
    return 0;
  }
  hop.received += length;
  if (hop.hooks.progress) hop.hooks.progress(hop.received, announcedLength(hop.easy));
  return length;
}

int onTransferInfo(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto& hop = *static_cast<Hop*>(user);
  return hop.hooks.cancel != nullptr && hop.hooks.cancel->load() ? 1 : 0;
}

struct EasyFree {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListFree {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// The settings every hop shares.
void configure(CURL* easy, const DownloadOptions& options, curl_slist* headers,
               curl_slist* connectTo, Hop& hop) {
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (options.caFile) curl_easy_setopt(easy, CURLOPT_CAINFO, options.caFile->c_str());
  if (connectTo != nullptr) curl_easy_setopt(easy, CURLOPT_CONNECT_TO, connectTo);
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Marvane");
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onDownloadHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &hop);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onDownloadBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &hop);
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onTransferInfo);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &hop);
  if (options.idleSeconds) {
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, *options.idleSeconds));
  }
}

long millisecondsLeft(Clock::time_point deadline) {
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
}

Error failure(ErrorKind kind, std::string message, std::optional<int> status = std::nullopt) {
  return Error{kind, std::move(message), status};
}

}  // namespace

DownloadResult download(const std::string& url, const DownloadOptions& options,
                        const DownloadHooks& hooks) {
  if (auto refusal = checkRequestUrl(url)) return *refusal;
  std::unique_ptr<CURL, EasyFree> easy(curl_easy_init());
  if (!easy) return failure(ErrorKind::network, "could not set up the transfer");
  std::unique_ptr<curl_slist, ListFree> headers;
  for (const auto& [name, value] : options.headers) {
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    headers.reset(curl_slist_append(headers.release(), line.c_str()));
  }
  std::unique_ptr<curl_slist, ListFree> connectTo;
  for (const auto& entry : options.connectTo) {
    connectTo.reset(curl_slist_append(connectTo.release(), entry.c_str()));
  }
  const double bounded = std::isfinite(options.timeoutSeconds)
                             ? std::clamp(options.timeoutSeconds, 0.001, 86400.0)
                             : 0.001;
  const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(bounded));

  std::string current = url;
  for (int redirects = 0;; ++redirects) {
    Hop hop(options, hooks, easy.get());
    const long left = millisecondsLeft(deadline);
    if (left <= 0) return failure(ErrorKind::timedOut, "timed out");
    curl_easy_reset(easy.get());
    configure(easy.get(), options, headers.get(), connectTo.get(), hop);
    curl_easy_setopt(easy.get(), CURLOPT_URL, current.c_str());
    curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT_MS, left);
    curl_easy_setopt(easy.get(), CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::clamp(options.connectTimeoutSeconds * 1000, 1.0,
                                                  static_cast<double>(left))));
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(easy.get(), CURLOPT_ERRORBUFFER, errorText);

    const CURLcode code = curl_easy_perform(easy.get());
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    const std::optional<int> seen = status > 0 ? std::optional<int>(status) : std::nullopt;
    if (hop.tooLarge) return failure(ErrorKind::tooLarge, "response body too large", seen);
    if (hop.refusedByHook) return failure(ErrorKind::cancelled, "body refused");
    if (code != CURLE_OK) {
      return failure(internal::errorKindOf(code),
                     errorText[0] != '\0' ? errorText : curl_easy_strerror(code));
    }
    char* location = nullptr;
    curl_easy_getinfo(easy.get(), CURLINFO_REDIRECT_URL, &location);
    if (!internal::isRedirect(status) || location == nullptr) {
      char* effective = nullptr;
      curl_easy_getinfo(easy.get(), CURLINFO_EFFECTIVE_URL, &effective);
      return DownloadAnswer{static_cast<int>(status), effective ? effective : current,
                            std::move(hop.headers), hop.received};
    }
    const std::string target = location;
    if (checkRequestUrl(target) || (hooks.allowHop && !hooks.allowHop(target))) {
      return failure(ErrorKind::redirectRefused, "redirect refused: " + target, seen);
    }
    if (redirects >= options.maxRedirects) {
      return failure(ErrorKind::tooManyRedirects, "too many redirects", seen);
    }
    current = target;
  }
}

}  // namespace platform::http
