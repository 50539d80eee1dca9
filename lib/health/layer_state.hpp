#pragma once

// The state of one protection layer: a case and, for some cases, a text or an
// unavailability reason. Equal states are the same case with equal payloads,
// so `lost` "extension_missing" and `lost` "extension_silent" differ.
//
// JSON form: an object with exactly one key, the case name, holding an object
// with the payload under "step", "reason" or "_0" (empty for unknown and on):
//   {"settingUp":{"step":"dns_proxy"}}   {"unavailable":{"_0":"off"}}

#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "lib/health/protection_layer.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacHealth {

class LayerState {
 public:
  struct Unknown {
    friend bool operator==(const Unknown&, const Unknown&) = default;
  };
  struct SettingUp {
    std::string step;
    friend bool operator==(const SettingUp&, const SettingUp&) = default;
  };
  struct On {
    friend bool operator==(const On&, const On&) = default;
  };
  struct Degraded {
    std::string reason;
    friend bool operator==(const Degraded&, const Degraded&) = default;
  };
  struct Lost {
    std::string reason;
    friend bool operator==(const Lost&, const Lost&) = default;
  };
  struct Unavailable {
    Unavailability reason;
    friend bool operator==(const Unavailable&, const Unavailable&) = default;
  };
  // The cases in their order.
  using Value = std::variant<Unknown, SettingUp, On, Degraded, Lost, Unavailable>;

  // `unknown`.
  LayerState() = default;
  LayerState(Value value) : value_(std::move(value)) {}  // NOLINT: a case is a state

  static LayerState unknown() { return LayerState(Unknown{}); }
  static LayerState settingUp(std::string step) { return LayerState(SettingUp{std::move(step)}); }
  static LayerState on() { return LayerState(On{}); }
  static LayerState degraded(std::string reason) { return LayerState(Degraded{std::move(reason)}); }
  static LayerState lost(std::string reason) { return LayerState(Lost{std::move(reason)}); }
  static LayerState unavailable(Unavailability reason) { return LayerState(Unavailable{reason}); }

  const Value& value() const { return value_; }
  // Whether the state is of the case T (LayerState::Lost, ...).
  template <class T>
  bool is() const {
    return std::holds_alternative<T>(value_);
  }
  // The payload of case T, or null for another case.
  template <class T>
  const T* as() const {
    return std::get_if<T>(&value_);
  }

  // The wire word, without the payload: "unknown", "setting_up", "on",
  // "degraded", "lost" or "unavailable".
  std::string_view wire() const;

  friend bool operator==(const LayerState&, const LayerState&) = default;

 private:
  Value value_;
};

void to_json(platform::json::Json& out, const LayerState& state);
// Fails with "Invalid number of keys found, expected one." unless exactly one
// key of the object names a case (other keys are ignored), and when the
// payload is missing or of the wrong kind.
void from_json(const platform::json::Json& in, LayerState& state);

}  // namespace MacHealth
