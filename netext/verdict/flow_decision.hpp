#pragma once

#include <cstdint>
#include <optional>
#include <ostream>

#include "netext/rules/block_reason.hpp"

namespace netext::verdict {

// What the content filter does with a new flow: drop it for a reason, allow it, or read its
// first bytes and decide again (peek: the TCP stream's start; peekDNS: the DNS query of a UDP
// flow to port 53; peekDatagram: the first datagram of a UDP flow).
class FlowDecision {
 public:
  enum class Kind : std::uint8_t { drop, allow, peek, peekDNS, peekDatagram };

  static constexpr FlowDecision drop(rules::BlockReason reason) noexcept {
    return FlowDecision(Kind::drop, reason);
  }
  static constexpr FlowDecision allow() noexcept { return FlowDecision(Kind::allow); }
  static constexpr FlowDecision peek() noexcept { return FlowDecision(Kind::peek); }
  static constexpr FlowDecision peekDNS() noexcept { return FlowDecision(Kind::peekDNS); }
  static constexpr FlowDecision peekDatagram() noexcept { return FlowDecision(Kind::peekDatagram); }

  constexpr Kind kind() const noexcept { return kind_; }
  constexpr bool isDrop() const noexcept { return kind_ == Kind::drop; }
  // The reason of a drop; none otherwise.
  constexpr std::optional<rules::BlockReason> reason() const noexcept {
    return isDrop() ? std::optional<rules::BlockReason>(reason_) : std::nullopt;
  }

  friend constexpr bool operator==(const FlowDecision& a, const FlowDecision& b) noexcept {
    return a.kind_ == b.kind_ && (a.kind_ != Kind::drop || a.reason_ == b.reason_);
  }
  friend std::ostream& operator<<(std::ostream& out, const FlowDecision& decision) {
    switch (decision.kind_) {
      case Kind::drop:
        return out << "drop(" << platform::rawValue(decision.reason_) << ")";
      case Kind::allow:
        return out << "allow";
      case Kind::peek:
        return out << "peek";
      case Kind::peekDNS:
        return out << "peekDNS";
      case Kind::peekDatagram:
        return out << "peekDatagram";
    }
    return out;
  }

 private:
  constexpr explicit FlowDecision(
      Kind kind, rules::BlockReason reason = rules::BlockReason::adultList) noexcept
      : kind_(kind), reason_(reason) {}
  Kind kind_;
  rules::BlockReason reason_;
};

}  // namespace netext::verdict
