#pragma once

// One streak shared by several devices of the same user: the devices as the
// streak knows them, what the user is told when the streak changed
// elsewhere, and the operations ("reset", "end") a device queues to end it.
// Pure values and rules; times are whole milliseconds since 1970.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/raw_values.hpp"
#include "platform/json/json_fwd.hpp"

namespace MarvaneCore {

namespace StreakAcross {

enum class Kind { phone, browser, mac, windows, other };

struct Device {
  std::optional<std::string> id;
  std::optional<std::string> platform;
  std::optional<std::string> name;
  std::optional<std::string> model;
  std::optional<std::string> os;
  bool operator==(const Device&) const = default;
};

struct Listed {
  Device device;
  bool thisDevice = false;
  bool keepsStreak = false;
  std::optional<bool> guarding;
  bool operator==(const Listed&) const = default;
};

enum class Told { reset, off, changed, already };
inline constexpr platform::RawValueTable<Told, 4> kToldWords{{
    {Told::reset, "reset"},
    {Told::off, "off"},
    {Told::changed, "changed"},
    {Told::already, "already"},
}};
constexpr const auto& rawValueTable(Told) { return kToldWords; }

struct Previous {
  std::string streakId;
  std::optional<std::int64_t> endedAt;
  std::optional<std::string> reason;
  std::optional<Device> endedBy;
  bool operator==(const Previous&) const = default;
};

struct Change {
  Told told = Told::changed;
  std::optional<Device> device;
  std::optional<std::int64_t> at;
  bool operator==(const Change&) const = default;
};

struct Op {
  std::string kind;
  std::optional<std::string> streakId;
  std::int64_t at = 0;
  std::string opId;
  std::optional<std::string> reason;
  bool operator==(const Op&) const = default;
};

// Which streak an ending names.
struct Named {
  std::string streakId;
  bool operator==(const Named&) const = default;
};
struct Nothing {
  bool operator==(const Nothing&) const = default;
};
struct Unnamed {
  bool operator==(const Unnamed&) const = default;
};
using EndTarget = std::variant<Named, Nothing, Unnamed>;

inline constexpr std::size_t opLimit = 20;
inline constexpr std::string_view resetKind = "reset";
inline constexpr std::string_view endKind = "end";
inline constexpr std::string_view kSlipReason = "slip";
inline constexpr std::string_view kProtectionOffReason = "protection_off";

// Lower-case browser word to display name.
inline constexpr platform::RawValueTable<std::string_view, 5> browserNames{{
    {"chrome", "Chrome"},
    {"edge", "Edge"},
    {"brave", "Brave"},
    {"opera", "Opera"},
    {"firefox", "Firefox"},
}};

Kind kind(const Device& device);
std::string browserName(const Device& device);
std::vector<Device> keepers(const std::vector<Listed>& rows, std::string_view thisDeviceId);
std::optional<Change> change(const std::optional<std::string>& seenId,
                             const std::optional<std::string>& currentId,
                             const std::optional<Previous>& previous,
                             std::string_view thisDeviceId);
std::optional<Change> alreadyChange(const std::optional<std::string>& seenId,
                                    const std::optional<Previous>& previous,
                                    std::string_view thisDeviceId);
// Present, not blank after trimming spaces and tabs, and not made on the
// device (beginning with "local").
bool isNamed(const std::optional<std::string>& streakId);
std::vector<Op> queueReset(std::vector<Op> queue, const std::optional<std::string>& streakId,
                           std::int64_t at, std::string opId);
std::vector<Op> queueEnd(std::vector<Op> queue, const std::optional<std::string>& streakId,
                         std::int64_t at, std::string opId);
EndTarget endTarget(const std::optional<std::string>& streakId,
                    const std::optional<std::string>& fallbackId,
                    const std::optional<std::string>& fallbackDeviceId,
                    std::string_view thisDeviceId, bool nameFallback);

void to_json(platform::json::Json& out, const Device& value);
void from_json(const platform::json::Json& in, Device& value);
void to_json(platform::json::Json& out, const Change& value);
void from_json(const platform::json::Json& in, Change& value);
void to_json(platform::json::Json& out, const Op& value);
void from_json(const platform::json::Json& in, Op& value);

}  // namespace StreakAcross

}  // namespace MarvaneCore
