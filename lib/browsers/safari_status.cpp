/*
 * Answers questions about what was last learnt of the extension, and moves that record to and from
 * JSON. The verdicts only read stored fields, so they are no newer than the record itself. A
 * status stores its list of catches through the pair of functions for a single catch. A field
 * survives storage only if it has a line in both directions, so a new one must be added to each.
 */
#include "lib/browsers/safari_status.hpp"

#include <algorithm>

#include "platform/json/json.hpp"

namespace MacBrowsers {

namespace json = platform::json;
using MacHealth::LayerState;

std::string SafariStatus::fileName(std::string_view extensionID) {
  return "safari-status." + std::string(extensionID) + ".json";
}

// A reported answer wins even when it is false: with privateAllowed false and an old
// lastPrivatePageAt the result is false, so earlier pages cannot hide a withdrawn permission.
bool SafariStatus::privateWindowsSeen() const {
  if (privateAllowed) return *privateAllowed;
  return lastPrivatePageAt.has_value();
}

std::int64_t SafariStatus::adultCatches(double within, platform::Date now) const {
  return std::count_if(catches.begin(), catches.end(), [&](const Catch& item) {
    // Both ends count: with now at 10000 s and within 3600, a catch at 6400 counts and one at 6399
    // does not. The first test is needed because a catch dated after now has a negative age, which
    // would pass the second.
    return item.at <= now && now.since(item.at) <= within;
  });
}

LayerState SafariStatus::layerState(std::optional<bool> enabled, bool wasOn) const {
  // An empty optional does not equal false, so the first test needs a definite "off". While Safari
  // has not said, any message ever heard stands in for "on".
  if (enabled == false || (!enabled && !lastSeen)) {
    return wasOn ? LayerState::lost("safari_off") : LayerState::settingUp("turn_on");
  }
  if (!lastSeen) return LayerState::settingUp("open_safari");
  if (allSites) return LayerState::on();
  // Without allSites, a page report proves access to some websites, which makes the layer
  // degraded; with no report it is still being set up.
  if (!lastPageAt) return LayerState::settingUp("allow_every_website");
  return LayerState::degraded("some_websites");
}

void to_json(json::Json& out, const SafariStatus::Catch& item) {
  out = json::Json::object();
  json::write(out, "reason", item.reason);
  json::write(out, "at", item.at);
}

void from_json(const json::Json& in, SafariStatus::Catch& item) {
  json::requireObject(in, "catch");
  item.reason = json::read<std::string>(in, "reason");
  item.at = json::read<platform::Date>(in, "at");
}

void to_json(json::Json& out, const SafariStatus& status) {
  out = json::Json::object();
  json::write(out, "lastSeen", status.lastSeen);
  json::write(out, "allSites", status.allSites);
  json::write(out, "testPassedAt", status.testPassedAt);
  json::write(out, "lastPageAt", status.lastPageAt);
  json::write(out, "lastPrivatePageAt", status.lastPrivatePageAt);
  json::write(out, "privateAllowed", status.privateAllowed);
  json::write(out, "profiles", status.profiles);
  json::write(out, "trouble", status.trouble);
  json::write(out, "troubleAt", status.troubleAt);
  json::write(out, "lastCatchAt", status.lastCatchAt);
  json::write(out, "lastCatch", status.lastCatch);
  json::write(out, "catchIDs", status.catchIDs);
  json::write(out, "catches", status.catches);
  json::write(out, "lastBeatAt", status.lastBeatAt);
  json::write(out, "beatTabs", status.beatTabs);
  json::write(out, "zeroTabsSince", status.zeroTabsSince);
  json::write(out, "extensionID", status.extensionID);
}

void from_json(const json::Json& in, SafariStatus& status) {
  json::requireObject(in, "safari status");
  // Starting from the defaults keeps old contents of a reused object from outliving a key the JSON
  // lacks.
  status = SafariStatus{};
  json::readInto(in, "lastSeen", status.lastSeen);
  json::readInto(in, "allSites", status.allSites);
  json::readInto(in, "testPassedAt", status.testPassedAt);
  json::readInto(in, "lastPageAt", status.lastPageAt);
  json::readInto(in, "lastPrivatePageAt", status.lastPrivatePageAt);
  json::readInto(in, "privateAllowed", status.privateAllowed);
  json::readInto(in, "profiles", status.profiles);
  json::readInto(in, "trouble", status.trouble);
  json::readInto(in, "troubleAt", status.troubleAt);
  json::readInto(in, "lastCatchAt", status.lastCatchAt);
  json::readInto(in, "lastCatch", status.lastCatch);
  json::readInto(in, "catchIDs", status.catchIDs);
  json::readInto(in, "catches", status.catches);
  json::readInto(in, "lastBeatAt", status.lastBeatAt);
  json::readInto(in, "beatTabs", status.beatTabs);
  json::readInto(in, "zeroTabsSince", status.zeroTabsSince);
  json::readInto(in, "extensionID", status.extensionID);
}

}  // namespace MacBrowsers
