#pragma once

// How many connections each peer holds on one listener. A peer is a code
// identity run by one user (uid, team, identifier): another process of the
// same program and user counts against the same share.

#include <sys/types.h>

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <utility>

#include "platform/xpc/peer_verifier.hpp"

namespace platform::xpc {

class PeerSlots : public std::enable_shared_from_this<PeerSlots> {
 public:
  using Key = std::tuple<uid_t, std::string, std::string>;

  // One connection's place; given back when destroyed.
  class Slot {
   public:
    Slot(std::shared_ptr<PeerSlots> slots, Key key)
        : slots_(std::move(slots)), key_(std::move(key)) {}
    ~Slot() { slots_->giveBack(key_); }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

   private:
    std::shared_ptr<PeerSlots> slots_;
    Key key_;
  };

  explicit PeerSlots(std::size_t perPeer) : perPeer_(perPeer) {}

  // A place for one more connection of `peer`; nothing when it holds its
  // share already. Thread-safe.
  std::unique_ptr<Slot> take(const PeerIdentity& peer);

 private:
  void giveBack(const Key& key);

  const std::size_t perPeer_;
  std::mutex mutex_;
  std::map<Key, std::size_t> held_;
};

}  // namespace platform::xpc
