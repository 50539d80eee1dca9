#include "platform/xpc/peer_slots.hpp"

namespace platform::xpc {

std::unique_ptr<PeerSlots::Slot> PeerSlots::take(const PeerIdentity& peer) {
  Key key{peer.uid, peer.team, peer.identifier};
  {
    std::lock_guard lock(mutex_);
    auto& count = held_[key];
    if (count >= perPeer_) {
      if (count == 0) held_.erase(key);
      return nullptr;
    }
    ++count;
  }
  return std::make_unique<Slot>(shared_from_this(), std::move(key));
}

void PeerSlots::giveBack(const Key& key) {
  std::lock_guard lock(mutex_);
  const auto it = held_.find(key);
  if (it == held_.end()) return;
  if (--it->second == 0) held_.erase(it);
}

}  // namespace platform::xpc
