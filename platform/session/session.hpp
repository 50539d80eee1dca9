#pragma once

// The user's session as the agent follows it: whether the screen is locked, whether this session
// is the one in front on its seat (another user may be switched in), whether the machine is about
// to sleep or just woke, and whether it runs in low-power mode.
//
//   platform::session::LoginSession session(logger, {});
//   session.start(queue, [&](SessionChange change) {
//     if (change == SessionChange::locked) shield.pause("locked");
//     ...
//   });
//   if (session.state().lowPower) gap *= 2;
//   session.stop();

#include <functional>
#include <vector>

#include "platform/core/raw_values.hpp"
#include "platform/queue/executor.hpp"

namespace platform::session {

// What the session is like now.
struct SessionState {
  // The screen is locked.
  bool locked = false;
  // The session is the one in front on its seat; false while another user is switched in.
  bool active = true;
  // The machine saves power at the cost of speed.
  bool lowPower = false;

  bool operator==(const SessionState&) const = default;
};

enum class SessionChange {
  locked,
  unlocked,
  becameActive,
  resignedActive,
  willSleep,
  woke,
  lowPowerOn,
  lowPowerOff,
};

inline constexpr RawValueTable<SessionChange, 8> kSessionChangeWords{{
    {SessionChange::locked, "locked"},
    {SessionChange::unlocked, "unlocked"},
    {SessionChange::becameActive, "becameActive"},
    {SessionChange::resignedActive, "resignedActive"},
    {SessionChange::willSleep, "willSleep"},
    {SessionChange::woke, "woke"},
    {SessionChange::lowPowerOn, "lowPowerOn"},
    {SessionChange::lowPowerOff, "lowPowerOff"},
}};
constexpr const auto& rawValueTable(SessionChange) { return kSessionChangeWords; }

// The changes that lead from one state to the next, in the order of SessionState's fields; none
// when they are equal.
std::vector<SessionChange> changesBetween(const SessionState& before, const SessionState& after);

class Session {
 public:
  using Observer = std::function<void(SessionChange)>;

  virtual ~Session() = default;

  // The state as last seen; the defaults of SessionState before start(). Any thread.
  virtual SessionState state() const = 0;

  // Starts following the session: each change runs `observer` on `queue`, in the order they
  // happened; state() already shows a change when its observer runs. False, with the reason
  // logged, when the session cannot be followed: no change will come. A second start is
  // refused. The queue must outlive stop().
  virtual bool start(Executor& queue, Observer observer) = 0;

  // Ends following: once this returns no observer starts again (one already running finishes).
  // Idempotent.
  virtual void stop() = 0;
};

}  // namespace platform::session
