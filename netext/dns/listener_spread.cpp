#include "netext/dns/listener_spread.hpp"

#include <algorithm>
#include <cmath>

namespace netext::dns {

ListenerSpread ListenerSpread::next(double rate, double perThread, std::size_t most) const {
  most = std::max<std::size_t>(most, 1);
  if (!(perThread > 0)) return {most, 0};
  const double needed = std::ceil(std::max(rate, 0.0) / perThread);
  // A rate too large to count in threads (or not a number) asks for all of them.
  const std::size_t wanted = needed >= static_cast<double>(most) || std::isnan(needed)
                                 ? most
                                 : std::max<std::size_t>(static_cast<std::size_t>(needed), 1);
  if (wanted >= threads) return {wanted, 0};
  if (lowSamples + 1 < shrinkAfter) return {threads, lowSamples + 1};
  return {wanted, 0};
}

}  // namespace netext::dns
