#pragma once

#include <cstddef>

namespace netext::dns {

// What one sample of the listener saw: the rate queries came at, and whether the threads taking
// senders fell behind (the kernel dropped datagrams at their sockets, or a thread ended a turn
// with its socket still full).
struct SpreadSample {
  double rate = 0;
  bool pressed = false;
};

// How many of the listener's threads take UDP senders. The rate asks for as many as it needs at
// `perThread` queries a second each, at least one and at most all; but a thread on a slow or
// contended core may fill up well below that share, so threads that fall behind ask for more
// whatever the rate, and the rate they fell behind at becomes the share for the samples after
// (forgotten once the listener goes quiet). More are taken at once; fewer only once
// `shrinkAfter` samples in a row have asked for fewer, so that a rate near a step does not move
// senders back and forth. Pure.
struct ListenerSpread {
  static constexpr int shrinkAfter = 10;

  std::size_t threads = 1;  // taking senders now
  int lowSamples = 0;       // samples in a row that asked for fewer
  double fullAt = 0;        // queries a second one thread fell behind at; 0 when not seen

  // The spread after `sample`, of `most` threads in all; with `perThread` 0 or less, all of them.
  ListenerSpread next(SpreadSample sample, double perThread, std::size_t most) const;

  friend bool operator==(const ListenerSpread&, const ListenerSpread&) = default;
};

}  // namespace netext::dns
