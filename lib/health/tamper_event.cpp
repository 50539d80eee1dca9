#include "lib/health/tamper_event.hpp"

namespace MacHealth {

bool isTamper(std::string_view word) {
  // Words of the health model's own alarms that the queue spares as well.
  static constexpr std::array<std::string_view, 3> kHealthWords{"accessibility_off",
                                                                "policy_unreadable", "crash_loop"};
  if (fromRawValue<TamperEvent>(word)) return true;
  for (const std::string_view healthWord : kHealthWords) {
    if (word == healthWord) return true;
  }
  return false;
}

}  // namespace MacHealth
