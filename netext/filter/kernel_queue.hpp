#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/core/bytes.hpp"

struct mnl_socket;

namespace netext::filter {

// One netfilter queue, bound through netlink: packets arrive whole, each with an id, and stay
// in the kernel until given a verdict. The queue lets packets pass when it overflows (and the
// rules let them pass while no one listens), so nothing here can cut the machine off.
//
// Draining is for one thread; verdicts may be sent from any thread.
class KernelQueue {
 public:
  enum class Verdict : std::uint8_t { drop, accept, repeat };

  struct Packet {
    std::uint32_t id = 0;
    // The packet's mark as it came.
    std::uint32_t mark = 0;
    platform::Bytes bytes;
  };

  // Throws std::system_error when the queue cannot be opened or bound (no privilege, no
  // kernel support, another listener bound to it).
  KernelQueue(std::uint16_t queue, std::uint32_t maxLength);
  ~KernelQueue();
  KernelQueue(const KernelQueue&) = delete;
  KernelQueue& operator=(const KernelQueue&) = delete;

  // The socket to wait on for packets.
  int fd() const;
  // The packets waiting now, without blocking.
  std::vector<Packet> drain();

  // `mark`, when set, replaces the packet's mark (a repeated packet goes through the rules
  // again with it).
  void verdict(std::uint32_t id, Verdict verdict, std::optional<std::uint32_t> mark = std::nullopt);

 private:
  // Closes the netlink socket, whichever way its owner ends: a constructor that throws
  // half-way runs no destructor of its own, but does run its members'.
  struct SocketClose {
    void operator()(mnl_socket* socket) const noexcept;
  };

  void configure(std::uint8_t command);
  void send(const void* message, std::size_t length);

  std::uint16_t queue_;
  std::unique_ptr<mnl_socket, SocketClose> socket_;
  unsigned portId_ = 0;
  std::mutex sendMutex_;
  std::vector<char> receiveBuffer_;
};

}  // namespace netext::filter
