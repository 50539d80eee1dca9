#include "lib/health/layer_state.hpp"

#include <array>
#include <optional>

#include "platform/json/json.hpp"

namespace MacHealth {
namespace {

using platform::json::DecodeError;
using platform::json::Json;

// Case keys in the order of LayerState::Value's alternatives.
constexpr std::array<std::string_view, 6> kCaseKeys{"unknown",  "settingUp", "on",
                                                    "degraded", "lost",      "unavailable"};
constexpr std::array<std::string_view, 6> kWireWords{"unknown",  "setting_up", "on",
                                                     "degraded", "lost",       "unavailable"};

// The one case key among the object's keys, as an index into kCaseKeys.
std::size_t caseIndex(const Json& in) {
  std::optional<std::size_t> found;
  std::size_t count = 0;
  for (std::size_t i = 0; i < kCaseKeys.size(); ++i) {
    if (in.contains(kCaseKeys[i])) {
      found = i;
      ++count;
    }
  }
  if (count != 1) throw DecodeError("Invalid number of keys found, expected one.");
  return *found;
}

static_assert(std::variant_size_v<LayerState::Value> == kCaseKeys.size());

}  // namespace

std::string_view LayerState::wire() const { return kWireWords[value_.index()]; }

void to_json(Json& out, const LayerState& state) {
  Json payload = Json::object();
  std::visit(
      [&payload](const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, LayerState::SettingUp>) {
          platform::json::write(payload, "step", value.step);
        } else if constexpr (std::is_same_v<T, LayerState::Degraded> ||
                             std::is_same_v<T, LayerState::Lost>) {
          platform::json::write(payload, "reason", value.reason);
        } else if constexpr (std::is_same_v<T, LayerState::Unavailable>) {
          platform::json::write(payload, "_0", value.reason);
        }
      },
      state.value());
  out = Json::object();
  out[std::string(kCaseKeys[state.value().index()])] = std::move(payload);
}

void from_json(const Json& in, LayerState& state) {
  platform::json::requireObject(in, "layer state");
  const std::size_t index = caseIndex(in);
  const Json& payload = in.at(std::string(kCaseKeys[index]));
  platform::json::requireObject(payload, "layer state payload");
  switch (index) {
    case 0:
      state = LayerState::unknown();
      return;
    case 1:
      state = LayerState::settingUp(platform::json::read<std::string>(payload, "step"));
      return;
    case 2:
      state = LayerState::on();
      return;
    case 3:
      state = LayerState::degraded(platform::json::read<std::string>(payload, "reason"));
      return;
    case 4:
      state = LayerState::lost(platform::json::read<std::string>(payload, "reason"));
      return;
    default:
      state = LayerState::unavailable(platform::json::read<Unavailability>(payload, "_0"));
      return;
  }
}

}  // namespace MacHealth
