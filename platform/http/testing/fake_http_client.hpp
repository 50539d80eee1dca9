#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/http/http_client.hpp"

namespace platform::http {

// An HttpClient for tests: it records every request and answers when the test says so, or at
// once through a responder. Requests the real client would refuse (not https, no valid
// address) fail at once with the same error, so callers see the same policy.
//
// Completions run on the thread that answers: the one calling respond() or cancel(), or the
// one calling send() when a responder is set or the address is refused.
class FakeHttpClient : public HttpClient {
 public:
  using Responder = std::function<Result(const Request&)>;

  struct Pending {
    RequestId id;
    Request request;
  };

  FakeHttpClient() = default;
  explicit FakeHttpClient(Responder responder) : responder_(std::move(responder)) {}

  RequestId send(Request request, Completion completion) override;
  void cancel(RequestId id) override;

  // Answers a request still waiting; false when there is none of that id.
  bool respond(RequestId id, Result result);
  // The requests waiting for an answer, oldest first.
  std::vector<Pending> pending() const;
  // Every request sent, in order, refused ones included.
  std::vector<Request> sent() const;

 private:
  struct Waiting {
    RequestId id;
    Request request;
    Completion completion;
  };
  std::optional<Waiting> take(RequestId id);

  Responder responder_;
  mutable std::mutex mutex_;
  RequestId nextId_ = 1;
  std::vector<Waiting> waiting_;
  std::vector<Request> sent_;
};

}  // namespace platform::http
