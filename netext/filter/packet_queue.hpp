#pragma once

// The queue the kernel flow source reads its packets from: each packet waits in the queue,
// by its id, until it is given a verdict. The netfilter queue (KernelQueue) is the one a
// machine has; tests put packets in a fake one.
//
//   if (poll says queue.fd() is readable)
//     for (const auto& packet : queue.drain()) queue.verdict(packet.id, Verdict::accept);

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/bytes.hpp"

namespace netext::filter {

// Draining is for one thread; verdicts may be sent from any thread.
class PacketQueue {
 public:
  enum class Verdict : std::uint8_t { drop, accept, repeat };

  struct Packet {
    std::uint32_t id = 0;
    // The packet's mark as it came.
    std::uint32_t mark = 0;
    platform::Bytes bytes;
  };

  virtual ~PacketQueue() = default;

  // A descriptor that polls readable while packets wait.
  virtual int fd() const = 0;
  // The packets waiting now, without blocking.
  virtual std::vector<Packet> drain() = 0;
  // `mark`, when set, replaces the packet's mark (a repeated packet goes through the rules
  // again with it).
  virtual void verdict(std::uint32_t id, Verdict verdict,
                       std::optional<std::uint32_t> mark = std::nullopt) = 0;
};

}  // namespace netext::filter
