#pragma once

#include <sys/types.h>

namespace platform::session {

// Who has a session on this machine, as the login manager keeps them: a person logged in at a
// seat, over SSH or on a terminal. (Session, session.hpp, follows one session from inside it;
// this answers for any user, as a service asks about its callers.)
class UserSessions {
 public:
  virtual ~UserSessions() = default;
  // Whether the login manager lists a session of `uid` now, active or not.
  virtual bool hasSession(uid_t uid) const = 0;
};

}  // namespace platform::session
