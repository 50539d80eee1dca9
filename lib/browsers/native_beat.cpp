#include "lib/browsers/native_beat.hpp"

#include "lib/browsers/lenient_json.hpp"
#include "platform/json/json.hpp"

namespace MacBrowsers::NativeMessage {

namespace json = platform::json;

bool Beat::protecting() const { return !state || *state == "on"; }

std::optional<Beat> Beat::decode(platform::ByteView bytes) { return json::decode<Beat>(bytes); }

bool isSilent(const std::optional<Beat>& beat, platform::Date now) {
  return !beat || now.since(beat->at) > grace;
}

void to_json(json::Json& out, const Beat& beat) {
  out = json::Json::object();
  json::write(out, "browser", beat.browser);
  json::write(out, "extensionVersion", beat.extensionVersion);
  json::write(out, "incognitoAllowed", beat.incognitoAllowed);
  json::write(out, "siteAccess", beat.siteAccess);
  json::write(out, "rulesVersion", beat.rulesVersion);
  json::write(out, "at", beat.at);
  json::write(out, "blockedSinceLaunch", beat.blockedSinceLaunch);
  json::write(out, "profile", beat.profile);
  json::write(out, "state", beat.state);
  json::write(out, "lastBlocked", beat.lastBlocked);
  json::write(out, "lastBlockedAt", beat.lastBlockedAt);
  json::write(out, "closedAt", beat.closedAt);
}

void from_json(const json::Json& in, Beat& beat) {
  json::requireObject(in, "beat");
  beat.browser = json::read<std::string>(in, "browser");
  beat.at = json::read<platform::Date>(in, "at");
  beat.blockedSinceLaunch = json::readOptional<std::int64_t>(in, "blockedSinceLaunch").value_or(0);
  beat.extensionVersion = Lenient::read<std::string>(in, "extensionVersion");
  beat.incognitoAllowed = Lenient::read<bool>(in, "incognitoAllowed");
  beat.siteAccess = Lenient::read<bool>(in, "siteAccess");
  beat.rulesVersion = Lenient::rulesVersion(in, "rulesVersion");
  beat.profile = Lenient::read<std::string>(in, "profile");
  beat.state = Lenient::read<std::string>(in, "state");
  beat.lastBlocked = Lenient::read<std::string>(in, "lastBlocked");
  beat.lastBlockedAt = Lenient::read<platform::Date>(in, "lastBlockedAt");
  beat.closedAt = Lenient::read<platform::Date>(in, "closedAt");
}

}  // namespace MacBrowsers::NativeMessage
