#include "netext/dns/listener_spread.hpp"

#include <algorithm>
#include <cmath>

namespace netext::dns {
namespace {

// Threads asked for by `rate` at `share` queries a second each: at least one, at most `most`; a
// rate too large to count in threads (or not a number) asks for all of them.
std::size_t threadsFor(double rate, double share, std::size_t most) {
  const double needed = std::ceil(std::max(rate, 0.0) / share);
  if (std::isnan(needed) || needed >= static_cast<double>(most)) return most;
  return std::max<std::size_t>(static_cast<std::size_t>(needed), 1);
}

}  // namespace

ListenerSpread ListenerSpread::next(SpreadSample sample, double perThread, std::size_t most) const {
  most = std::max<std::size_t>(most, 1);
  if (!(perThread > 0)) return {most, 0, 0};
  const double rate = std::isfinite(sample.rate) ? std::max(sample.rate, 0.0) : 0.0;
  if (sample.pressed) {
    // Behind at this rate: at least twice the threads, and the rate each managed as their share
    // from now on, so that the rate alone keeps them once they catch up.
    const double managed = rate / static_cast<double>(threads);
    const double share = managed > 0 ? std::min(perThread, managed) : fullAt;
    const std::size_t doubled = std::min(most, threads * 2);
    const std::size_t byRate = share > 0 ? threadsFor(sample.rate, share, most) : 1;
    return {std::max(doubled, byRate), 0, share};
  }
  // A quiet listener forgets what it learnt: the next load may come on a quiet machine.
  const double share = rate == 0 ? 0 : fullAt;
  const std::size_t wanted =
      threadsFor(sample.rate, share > 0 ? std::min(perThread, share) : perThread, most);
  if (wanted >= threads) return {wanted, 0, share};
  if (lowSamples + 1 < shrinkAfter) return {threads, lowSamples + 1, share};
  return {wanted, 0, share};
}

}  // namespace netext::dns
