#pragma once

// URL loading through one interface, so components never touch the network themselves:
//
//   platform::http::CurlHttpClient http(options);        // FakeHttpClient in tests
//   http.send(request, [&](platform::http::Result result) {
//     queue.post([&, result = std::move(result)] { handle(result); });  // hop to our queue
//   });
//   auto result = platform::http::sendAndWait(http, request);  // for tools and tests

#include <cstdint>
#include <functional>

#include "platform/http/http_request.hpp"
#include "platform/http/http_result.hpp"

namespace platform::http {

// URL loading: HTTPS requests with their time-outs and size caps. The system's code holds an
// HttpClient and never talks to the network itself; tests pass a FakeHttpClient.
class HttpClient {
 public:
  using Completion = std::function<void(Result)>;
  using RequestId = std::uint64_t;

  virtual ~HttpClient() = default;

  // Starts a request. The completion runs exactly once, with the whole response or the error,
  // on the client's own thread; it must not block that thread for long.
  virtual RequestId send(Request request, Completion completion) = 0;

  // Ends a request still under way: its completion runs with ErrorKind::cancelled. A finished
  // or unknown request is left alone.
  virtual void cancel(RequestId id) = 0;
};

// Sends a request and waits for its result on the calling thread. Never call it on the
// client's own thread (from a completion).
Result sendAndWait(HttpClient& client, Request request);

}  // namespace platform::http
