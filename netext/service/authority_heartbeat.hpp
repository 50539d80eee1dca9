#pragma once

#include <cstddef>
#include <vector>

#include "lib/health/heartbeat.hpp"
#include "lib/health/heartbeat_credentials.hpp"
#include "lib/health/heartbeat_status.hpp"
#include "netext/service/heartbeat_facts.hpp"
#include "netext/service/heartbeat_sender.hpp"

namespace netext::service {

// What the owner of the enforced state uses of the heartbeat sender. The sender is made after
// the owner (it reads its facts from it), so the owner is linked to it once both exist.
class AuthorityHeartbeat : public HeartbeatEvents {
 public:
  // Something changed: post soon. Returns at once.
  virtual void changed() = 0;
  // Queues reported events; returns how many were queued (the sender takes at most a batch).
  virtual std::size_t told(std::vector<MacHealth::Heartbeat::Event> events) = 0;
  // Offers new credentials; waits for the sender's queue. Never called with a lock held.
  virtual MacHealth::HeartbeatCredentials::Change take(
      const MacHealth::HeartbeatCredentials& credentials, bool lockHolds) = 0;
  // A removal of protection was accepted (true) or called off (false). Returns at once.
  virtual void removal(bool accepted) = 0;
  // The last published status, read under the sender's own lock.
  virtual MacHealth::HeartbeatStatus status() const = 0;
};

// The link to the program's heartbeat sender. The sender must outlive it.
class HeartbeatSenderLink final : public AuthorityHeartbeat {
 public:
  explicit HeartbeatSenderLink(HeartbeatSender& sender) : sender_(sender) {}

  void record(std::string kind, platform::Date at, std::optional<std::string> detail) override;
  void changed() override;
  std::size_t told(std::vector<MacHealth::Heartbeat::Event> events) override;
  MacHealth::HeartbeatCredentials::Change take(const MacHealth::HeartbeatCredentials& credentials,
                                               bool lockHolds) override;
  void removal(bool accepted) override;
  MacHealth::HeartbeatStatus status() const override;

 private:
  HeartbeatSender& sender_;
};

}  // namespace netext::service
