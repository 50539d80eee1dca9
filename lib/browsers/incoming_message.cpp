#include "lib/browsers/incoming_message.hpp"

#include "lib/browsers/lenient_json.hpp"
#include "platform/json/json.hpp"

namespace MacBrowsers::NativeMessage {

namespace json = platform::json;

std::optional<Incoming> Incoming::decode(platform::ByteView bytes) {
  return json::decode<Incoming>(bytes);
}

void to_json(json::Json& out, const Incoming& message) {
  out = json::Json::object();
  json::write(out, "type", std::string(platform::rawValue(message.type)));
  json::write(out, "v", message.v);
  json::write(out, "extId", message.extId);
  json::write(out, "version", message.version);
  json::write(out, "browser", message.browser);
  json::write(out, "profile", message.profile);
  json::write(out, "incognitoAllowed", message.incognitoAllowed);
  json::write(out, "siteAccess", message.siteAccess);
  json::write(out, "rulesVersion", message.rulesVersion);
  json::write(out, "state", message.state);
  json::write(out, "kind", message.kind);
  json::write(out, "sites", message.sites);
  json::write(out, "keywords", message.keywords);
  json::write(out, "site", message.site);
  json::write(out, "page", message.page);
  json::write(out, "day", message.day);
  json::write(out, "host", message.host);
  json::write(out, "seconds", message.seconds);
}

void from_json(const json::Json& in, Incoming& message) {
  json::requireObject(in, "message");
  const auto type = platform::fromRawValue<Incoming::Kind>(json::read<std::string>(in, "type"));
  if (!type) throw json::DecodeError("type: not a message kind");
  message.type = *type;
  message.v = json::read<std::int64_t>(in, "v");
  message.extId = Lenient::read<std::string>(in, "extId");
  message.version = Lenient::read<std::string>(in, "version");
  message.browser = Lenient::read<std::string>(in, "browser");
  message.profile = Lenient::read<std::string>(in, "profile");
  message.incognitoAllowed = Lenient::read<bool>(in, "incognitoAllowed");
  message.siteAccess = Lenient::read<bool>(in, "siteAccess");
  message.rulesVersion = Lenient::rulesVersion(in, "rulesVersion");
  message.state = Lenient::read<std::string>(in, "state");
  message.kind = Lenient::read<std::string>(in, "kind");
  message.sites = Lenient::read<std::vector<std::string>>(in, "sites");
  message.keywords = Lenient::read<std::vector<std::string>>(in, "keywords");
  message.site = Lenient::read<std::string>(in, "site");
  message.page = Lenient::read<std::string>(in, "page");
  message.day = Lenient::read<std::string>(in, "day");
  message.host = Lenient::read<std::string>(in, "host");
  message.seconds = Lenient::read<std::int64_t>(in, "seconds");
}

}  // namespace MacBrowsers::NativeMessage
