#pragma once

#include <array>  // a standard header before Asio's, which picks its handler allocator by them
#include <asio/io_context.hpp>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "platform/core/bytes.hpp"

namespace netext::dns {

// Brings answers that arrive on other threads (the safe upstream's) back onto the listener's
// loop. The work waiting for such an answer is parked here, on the loop, and only a number goes
// to the other thread; so when the listener stops, nothing that the other thread still holds
// refers to a socket or to the loop, and the parked work is let go with the loop.
class LoopGate : public std::enable_shared_from_this<LoopGate> {
 public:
  using Answer = std::function<void(platform::Bytes answer)>;
  // Runs instead of the answer when the other side gives the query back.
  using Fallback = std::function<void(platform::Bytes query, Answer answer)>;

  static std::shared_ptr<LoopGate> make(asio::io_context& io);

  // Parks work until deliver or giveBack names it; returns its number. On the loop only.
  std::uint64_t park(Answer answer, Fallback fallback);

  // From any thread: run the parked answer, or the fallback with the query, on the loop. Does
  // nothing once the gate is closed.
  void deliver(std::uint64_t ticket, platform::Bytes answer);
  void giveBack(std::uint64_t ticket, platform::Bytes query);

  // Takes nothing more to the loop and lets the parked work go. Call when the loop has ended.
  void close();

 private:
  struct Parked {
    Answer answer;
    Fallback fallback;
  };
  explicit LoopGate(asio::io_context& io) : io_(io) {}
  void post(std::uint64_t ticket, platform::Bytes bytes, bool answered);

  asio::io_context& io_;
  std::mutex mutex_;
  bool closed_ = false;
  std::uint64_t next_ = 1;
  std::map<std::uint64_t, Parked> parked_;
};

}  // namespace netext::dns
