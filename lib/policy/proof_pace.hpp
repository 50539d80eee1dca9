#pragma once

// Pacing of lock proofs: after too many wrong proofs in a short time, further
// proofs are refused without being checked, so that guessing a key costs
// real time. The caller owns the record of wrong proofs (a list of clock
// readings, oldest first) and serialises changes to it.

#include <cstddef>
#include <vector>

#include "platform/clock/clock.hpp"

namespace MacPolicy::ProofPace {

// Wrong proofs tolerated within the window.
inline constexpr std::size_t allowed = 10;
// Seconds for which a wrong proof counts.
inline constexpr double window = 900.0;

// True when at least `allowed` recorded moments count at `now`: a moment m
// counts when now >= m and now - m < window (one exactly `window` old no
// longer counts; one later than now does not count).
bool paused(const std::vector<double>& moments, double now);

// The record with a wrong proof at `now` added: the moments that still count,
// then now, at most the last `allowed` of them.
std::vector<double> missed(const std::vector<double>& moments, double now);

// The reading that moments are taken on: the continuous clock, which keeps
// counting while the machine sleeps and starts again at each boot, so a sleep
// never lets the pause run out early and a clock change cannot shorten it.
double clock(const platform::Clock& clock);

}  // namespace MacPolicy::ProofPace
