#pragma once

// A packet queue driven by hand, for tests of the kernel flow source without a kernel queue:
// the test puts packets in, the source drains them, and the test reads back the verdicts.
//
//   FakePacketQueue queue;
//   NfqueueFlowSource source(runner, clock, logger, options, queue.opener());
//   queue.push({.id = 1, .mark = 0, .bytes = synPacket});
//   EXPECT_EQ(queue.verdictFor(1)->verdict, PacketQueue::Verdict::repeat);
//
// Thread-safe. It outlives the source it is opened for.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "netext/filter/nfqueue_flow_source.hpp"
#include "netext/filter/packet_queue.hpp"
#include "platform/fs/owned_fd.hpp"

namespace netext::filter::testing {

class FakePacketQueue {
 public:
  struct Sent {
    PacketQueue::Verdict verdict = PacketQueue::Verdict::accept;
    std::optional<std::uint32_t> mark;
    friend bool operator==(const Sent&, const Sent&) = default;
  };

  FakePacketQueue();
  FakePacketQueue(const FakePacketQueue&) = delete;
  FakePacketQueue& operator=(const FakePacketQueue&) = delete;

  // Opens this queue for a source, whatever its number.
  NfqueueFlowSource::QueueOpener opener();

  // The packet waits for the source to drain it.
  void push(PacketQueue::Packet packet);
  // The packet's verdict, waited for while the source works on it; none when none came within
  // `wait`, which is long enough that only a packet left without a verdict reaches it.
  std::optional<Sent> verdictFor(std::uint32_t id,
                                 std::chrono::milliseconds wait = std::chrono::seconds(10));
  // Every verdict sent so far, by packet id.
  std::map<std::uint32_t, Sent> verdicts() const;

 private:
  class End;

  platform::fs::OwnedFd ready_;
  mutable std::mutex mutex_;
  std::condition_variable sent_;
  std::deque<PacketQueue::Packet> waiting_;
  std::map<std::uint32_t, Sent> verdicts_;
};

}  // namespace netext::filter::testing
