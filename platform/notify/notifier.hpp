#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/queue/executor.hpp"

namespace platform::notify {

// Longest notification name taken.
inline constexpr std::size_t kMaxNameLength = 200;

// A notification name is 1 to kMaxNameLength ASCII letters, digits, dots,
// dashes and underscores that does not begin with a dot. The name becomes a
// file name in a notifications folder, so it can never name another folder
// nor one of the atomic writer's hidden temporary files.
bool isValidNotificationName(std::string_view name);

// Posts and observes notifications by name. A notification carries no
// payload: it only tells its observers that something changed, so they read
// again what it announces. Posts made in quick succession may reach an
// observer as one delivery, and a post made while nobody observes is lost.
class Notifier {
 public:
  using Handler = std::function<void()>;

  virtual ~Notifier() = default;

  // Posts the notification. Never fails visibly: a name that is not valid or
  // a folder that cannot be written posts nothing. Any thread.
  virtual void post(std::string_view name) = 0;

  // Runs the handler on the queue after each post of the name, from this
  // process or another. Returns the registration's token, a positive number;
  // 0 when the name is not valid or the notifications cannot be watched, and
  // the handler then never runs. The queue must outlive the registration.
  // Any thread.
  virtual std::int32_t observe(std::string_view name, Executor& queue, Handler handler) = 0;

  // Ends a registration: once this returns its handler does not start again
  // (a run already begun finishes). Unknown tokens and 0 are ignored.
  virtual void cancel(std::int32_t token) = 0;
};

}  // namespace platform::notify
