/*
 * Holds the state of a notice center in memory behind one mutex and sends every outcome through
 * the relay to the queue, so callers' functions run there and not under the lock. An add puts the
 * notice in the map of those on screen, an answer looks it up without removing it, and a close
 * takes it out. Each task carries copies of the handler and the values it needs.
 */
#include "platform/notices/testing/fake_notice_center.hpp"

#include <utility>

namespace platform::notices {

FakeNoticeCenter::FakeNoticeCenter(Executor& queue)
    : completions_(queue, [](const std::function<void()>& task) { task(); }) {}

void FakeNoticeCenter::setCategories(std::vector<NoticeCategory> categories) {
  std::lock_guard guard(mutex_);
  categories_ = std::move(categories);
}

bool FakeNoticeCenter::start(Handlers handlers) {
  std::lock_guard guard(mutex_);
  if (started_) return false;
  started_ = true;
  handlers_ = std::move(handlers);
  return true;
}

void FakeNoticeCenter::stop() { completions_.close(); }

void FakeNoticeCenter::authorization(AuthorizationDone done) {
  std::lock_guard guard(mutex_);
  // The answer is settled here, not when the task runs: a later setAuthorization() does not change
  // one already sent.
  completions_.send(
      [done, answer = started_ ? authorization_ : Authorization::notAuthorized] { done(answer); });
}

void FakeNoticeCenter::add(NoticeRequest request, AddDone done) {
  std::lock_guard guard(mutex_);
  std::optional<std::string> error;
  if (!started_) {
    error = "not started";
  } else if (refusal_) {
    error = refusal_;
  } else {
    // Copied before the next statement moves the request into the map.
    added_.push_back(request);
    onScreen_.insert_or_assign(request.identifier, std::move(request));
  }
  if (done) completions_.send([done, error] { done(error); });
}

void FakeNoticeCenter::setRefusal(std::optional<std::string> why) {
  std::lock_guard guard(mutex_);
  refusal_ = std::move(why);
}

void FakeNoticeCenter::setAuthorization(Authorization authorization) {
  std::lock_guard guard(mutex_);
  authorization_ = authorization;
}

bool FakeNoticeCenter::answer(const std::string& requestIdentifier,
                              const std::string& actionIdentifier) {
  std::lock_guard guard(mutex_);
  const auto it = onScreen_.find(requestIdentifier);
  if (it == onScreen_.end()) return false;
  if (handlers_.answered) {
    // The category comes from the notice now on screen, so after a replacement it is the newer
    // one's.
    NoticeResponse response{.requestIdentifier = requestIdentifier,
                            .categoryIdentifier = it->second.content.categoryIdentifier,
                            .actionIdentifier = actionIdentifier};
    completions_.send(
        [answered = handlers_.answered, response = std::move(response)] { answered(response); });
  }
  return true;
}

bool FakeNoticeCenter::close(const std::string& requestIdentifier, CloseReason reason) {
  std::lock_guard guard(mutex_);
  // The notice goes even when no closed handler is set; a second close finds nothing and returns
  // false.
  if (onScreen_.erase(requestIdentifier) == 0) return false;
  if (handlers_.closed) {
    completions_.send(
        [closed = handlers_.closed, notice = NoticeClosed{.requestIdentifier = requestIdentifier,
                                                          .reason = reason}] { closed(notice); });
  }
  return true;
}

std::vector<NoticeRequest> FakeNoticeCenter::added() const {
  std::lock_guard guard(mutex_);
  return added_;
}

std::vector<NoticeRequest> FakeNoticeCenter::onScreen() const {
  std::lock_guard guard(mutex_);
  std::vector<NoticeRequest> shown;
  // The map gives them sorted by identifier, while added() keeps the order of the calls.
  for (const auto& [identifier, request] : onScreen_) shown.push_back(request);
  return shown;
}

std::vector<NoticeCategory> FakeNoticeCenter::categories() const {
  std::lock_guard guard(mutex_);
  return categories_;
}

}  // namespace platform::notices
