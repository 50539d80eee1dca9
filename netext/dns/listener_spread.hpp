#pragma once

#include <cstddef>

namespace netext::dns {

// How many of the listener's threads take UDP senders, following the rate queries come at: as
// many as the rate needs at `perThread` queries a second each, at least one and at most all.
// More are taken at once; fewer only once `shrinkAfter` samples in a row have asked for fewer,
// so that a rate near a step does not move senders back and forth. Pure.
struct ListenerSpread {
  static constexpr int shrinkAfter = 10;

  std::size_t threads = 1;  // taking senders now
  int lowSamples = 0;       // samples in a row that asked for fewer

  // The spread after a sample of `rate` queries a second, of `most` threads in all; with
  // `perThread` 0 or less, all of them.
  ListenerSpread next(double rate, double perThread, std::size_t most) const;

  friend bool operator==(const ListenerSpread&, const ListenerSpread&) = default;
};

}  // namespace netext::dns
