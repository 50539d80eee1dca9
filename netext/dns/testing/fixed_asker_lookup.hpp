#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <utility>

#include "netext/dns/asker_lookup.hpp"

namespace netext::dns {

// An asker lookup for tests: every query comes from the same app (or from one that cannot be
// told), and the questions are counted.
class FixedAskerLookup final : public AskerLookup {
 public:
  explicit FixedAskerLookup(std::optional<std::string> identifier = std::nullopt)
      : identifier_(std::move(identifier)) {}

  std::optional<std::string> signingIdentifier(platform::net::SocketProtocol,
                                               const platform::net::SocketAddress&,
                                               const platform::net::SocketAddress&) override {
    asked_.fetch_add(1);
    return identifier_;
  }

  int asked() const { return asked_.load(); }

 private:
  const std::optional<std::string> identifier_;
  std::atomic<int> asked_{0};
};

}  // namespace netext::dns
