#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "netext/filter/packet_queue.hpp"
#include "platform/core/bytes.hpp"

struct mnl_socket;

namespace netext::filter {

// One netfilter queue, bound through netlink: packets arrive whole, each with an id, and stay
// in the kernel until given a verdict. The queue lets packets pass when it overflows (and the
// rules let them pass while no one listens), so nothing here can cut the machine off.
//
// Draining is for one thread; verdicts may be sent from any thread.
class KernelQueue final : public PacketQueue {
 public:
  // Throws std::system_error when the queue cannot be opened or bound (no privilege, no
  // kernel support, another listener bound to it).
  KernelQueue(std::uint16_t queue, std::uint32_t maxLength);
  ~KernelQueue() override;
  KernelQueue(const KernelQueue&) = delete;
  KernelQueue& operator=(const KernelQueue&) = delete;

  // The netlink socket.
  int fd() const override;
  std::vector<Packet> drain() override;
  void verdict(std::uint32_t id, Verdict verdict,
               std::optional<std::uint32_t> mark = std::nullopt) override;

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
