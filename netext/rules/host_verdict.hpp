#pragma once

#include <ostream>

#include "netext/rules/block_reason.hpp"

namespace netext::rules {

// The outcome of judging one host: blocked for a reason; allow (no rule blocks it, later checks
// such as the family resolvers may still follow); or allowListed (a rule explicitly allows it
// and nothing further is asked).
class HostVerdict {
 public:
  enum class Kind : std::uint8_t { blocked, allow, allowListed };

  static constexpr HostVerdict blocked(BlockReason reason) noexcept {
    return HostVerdict(Kind::blocked, reason);
  }
  static constexpr HostVerdict allow() noexcept { return HostVerdict(Kind::allow); }
  static constexpr HostVerdict allowListed() noexcept { return HostVerdict(Kind::allowListed); }

  constexpr Kind kind() const noexcept { return kind_; }
  constexpr bool isBlocked() const noexcept { return kind_ == Kind::blocked; }
  // The reason of a blocked verdict; none otherwise.
  constexpr std::optional<BlockReason> reason() const noexcept {
    return isBlocked() ? std::optional<BlockReason>(reason_) : std::nullopt;
  }

  friend constexpr bool operator==(const HostVerdict& a, const HostVerdict& b) noexcept {
    return a.kind_ == b.kind_ && (a.kind_ != Kind::blocked || a.reason_ == b.reason_);
  }
  friend std::ostream& operator<<(std::ostream& out, const HostVerdict& verdict) {
    switch (verdict.kind_) {
      case Kind::blocked:
        return out << "blocked(" << platform::rawValue(verdict.reason_) << ")";
      case Kind::allow:
        return out << "allow";
      case Kind::allowListed:
        return out << "allowListed";
    }
    return out;
  }

 private:
  constexpr explicit HostVerdict(Kind kind, BlockReason reason = BlockReason::adultList) noexcept
      : kind_(kind), reason_(reason) {}
  Kind kind_;
  BlockReason reason_;
};

}  // namespace netext::rules
