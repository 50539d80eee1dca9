// JSON coding and equality of the plain switch and list sections, and of the
// administrator key section.
#include "lib/policy/policy_document.hpp"
#include "lib/policy/text_equality.hpp"
#include "platform/json/json.hpp"

namespace MacPolicy {

namespace json = platform::json;
using Json = json::Json;

void to_json(Json& out, const PolicyDocument::Blocker& section) {
  out = Json::object();
  json::write(out, "adult", section.adult);
  json::write(out, "strict", section.strict);
  json::write(out, "safeDNS", section.safeDNS);
  json::write(out, "safeSearch", section.safeSearch);
  json::write(out, "youTubeStrict", section.youTubeStrict);
}

void from_json(const Json& in, PolicyDocument::Blocker& section) {
  json::requireObject(in, "blocker");
  PolicyDocument::Blocker read;
  json::readInto(in, "adult", read.adult);
  json::readInto(in, "strict", read.strict);
  json::readInto(in, "safeDNS", read.safeDNS);
  json::readInto(in, "safeSearch", read.safeSearch);
  json::readInto(in, "youTubeStrict", read.youTubeStrict);
  section = read;
}

bool PolicyDocument::Lists::operator==(const Lists& other) const {
  return sameTexts(sites, other.sites) && sameTexts(keywords, other.keywords) &&
         sameTexts(allow, other.allow);
}

void to_json(Json& out, const PolicyDocument::Lists& section) {
  out = Json::object();
  json::write(out, "sites", section.sites);
  json::write(out, "keywords", section.keywords);
  json::write(out, "allow", section.allow);
}

void from_json(const Json& in, PolicyDocument::Lists& section) {
  json::requireObject(in, "lists");
  PolicyDocument::Lists read;
  json::readInto(in, "sites", read.sites);
  json::readInto(in, "keywords", read.keywords);
  json::readInto(in, "allow", read.allow);
  section = std::move(read);
}

void to_json(Json& out, const PolicyDocument::Workarounds& section) {
  out = Json::object();
  json::write(out, "privateWindows", section.privateWindows);
  json::write(out, "newBrowsers", section.newBrowsers);
  json::write(out, "vpnApps", section.vpnApps);
  json::write(out, "virtualMachines", section.virtualMachines);
  json::write(out, "newApps", section.newApps);
  json::write(out, "mirroring", section.mirroring);
}

void from_json(const Json& in, PolicyDocument::Workarounds& section) {
  json::requireObject(in, "workarounds");
  PolicyDocument::Workarounds read;
  json::readInto(in, "privateWindows", read.privateWindows);
  json::readInto(in, "newBrowsers", read.newBrowsers);
  json::readInto(in, "vpnApps", read.vpnApps);
  json::readInto(in, "virtualMachines", read.virtualMachines);
  json::readInto(in, "newApps", read.newApps);
  json::readInto(in, "mirroring", read.mirroring);
  section = read;
}

void to_json(Json& out, const PolicyDocument::Morning& section) {
  out = Json::object();
  json::write(out, "on", section.on);
}

void from_json(const Json& in, PolicyDocument::Morning& section) {
  json::requireObject(in, "morning");
  PolicyDocument::Morning read;
  json::readInto(in, "on", read.on);
  section = read;
}

void to_json(Json& out, const PolicyDocument::AutoPanic& section) {
  out = Json::object();
  json::write(out, "on", section.on);
  json::write(out, "threshold", section.threshold);
  json::write(out, "windowMinutes", section.windowMinutes);
}

void from_json(const Json& in, PolicyDocument::AutoPanic& section) {
  json::requireObject(in, "autoPanic");
  PolicyDocument::AutoPanic read;
  json::readInto(in, "on", read.on);
  json::readInto(in, "threshold", read.threshold);
  json::readInto(in, "windowMinutes", read.windowMinutes);
  section = read;
}

void to_json(Json& out, const PolicyDocument::AIShield& section) {
  out = Json::object();
  json::write(out, "on", section.on);
}

void from_json(const Json& in, PolicyDocument::AIShield& section) {
  json::requireObject(in, "aiShield");
  PolicyDocument::AIShield read;
  json::readInto(in, "on", read.on);
  section = read;
}

void to_json(Json& out, const PolicyDocument::Browsers& section) {
  out = Json::object();
  json::write(out, "lockIn", section.lockIn);
  json::write(out, "requireMarvane", section.requireMarvane);
}

void from_json(const Json& in, PolicyDocument::Browsers& section) {
  json::requireObject(in, "browsers");
  PolicyDocument::Browsers read;
  json::readInto(in, "lockIn", read.lockIn);
  json::readInto(in, "requireMarvane", read.requireMarvane);
  section = read;
}

bool PolicyDocument::Key::operator==(const Key& other) const {
  return holder == other.holder && sameText(kind, other.kind) && sealedAt == other.sealedAt &&
         sameText(account, other.account);
}

void to_json(Json& out, const PolicyDocument::Key& section) {
  out = Json::object();
  if (section.holder) json::write(out, "holder", std::string(platform::rawValue(*section.holder)));
  json::write(out, "kind", section.kind);
  json::write(out, "sealedAt", section.sealedAt);
  json::write(out, "account", section.account);
}

void from_json(const Json& in, PolicyDocument::Key& section) {
  using Holder = PolicyDocument::Key::Holder;
  json::requireObject(in, "key");
  PolicyDocument::Key read;
  // Any word but "ally" names the user's own key: an unknown holder never
  // reads as nobody holding the key.
  if (const auto word = json::readOptional<std::string>(in, "holder")) {
    read.holder = *word == platform::rawValue(Holder::ally) ? Holder::ally : Holder::ember;
  }
  json::readInto(in, "kind", read.kind);
  read.sealedAt = json::readOptional<platform::Date>(in, "sealedAt");
  read.account = json::readOptional<std::string>(in, "account");
  section = std::move(read);
}

}  // namespace MacPolicy
