/*
 * Turns a burst of recent starts into a safe-mode deadline; a clean run bypasses the counting, and
 * both entry points answer from that deadline alone.
 */
#include "lib/health/crash_loop_guard.hpp"

#include <vector>

#include "platform/json/json.hpp"

namespace MacHealth {

using platform::Date;
using platform::json::Json;

bool CrashLoopGuard::started(Date at) {
  // A start after `at` means the clock was set back; it no longer counts.
  std::erase_if(starts_, [at](Date start) { return start > at || at.since(start) >= window; });
  starts_.push_back(at);
  // With starts at 0, 100, 200, 300 and 400 seconds, the fifth sets the deadline to 2200. Emptying
  // the list means five more starts within the window are needed to move it.
  if (starts_.size() >= limit) {
    safeUntil_ = at.adding(quiet);
    starts_.clear();
  }
  return inSafeMode(at);
}

bool CrashLoopGuard::startedAfterRun(bool cleanEnd, Date at) {
  if (cleanEnd) return inSafeMode(at);
  return started(at);
}

void to_json(Json& out, const CrashLoopGuard& guard) {
  out = Json::object();
  platform::json::write(out, "starts", guard.starts());
  platform::json::write(out, "safeUntil", guard.safeUntil());
}

void from_json(const Json& in, CrashLoopGuard& guard) {
  platform::json::requireObject(in, "crash-loop guard");
  guard = CrashLoopGuard(platform::json::read<std::vector<Date>>(in, "starts"),
                         platform::json::readOptional<Date>(in, "safeUntil"));
}

}  // namespace MacHealth
