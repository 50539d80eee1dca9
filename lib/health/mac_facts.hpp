#pragma once

// The facts the guardian reads at one check of the machine. Absent facts were
// not read. The guardian keeps the last facts in "guardian-facts.json" and
// compares them with the next ones (TamperCheck).
//
// JSON form: "bootSession" always; every other key only when its fact is
// present; "accounts" an array of names in no particular order; "clockJump"
// seconds. Unknown keys are ignored on reading.

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/bytes.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacHealth {

struct MacFacts {
  // The file the guardian keeps the facts of its last check in, in its own
  // folder.
  static constexpr std::string_view fileName = "guardian-facts.json";

  // The kernel's boot session identifier; changes at every start.
  std::string bootSession;
  // The machine was started in safe mode.
  std::optional<bool> safeBoot = std::nullopt;
  // System Integrity Protection is fully on.
  std::optional<bool> sipEnabled = std::nullopt;
  // The guest account is enabled at the login window.
  std::optional<bool> guestEnabled = std::nullopt;
  // The everyday account (the user's own) is an administrator.
  std::optional<bool> everydayIsAdmin = std::nullopt;
  // The names of the user accounts on the machine.
  std::optional<std::set<std::string>> accounts = std::nullopt;
  // The content filter is enabled.
  std::optional<bool> filterEnabled = std::nullopt;
  // The browser lock-in configuration profile is installed.
  std::optional<bool> lockInProfileInstalled = std::nullopt;
  // A manifest in a user's home folder shadows the system's native-messaging
  // host manifest.
  std::optional<bool> nativeHostShadowed = std::nullopt;
  // Seconds of a wall-clock jump against trusted time; present only when a
  // jump was seen.
  std::optional<double> clockJump = std::nullopt;
  // The application bundle is root's alone and trusted.
  std::optional<bool> bundleTrusted = std::nullopt;

  // The file's bytes; empty when the facts have no JSON form.
  platform::Bytes encoded() const;
  // The facts in a file's bytes; nothing when they do not read as facts, so a
  // damaged file counts as no previous facts.
  static std::optional<MacFacts> decode(platform::ByteView bytes);

  friend bool operator==(const MacFacts&, const MacFacts&) = default;
};

void to_json(platform::json::Json& out, const MacFacts& facts);
void from_json(const platform::json::Json& in, MacFacts& facts);

}  // namespace MacHealth
