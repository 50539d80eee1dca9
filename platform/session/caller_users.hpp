#pragma once

// Which users a service admits a program of ours as, by the user id the kernel gives for the
// caller's process:
//
//   if (!admitsUser(CallerUsers::rootOrSessionUser, peer.uid, sessions)) refuse the connection;

#include <sys/types.h>

#include "platform/session/user_sessions.hpp"

namespace platform::session {

enum class CallerUsers {
  // Root alone: a daemon of ours.
  root,
  // Root, or a person with a session on this machine (logind lists one for them): a program
  // people run, such as the main application or the agent. Never a system account, with a
  // session or without.
  rootOrSessionUser,
};

// Whether `uid` is a system account rather than a person's, as Debian allocates user ids: the
// ids up to 999 other than root's (the services' own users), 60000 to 65535 (the ids Debian
// keeps for the system, with nobody's 65534), and the invalid id (uid_t)-1. Root is not one.
bool isSystemAccount(uid_t uid);

// Whether a caller running as `uid` is one of `users`.
bool admitsUser(CallerUsers users, uid_t uid, const UserSessions& sessions);

}  // namespace platform::session
