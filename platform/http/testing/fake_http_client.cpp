/*
 * Answers requests from memory, with no network. Each request is recorded first, then either
 * refused by the address check, answered by the responder, or parked until respond() or cancel()
 * takes it out. The mutex guards the id counter and both lists, and it is released before a
 * completion runs, so a completion may call back into the client.
 */
#include "platform/http/testing/fake_http_client.hpp"

#include <algorithm>
#include <utility>

#include "platform/http/url_policy.hpp"

namespace platform::http {

HttpClient::RequestId FakeHttpClient::send(Request request, Completion completion) {
  RequestId id = 0;
  {
    const std::lock_guard lock(mutex_);
    id = nextId_++;
    sent_.push_back(request);
  }
  if (auto refusal = checkRequestUrl(request.url)) {
    completion(std::move(*refusal));
    return id;
  }
  if (responder_) {
    completion(responder_(request));
    return id;
  }
  const std::lock_guard lock(mutex_);
  waiting_.push_back(Waiting{id, std::move(request), std::move(completion)});
  return id;
}

// Finding and erasing happen under one lock, so when respond() and cancel() race for the same id,
// one gets the completion and the other gets nullopt.
std::optional<FakeHttpClient::Waiting> FakeHttpClient::take(RequestId id) {
  const std::lock_guard lock(mutex_);
  const auto it = std::find_if(waiting_.begin(), waiting_.end(),
                               [id](const Waiting& waiting) { return waiting.id == id; });
  if (it == waiting_.end()) return std::nullopt;
  Waiting waiting = std::move(*it);
  waiting_.erase(it);
  return waiting;
}

void FakeHttpClient::cancel(RequestId id) {
  if (auto waiting = take(id)) {
    waiting->completion(Error{ErrorKind::cancelled, "cancelled", std::nullopt});
  }
}

bool FakeHttpClient::respond(RequestId id, Result result) {
  auto waiting = take(id);
  if (!waiting) return false;
  waiting->completion(std::move(result));
  return true;
}

std::vector<FakeHttpClient::Pending> FakeHttpClient::pending() const {
  const std::lock_guard lock(mutex_);
  std::vector<Pending> out;
  for (const auto& waiting : waiting_) out.push_back(Pending{waiting.id, waiting.request});
  return out;
}

std::vector<Request> FakeHttpClient::sent() const {
  const std::lock_guard lock(mutex_);
  return sent_;
}

}  // namespace platform::http
