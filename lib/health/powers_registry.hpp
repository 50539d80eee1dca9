#pragma once

// Which protective features an installation has: what exists in each
// edition, what is available on this machine, whether every browser can be
// reached, and which protection layers the health model should expect.

#include <array>
#include <set>
#include <variant>

#include "lib/health/mac_edition.hpp"
#include "lib/health/power.hpp"
#include "lib/health/protection_layer.hpp"

namespace MacHealth {

// Whether a feature can be used here: unavailable with a reason, or available.
class PowerAvailability {
 public:
  struct Unavailable {
    Unavailability reason;
    friend bool operator==(const Unavailable&, const Unavailable&) = default;
  };
  struct Available {
    friend bool operator==(const Available&, const Available&) = default;
  };
  // The cases in their order.
  using Value = std::variant<Unavailable, Available>;

  PowerAvailability(Value value) : value_(value) {}  // NOLINT: a case is an availability

  static PowerAvailability available() { return PowerAvailability(Available{}); }
  static PowerAvailability unavailable(Unavailability reason) {
    return PowerAvailability(Unavailable{reason});
  }

  const Value& value() const { return value_; }
  bool isAvailable() const { return std::holds_alternative<Available>(value_); }
  // The reason the feature cannot be had, or null when it is available.
  const Unavailable* unavailability() const { return std::get_if<Unavailable>(&value_); }

  friend bool operator==(const PowerAvailability&, const PowerAvailability&) = default;

 private:
  Value value_;
};

// The registry of one running installation.
struct PowersRegistry {
  // The features that cannot exist in the store edition: the one set that
  // every edition rule (the permission rule included) asks.
  static constexpr std::array<Power, 6> missingFromStoreEdition{
      Power::browserLockIn, Power::extensionCheck, Power::aiShield,
      Power::guardian,      Power::endpointGuard,  Power::pageGuard,
  };

  MacEdition edition = MacEdition::direct;
  // Whether the system has been granted Endpoint Security access.
  bool endpointSecurityGranted = false;

  PowersRegistry(MacEdition edition, bool endpointSecurityGranted)
      : edition(edition), endpointSecurityGranted(endpointSecurityGranted) {}

  // Whether the feature is one of missingFromStoreEdition.
  static bool missingFromStore(Power power);
  // The direct edition has every feature; the store edition those not
  // missing from it.
  static bool exists(Power power, MacEdition edition);
  // Whether the edition reaches every browser (through the extension check).
  static bool reachesEveryBrowser(MacEdition edition);

  // notInEdition for a feature the store edition lacks; notGranted for the
  // endpoint guard without Endpoint Security access; else available.
  PowerAvailability availability(Power power) const;
  // net, dns, safari and agent; the direct edition adds guardian and
  // lockInProfile.
  std::set<ProtectionLayer> expectedLayers() const;

  friend bool operator==(const PowersRegistry&, const PowersRegistry&) = default;
};

}  // namespace MacHealth
