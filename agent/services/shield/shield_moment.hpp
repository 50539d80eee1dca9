#pragma once

namespace MacAIShield {

// A point in time for the shield's rules: seconds on the continuous clock (it counts time
// asleep and never jumps when the wall clock is set), as platform::Clock::continuousSeconds()
// gives it. Waking from sleep then ages covers and waits by the time really passed, and a wall
// clock set back cannot hold a pause or an alert for longer than it lasts.
using Moment = double;

}  // namespace MacAIShield
