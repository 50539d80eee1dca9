#include "lib/policy/proof_pace.hpp"

#include <algorithm>

namespace MacPolicy::ProofPace {
namespace {

bool counts(double moment, double now) { return now >= moment && now - moment < window; }

}  // namespace

bool paused(const std::vector<double>& moments, double now) {
  const auto counted =
      std::count_if(moments.begin(), moments.end(), [now](double m) { return counts(m, now); });
  return static_cast<std::size_t>(counted) >= allowed;
}

std::vector<double> missed(const std::vector<double>& moments, double now) {
  std::vector<double> kept;
  kept.reserve(moments.size() + 1);
  std::copy_if(moments.begin(), moments.end(), std::back_inserter(kept),
               [now](double m) { return counts(m, now); });
  kept.push_back(now);
  if (kept.size() > allowed) {
    kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(allowed));
  }
  return kept;
}

double clock(const platform::Clock& clock) { return clock.continuousSeconds(); }

}  // namespace MacPolicy::ProofPace
