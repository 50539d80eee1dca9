#pragma once

// What the Safari handler has learnt about the Safari web extension, kept as
// one JSON file per handler in the shared folder and rewritten on every
// message (SafariBridge::record changes it). The agent's Safari check and
// the Safari set-up steps read it.
//
//   auto status = platform::json::decode<SafariStatus>(bytes).value_or(SafariStatus{});
//   status.layerState(enabled, wasOn);      // the Safari layer's health
//
// JSON: one object with sorted keys, each field under its own name, dates
// as milliseconds since 1970 (a fraction is read), absent optionals left
// out; "allSites", "profiles", "catchIDs" and "catches" always written.
// Every key is optional on reading, but a value of the wrong type, or a
// catch without "reason" or "at", makes the whole object unreadable.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/health/layer_state.hpp"
#include "platform/core/date.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacBrowsers {

struct SafariStatus {
  // One page the Safari extension blocked.
  struct Catch {
    std::string reason{};  // at most 20 characters
    platform::Date at{};
    bool operator==(const Catch&) const = default;
  };

  // The file of the handler with this bundle identifier, taken letter for
  // letter: "safari-status." + identifier + ".json".
  static std::string fileName(std::string_view extensionID);
  // The name used before handlers named their files.
  static constexpr std::string_view legacyFileName = "safari-status.json";

  std::optional<platform::Date> lastSeen{};  // any message
  // When any message was last heard; the distant past before the first.
  platform::Date lastHeardAt() const { return lastSeen.value_or(platform::Date::distantPast()); }
  bool allSites = false;                              // access to every website
  std::optional<platform::Date> testPassedAt{};       // the user's test block
  std::optional<platform::Date> lastPageAt{};         // a page report
  std::optional<platform::Date> lastPrivatePageAt{};  // a page report from a private window
  std::optional<bool> privateAllowed{};               // allowed in private windows
  std::map<std::string, platform::Date> profiles{};   // profile to last heard, at most 12
  std::optional<std::string> trouble{};               // at most 80 characters
  std::optional<platform::Date> troubleAt{};
  std::optional<platform::Date> lastCatchAt{};  // a catch other than a test or a repeat
  std::optional<std::string> lastCatch{};       // its reason, at most 20 characters
  std::vector<std::string> catchIDs{};          // recent catch ids, oldest first, at most 20
  std::vector<Catch> catches{};                 // recent adult catches, oldest first, at most 50
  std::optional<platform::Date> lastBeatAt{};
  std::optional<std::int64_t> beatTabs{};         // tabs of the last beat, 0 to 10000
  std::optional<platform::Date> zeroTabsSince{};  // since when beats report no tab
  std::optional<std::string> extensionID{};       // the handler that wrote the file

  // Whether the extension is known to work in private windows: what it
  // reports, else whether a private page was ever seen.
  bool privateWindowsSeen() const;

  // Adult catches no later than now and at most `within` seconds before it.
  std::int64_t adultCatches(double within, platform::Date now) const;

  // The Safari layer's health. `enabled` is whether Safari reports the
  // extension switched on (absent while Safari has not said); `wasOn`
  // whether the layer was on before.
  MacHealth::LayerState layerState(std::optional<bool> enabled, bool wasOn) const;

  bool operator==(const SafariStatus&) const = default;
};

void to_json(platform::json::Json& out, const SafariStatus::Catch& item);
void from_json(const platform::json::Json& in, SafariStatus::Catch& item);
void to_json(platform::json::Json& out, const SafariStatus& status);
void from_json(const platform::json::Json& in, SafariStatus& status);

}  // namespace MacBrowsers
