#pragma once

#include "platform/session/user_sessions.hpp"

namespace platform::session {

// The sessions of systemd-logind, read through sd-login (the files logind keeps under
// /run/systemd, no bus round trip): a user has a session while logind lists one for them.
// Thread-safe. On a machine without logind nobody has a session.
class LogindUserSessions final : public UserSessions {
 public:
  bool hasSession(uid_t uid) const override;
};

}  // namespace platform::session
