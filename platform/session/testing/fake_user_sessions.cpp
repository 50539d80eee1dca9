/*
 * Answers from one set of user ids under a mutex; closing a user who has no session changes
 * nothing.
 */
#include "platform/session/testing/fake_user_sessions.hpp"

namespace platform::session {

FakeUserSessions::FakeUserSessions(std::initializer_list<uid_t> users) : users_(users) {}

bool FakeUserSessions::hasSession(uid_t uid) const {
  std::lock_guard lock(mutex_);
  return users_.count(uid) != 0;
}

void FakeUserSessions::open(uid_t uid) {
  std::lock_guard lock(mutex_);
  // The set holds a uid once, so one close ends it however often it was opened.
  users_.insert(uid);
}

void FakeUserSessions::close(uid_t uid) {
  std::lock_guard lock(mutex_);
  users_.erase(uid);
}

}  // namespace platform::session
