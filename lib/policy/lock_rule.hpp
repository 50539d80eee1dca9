#pragma once

namespace MacPolicy {

// What happens to a loosening of one setting.
enum class LockRule {
  now,   // applies at once
  wait,  // waits out the cooldown
  held,  // is refused while the hold lasts
};

}  // namespace MacPolicy
