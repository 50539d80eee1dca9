#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

#include "platform/http/http_client.hpp"

namespace platform::http {

// The requests one component has under way on a shared client, so that the component can end
// them all and wait for their completions when it stops: after cancelAllAndWait() returns, no
// completion of this set is running or will run, and the component may be destroyed.
class RequestSet {
 public:
  explicit RequestSet(HttpClient& client) : client_(client) {}
  RequestSet(const RequestSet&) = delete;
  RequestSet& operator=(const RequestSet&) = delete;

  // Sends through the client. The completion runs as the client runs it (exactly once, on the
  // client's thread); the request leaves the set only after the completion has returned.
  void send(Request request, HttpClient::Completion completion);

  // Cancels every request under way and waits until each one's completion has run. Never call
  // it from a completion of this set.
  void cancelAllAndWait();

 private:
  void finished(std::uint64_t token);

  HttpClient& client_;
  std::mutex mutex_;
  std::condition_variable done_;
  std::uint64_t nextToken_ = 1;
  // By a token of ours: the client's id is known only once send returns, and a completion may
  // run before that.
  std::map<std::uint64_t, std::optional<HttpClient::RequestId>> requests_;
};

}  // namespace platform::http
