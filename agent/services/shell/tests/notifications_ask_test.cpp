/*
 * Checks that a stored mark leads to one request for notifications, whether the mark is there at
 * start-up or arrives later with an announcement.
 */
#include "agent/services/shell/notifications_ask.hpp"

#include <gtest/gtest.h>

namespace MarvaneShell {
namespace {

// Stands in for the follower's three dependencies. `announce` is empty until `follow()` has
// registered its handler, so calling it earlier would throw `std::bad_function_call`.
struct Harness {
  bool marked = false;
  int requests = 0;
  int observers = 0;
  std::function<void()> announce;
  NotificationsAskFollower follower{[this] { return marked; },
                                    [this](std::function<void()> handler) {
                                      ++observers;
                                      announce = std::move(handler);
                                    },
                                    [this] { ++requests; }};
};

TEST(NotificationsAskTest, AMarkBeforeStartUpAsksAtOnce) {
  Harness h;
  h.marked = true;
  h.follower.follow();
  EXPECT_EQ(h.requests, 1);
  h.announce();
  EXPECT_EQ(h.requests, 1);
}

TEST(NotificationsAskTest, ALaterMarkAsksWhenAnnouncedAndOnlyOnce) {
  Harness h;
  h.follower.follow();
  EXPECT_EQ(h.requests, 0);
  h.announce();  // announced without the mark: nothing
  EXPECT_EQ(h.requests, 0);
  h.marked = true;
  h.announce();
  h.announce();
  // Following again neither registers a second observer nor repeats the request.
  h.follower.follow();
  EXPECT_EQ(h.requests, 1);
  EXPECT_EQ(h.observers, 1);
}

}  // namespace
}  // namespace MarvaneShell
