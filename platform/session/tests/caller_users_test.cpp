#include "platform/session/caller_users.hpp"

#include <gtest/gtest.h>

#include "platform/session/testing/fake_user_sessions.hpp"

namespace platform::session {
namespace {

TEST(CallerUsers, TellsSystemAccountsFromPeople) {
  struct Case {
    uid_t uid;
    bool system;
  };
  const Case cases[] = {
      {0, false},
      {1, true},
      {33, true},
      {999, true},
      {1000, false},
      {59999, false},
      {60000, true},
      {65534, true},
      {65535, true},
      {65536, false},
      {1879048193u, false},  // a directory user's id, far above the local range
      {static_cast<uid_t>(-1), true},
  };
  for (const auto& each : cases) EXPECT_EQ(isSystemAccount(each.uid), each.system) << each.uid;
}

TEST(CallerUsers, AdmitsRootAlwaysAndPeopleOnlyWithASession) {
  const FakeUserSessions sessions{1000, 65534, 500};
  struct Case {
    CallerUsers users;
    uid_t uid;
    bool admitted;
  };
  const Case cases[] = {
      {CallerUsers::root, 0, true},
      {CallerUsers::root, 1000, false},  // a person, with a session, but not root
      {CallerUsers::rootOrSessionUser, 0, true},
      {CallerUsers::rootOrSessionUser, 1000, true},
      {CallerUsers::rootOrSessionUser, 1001, false},   // no session
      {CallerUsers::rootOrSessionUser, 65534, false},  // nobody, even with a session
      {CallerUsers::rootOrSessionUser, 500, false},    // a service's user with a session
  };
  for (const auto& each : cases) {
    EXPECT_EQ(admitsUser(each.users, each.uid, sessions), each.admitted)
        << static_cast<int>(each.users) << " " << each.uid;
  }
}

}  // namespace
}  // namespace platform::session
