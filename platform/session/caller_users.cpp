/*
 * Decides from a user id, and where needed a session lookup, whether a caller is admitted. Root
 * passes before the switch.
 */
#include "platform/session/caller_users.hpp"

namespace platform::session {
namespace {

constexpr uid_t kLastServiceUser = 999;
constexpr uid_t kFirstReservedUser = 60000;
constexpr uid_t kLastReservedUser = 65535;

}  // namespace

bool isSystemAccount(uid_t uid) {
  // Needed first, as 0 would otherwise fall in the range up to 999.
  if (uid == 0) return false;
  return uid <= kLastServiceUser || (uid >= kFirstReservedUser && uid <= kLastReservedUser) ||
         uid == static_cast<uid_t>(-1);
}

bool admitsUser(CallerUsers users, uid_t uid, const UserSessions& sessions) {
  if (uid == 0) return true;
  switch (users) {
    case CallerUsers::root:
      return false;
    case CallerUsers::rootOrSessionUser:
      // Id 999 is refused without a session lookup; 1000 needs a session.
      return !isSystemAccount(uid) && sessions.hasSession(uid);
  }
  return false;
}

}  // namespace platform::session
