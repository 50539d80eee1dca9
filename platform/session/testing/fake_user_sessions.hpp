#pragma once

#include <sys/types.h>

#include <initializer_list>
#include <mutex>
#include <set>

#include "platform/session/user_sessions.hpp"

namespace platform::session {

// Sessions a test lists: the users given have one, nobody else does.
class FakeUserSessions final : public UserSessions {
 public:
  FakeUserSessions(std::initializer_list<uid_t> users = {});

  bool hasSession(uid_t uid) const override;
  void open(uid_t uid);
  void close(uid_t uid);

 private:
  mutable std::mutex mutex_;
  std::set<uid_t> users_;
};

}  // namespace platform::session
