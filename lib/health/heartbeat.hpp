#pragma once

// The heartbeat: the report the network extension posts to the backend at a
// regular spacing and soon after a change, with the device, edition and
// versions, the state of every protection layer and a batch of events. Also
// the event record every program reports a happening with, the event words
// of the heartbeat, and the rule that names a stopping content filter.
//
// Body: one compact JSON object, keys sorted at every level, absent optionals
// left out, dates as milliseconds since 1970.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/health/health_ledger.hpp"
#include "lib/health/mac_edition.hpp"
#include "platform/core/bytes.hpp"
#include "platform/core/date.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacHealth {

struct Heartbeat {
  static constexpr std::string_view schemaTag = "heartbeat/v1";
  static constexpr std::string_view macPlatform = "macos";
  // The regular spacing of reports, in seconds.
  static constexpr double interval = 300.0;

  // One happening. The kind is an open vocabulary: HeartbeatKind words,
  // TamperEvent words and words of other parts of the system.
  struct Event {
    std::string kind{};
    platform::Date at{};
    std::optional<std::string> detail = std::nullopt;

    friend bool operator==(const Event&, const Event&) = default;
  };

  // What a report is built from, in the order the sender supplies it.
  struct Inputs {
    std::string device{};
    MacEdition edition = MacEdition::direct;
    std::string app{};
    std::string os{};
    std::string bootSession{};
    std::optional<platform::Date> trustedTime = std::nullopt;
    std::int64_t policyVersion = 0;
    std::string policyHash{};
    std::optional<std::int64_t> rulesVersion = std::nullopt;
    HealthLedger ledger{};
    std::vector<Event> events{};
    std::optional<platform::Date> onGuardAt = std::nullopt;
    std::string sender{};
    platform::Date sentAt{};
    std::optional<platform::Date> bootTime = std::nullopt;
  };

  std::string schema{schemaTag};
  // The device the report is for.
  std::string device;
  std::string platform{macPlatform};
  // The edition's word: "direct" or "store".
  std::string edition;
  // The application's and the operating system's version texts.
  std::string app;
  std::string os;
  // The machine's boot session identifier.
  std::string bootSession;
  // The trusted time at building, when the sender has one.
  std::optional<platform::Date> trustedTime;
  // Version and hash text of the enforced policy document.
  std::int64_t policyVersion = 0;
  std::string policyHash;
  // Version of the adopted rule bundle, when one is adopted.
  std::optional<std::int64_t> rulesVersion;
  // Layer word to state word, one entry per recorded layer.
  std::map<std::string, std::string> layers;
  // The events this report carries, in queue order.
  std::vector<Event> events;
  // The on-guard time the sender keeps.
  std::optional<platform::Date> onGuardAt;
  // The word of the sending program; the network extension sends "net".
  std::string sender;
  // When the report was built.
  platform::Date sentAt;
  // The machine's boot time, when the sender has it.
  std::optional<platform::Date> bootTime;

  Heartbeat() = default;
  // Sets the schema and platform, the edition's word and the ledger's wire
  // form; copies the rest.
  explicit Heartbeat(Inputs inputs);

  // The JSON body as UTF-8 bytes. Throws platform::json::EncodeError when the
  // report has no JSON form (a date that is not finite, text that is not
  // UTF-8); the sender then sends nothing for that attempt.
  platform::Bytes body() const;

  friend bool operator==(const Heartbeat&, const Heartbeat&) = default;
};

// Event: {"at", "detail" (only when present), "kind"}.
void to_json(platform::json::Json& out, const Heartbeat::Event& event);
void from_json(const platform::json::Json& in, Heartbeat::Event& event);

// Report: one key per field. Reading requires every key that is always in
// the body and accepts "trustedTime", "rulesVersion", "onGuardAt" and
// "bootTime" being absent.
void to_json(platform::json::Json& out, const Heartbeat& heartbeat);
void from_json(const platform::json::Json& in, Heartbeat& heartbeat);

// The event words of the heartbeat.
namespace HeartbeatKind {
// The machine is going to sleep.
inline constexpr std::string_view willSleep = "will_sleep";
// The machine woke.
inline constexpr std::string_view woke = "woke";
// The machine is powering off or restarting, or the user is logging out.
inline constexpr std::string_view willPowerOff = "will_power_off";
// The filter stops for an update of the system.
inline constexpr std::string_view updating = "updating";
// The content filter is stopping for no announced reason.
inline constexpr std::string_view filterStopping = "filter_stopping";
// The content filter is still off after a stop (the tamper word too).
inline constexpr std::string_view filterOff = "filter_off";
// The filter stops because a removal of the system was accepted.
inline constexpr std::string_view removing = "removing";
}  // namespace HeartbeatKind

// Naming a stop of the content filter.
namespace FilterStop {
// Seconds an announced power-off or log-out counts as announced.
inline constexpr double announcementLife = 300.0;
// Seconds a mark that an update is being installed counts.
inline constexpr double updateLife = 300.0;
// Seconds after a "filter_stopping" stop at which the sender looks again and
// reports "filter_off" when the filter is still off.
inline constexpr double switchedOffAfter = 30.0;

// What the sender knows about the stop.
struct Inputs {
  // A power-off, restart or log-out was announced within announcementLife.
  bool shutdownAnnounced = false;
  // The login window said the shutdown can no longer be cancelled.
  bool noReturn = false;
  // An update mark is younger than updateLife.
  bool updating = false;
  // A removal of the system was accepted shortly before.
  bool removing = false;
};

// The event word of the stop: "removing", else "will_power_off", else
// "updating", else "filter_stopping".
std::string_view kind(const Inputs& inputs);
}  // namespace FilterStop

}  // namespace MacHealth
