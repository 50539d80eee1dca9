#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/http/http_client.hpp"

namespace platform::http {

struct CurlHttpClientOptions {
  // A PEM file of trust anchors to use instead of the system's store (a test's own
  // authority). Certificates are checked either way; there is no switch to turn that off.
  std::optional<std::string> caFile;
  // Same-host redirects followed per request before it fails as tooManyRedirects.
  int maxRedirects = 5;
  // The most a connection may take to set up (never more than the request's time-out).
  double connectTimeoutSeconds = 15;
  // The longest silence while a transfer waits for data, in whole seconds (libcurl measures
  // speed once a second); none leaves only the request's own time-out.
  std::optional<long> idleTimeoutSeconds;
  // The most connections open to one host at a time; further requests queue. 0: no limit.
  long maxConnectionsPerHost = 0;
  std::string userAgent = "Marvane";
};

// The HttpClient over libcurl. One worker thread drives every transfer (libcurl's multi
// interface) and runs the completions; stop() or the destructor ends every request under way
// as cancelled and joins the thread.
//
// Every transfer: "https" only (also after redirects), the server's certificate and host name
// checked, redirects followed only to the same host, the request's time-out over the whole
// exchange, and the body refused as tooLarge once it passes the request's cap (at once when
// its announced length does). No cookies are stored or sent, and nothing is cached.
class CurlHttpClient : public HttpClient {
 public:
  explicit CurlHttpClient(CurlHttpClientOptions options = {});
  ~CurlHttpClient() override;

  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  // After stop(), send() completes at once, on the calling thread, with cancelled.
  RequestId send(Request request, Completion completion) override;
  void cancel(RequestId id) override;

  // Ends every request as cancelled and joins the worker. Idempotent; not from a completion.
  void stop();

  struct Transfer;

 private:
  void run();

  const CurlHttpClientOptions options_;
  void* multi_;  // CURLM, kept out of this header

  std::mutex mutex_;
  bool stopping_ = false;
  RequestId nextId_ = 1;
  std::vector<std::unique_ptr<Transfer>> incoming_;
  std::vector<RequestId> cancels_;

  std::thread worker_;
};

}  // namespace platform::http
