#pragma once

// Where the update service stands, as the main application reads it:
//
//   UpdateStatus status = UpdateStatus::idle();
//   if (status.isBusy(clock.now())) reply(busy);
//   writeFileAtomically(file, status.encoded());            // ISO 8601 dates, the file's form
//   auto back = UpdateStatus::read(bytes);                  // nothing unless that form
//   MacIPC::IPCMessage::encode(status);                     // sorted keys, milliseconds

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/bytes.hpp"
#include "platform/core/date.hpp"
#include "platform/core/raw_values.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacUpdate {

struct UpdateStatus {
  enum class Phase { idle, downloading, checking, installing, installed, failed };

  Phase phase = Phase::idle;
  std::optional<std::string> version = std::nullopt;
  std::optional<std::int64_t> build = std::nullopt;
  std::optional<double> progress = std::nullopt;
  std::optional<std::string> reason = std::nullopt;
  platform::Date at = platform::Date::distantPast();

  // A busy status older than this no longer holds the service.
  static constexpr double staleAfter = 600;

  // The status of a service that has never done anything.
  static UpdateStatus idle() { return {}; }

  // Whether a download, check or install is under way: a busy phase set less than staleAfter
  // seconds before now. A time stamp after now (a clock set back a little) still counts, but
  // only while it lies less than staleAfter ahead: beyond that it is stale, so a clock set back
  // by days can never hold the service busy for days.
  bool isBusy(platform::Date now) const;

  // The status file's JSON: keys in field order, absent fields left out, "at" as ISO 8601 in
  // whole seconds. Empty bytes when it cannot be coded.
  platform::Bytes encoded() const;
  // A status in that form; nothing for anything else.
  static std::optional<UpdateStatus> read(platform::ByteView bytes);

  bool operator==(const UpdateStatus&) const = default;
};

inline constexpr platform::RawValueTable<UpdateStatus::Phase, 6> kPhaseWords{{
    {UpdateStatus::Phase::idle, "idle"},
    {UpdateStatus::Phase::downloading, "downloading"},
    {UpdateStatus::Phase::checking, "checking"},
    {UpdateStatus::Phase::installing, "installing"},
    {UpdateStatus::Phase::installed, "installed"},
    {UpdateStatus::Phase::failed, "failed"},
}};
constexpr const auto& rawValueTable(UpdateStatus::Phase) { return kPhaseWords; }

// The inter-process form (inside an install reply): the system's JSON coder, dates in
// milliseconds since 1970.
void to_json(platform::json::Json& out, const UpdateStatus& value);
void from_json(const platform::json::Json& in, UpdateStatus& value);

}  // namespace MacUpdate
