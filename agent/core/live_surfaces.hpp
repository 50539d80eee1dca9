#pragma once

// The values that the lock-code and live surfaces carry, and the rules that
// plan the SOS and sleep surfaces.
//
//   auto state = LiveSurfacePlan::sleep(facts, now, calendar);   // tonight's window
//   state->artName(LiveSurface::sleep, state->isOver(now));      // "EmberLiveSleepy3"

#include <optional>
#include <string>

#include "agent/core/ember_stage.hpp"
#include "agent/core/widget_facts.hpp"
#include "platform/core/date.hpp"
#include "platform/core/raw_values.hpp"
#include "platform/json/json_fwd.hpp"
#include "platform/text/calendar.hpp"

namespace MarvaneCore {

// A new lock passcode shown for a short while. The activity has no fixed
// attributes: it codes as an empty object and reads from anything.
struct KeyActivityAttributes {
  bool operator==(const KeyActivityAttributes&) const = default;
};

struct KeyLiveState {
  std::string code;
  platform::Date hidesAt;
  // True strictly before hidesAt.
  bool isShowing(platform::Date now) const { return now < hidesAt; }
  bool operator==(const KeyLiveState&) const = default;
};

enum class LiveSurface { sos, sleep };
inline constexpr platform::RawValueTable<LiveSurface, 2> kLiveSurfaceWords{{
    {LiveSurface::sos, "sos"},
    {LiveSurface::sleep, "sleep"},
}};
constexpr const auto& rawValueTable(LiveSurface) { return kLiveSurfaceWords; }

struct MarvaneActivityAttributes {
  LiveSurface surface = LiveSurface::sos;
  bool operator==(const MarvaneActivityAttributes&) const = default;
};

struct LiveSurfaceState {
  platform::Date from;
  platform::Date until;
  bool locked = false;
  EmberStage stage = EmberStage::spark;

  bool isOver(platform::Date now) const { return now >= until; }
  // At least an hour long.
  bool isLong() const { return until.since(from) >= 3600.0; }
  // "EmberLiveSleepy" for a sleep surface still running, else "EmberLive",
  // then the stage's number.
  std::string artName(LiveSurface surface, bool over) const;
  bool operator==(const LiveSurfaceState&) const = default;
};

namespace LiveSurfacePlan {

struct SOS {
  platform::Date startedAt;
  platform::Date until;
  bool locked = false;
  bool operator==(const SOS&) const = default;
};

std::optional<LiveSurfaceState> sos(const std::optional<SOS>& sos, EmberStage stage);
// Tonight's (or the current) sleep window as a locked surface, when the
// facts switch it on.
std::optional<LiveSurfaceState> sleep(const WidgetFacts& facts, platform::Date now,
                                      const platform::Calendar& calendar);
// The latest moment at or before `atOrBefore` at which the local clock
// showed the minute of the day, today or yesterday; `atOrBefore` itself when
// there is none.
platform::Date lastOccurrence(int minute, platform::Date atOrBefore,
                              const platform::Calendar& calendar);

}  // namespace LiveSurfacePlan

void to_json(platform::json::Json& out, const KeyActivityAttributes& value);
void from_json(const platform::json::Json& in, KeyActivityAttributes& value);
void to_json(platform::json::Json& out, const KeyLiveState& value);
void from_json(const platform::json::Json& in, KeyLiveState& value);
void to_json(platform::json::Json& out, const MarvaneActivityAttributes& value);
void from_json(const platform::json::Json& in, MarvaneActivityAttributes& value);
void to_json(platform::json::Json& out, const LiveSurfaceState& value);
void from_json(const platform::json::Json& in, LiveSurfaceState& value);

}  // namespace MarvaneCore
