#pragma once

// Asks for notification permission once per run, and only after the main application marked
// that notifications were allowed in it ("notifications.allowed" in the shared folder, announced
// by its notification).
//
//   NotificationsAskFollower follower(
//       [&] { return MacIPC::NotificationsAsk::allowedInApp(folder); },
//       [&](auto handler) { notifier.observe(MacIPC::NotificationsAsk::nudge, loop, handler); },
//       [&] { notices.authorization([](auto) {}); });
//   follower.follow();                          // once, at start-up

#include <functional>

namespace MarvaneShell {

class NotificationsAskFollower {
 public:
  NotificationsAskFollower(std::function<bool()> marked,
                           std::function<void(std::function<void()>)> observe,
                           std::function<void()> request)
      : marked_(std::move(marked)), observe_(std::move(observe)), request_(std::move(request)) {}

  // Asks now when the mark is there, and listens for it (the listening is set up once).
  void follow();

  bool asked() const { return asked_; }

 private:
  void askIfMarked();

  std::function<bool()> marked_;
  std::function<void(std::function<void()>)> observe_;
  std::function<void()> request_;
  bool asked_ = false;
  bool observing_ = false;
};

}  // namespace MarvaneShell
