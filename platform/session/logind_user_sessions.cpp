#include "platform/session/logind_user_sessions.hpp"

#include <systemd/sd-login.h>

namespace platform::session {

bool LogindUserSessions::hasSession(uid_t uid) const {
  // The count of the user's sessions, active or not; negative when logind knows nothing.
  return sd_uid_get_sessions(uid, 0, nullptr) > 0;
}

}  // namespace platform::session
