#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/xpc/connection.hpp"

namespace platform::xpc {

// What a connection's owner sets from any thread and the connection reads
// on its own queue: the exported interface, the two handlers and the
// verified peer. Shared by the connection kinds of this layer.
class ConnectionSettings {
 public:
  void setExportedInterface(Interface methods) {
    std::lock_guard lock(mutex_);
    exported_ = std::move(methods);
  }
  void setInterruptionHandler(std::function<void()> handler) {
    std::lock_guard lock(mutex_);
    interruption_ = std::move(handler);
  }
  void setInvalidationHandler(std::function<void()> handler) {
    std::lock_guard lock(mutex_);
    invalidation_ = std::move(handler);
  }
  void setPeer(PeerIdentity peer) {
    std::lock_guard lock(mutex_);
    peer_ = std::move(peer);
  }

  std::optional<PeerIdentity> peer() const {
    std::lock_guard lock(mutex_);
    return peer_;
  }
  // The method of that name, or an empty one.
  Method method(std::string_view name) const {
    std::lock_guard lock(mutex_);
    const auto it = exported_.find(name);
    return it == exported_.end() ? Method() : it->second;
  }
  std::function<void()> interruptionHandler() const {
    std::lock_guard lock(mutex_);
    return interruption_;
  }

  // The connection has ended for good: hands out the invalidation handler
  // (once) and lets go of everything else the owner set, so nothing the
  // handlers hold outlives the connection's use.
  std::function<void()> release() {
    Interface exported;
    std::function<void()> interruption;
    std::function<void()> invalidation;
    {
      std::lock_guard lock(mutex_);
      exported = std::exchange(exported_, {});
      interruption = std::exchange(interruption_, nullptr);
      invalidation = std::exchange(invalidation_, nullptr);
    }
    return invalidation;
  }

 private:
  mutable std::mutex mutex_;
  Interface exported_;
  std::function<void()> interruption_;
  std::function<void()> invalidation_;
  std::optional<PeerIdentity> peer_;
};

// A connection whose settings live in a ConnectionSettings: the setters and
// peer() of every connection kind of this layer.
class SettledConnection : public Connection {
 public:
  void setExportedInterface(Interface methods) override {
    settings_.setExportedInterface(std::move(methods));
  }
  void setInterruptionHandler(std::function<void()> handler) override {
    settings_.setInterruptionHandler(std::move(handler));
  }
  void setInvalidationHandler(std::function<void()> handler) override {
    settings_.setInvalidationHandler(std::move(handler));
  }
  std::optional<PeerIdentity> peer() const override { return settings_.peer(); }

 protected:
  ConnectionSettings settings_;
};

}  // namespace platform::xpc
