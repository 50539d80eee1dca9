#include "lib/health/mac_facts.hpp"

#include <vector>

#include "platform/json/json.hpp"

namespace MacHealth {

using platform::json::Json;

void to_json(Json& out, const MacFacts& facts) {
  using platform::json::write;
  out = Json::object();
  write(out, "bootSession", facts.bootSession);
  write(out, "safeBoot", facts.safeBoot);
  write(out, "sipEnabled", facts.sipEnabled);
  write(out, "guestEnabled", facts.guestEnabled);
  write(out, "everydayIsAdmin", facts.everydayIsAdmin);
  if (facts.accounts) {
    write(out, "accounts",
          std::vector<std::string>(facts.accounts->begin(), facts.accounts->end()));
  }
  write(out, "filterEnabled", facts.filterEnabled);
  write(out, "lockInProfileInstalled", facts.lockInProfileInstalled);
  write(out, "nativeHostShadowed", facts.nativeHostShadowed);
  write(out, "clockJump", facts.clockJump);
  write(out, "bundleTrusted", facts.bundleTrusted);
}

void from_json(const Json& in, MacFacts& facts) {
  using platform::json::readOptional;
  platform::json::requireObject(in, "machine facts");
  facts.bootSession = platform::json::read<std::string>(in, "bootSession");
  facts.safeBoot = readOptional<bool>(in, "safeBoot");
  facts.sipEnabled = readOptional<bool>(in, "sipEnabled");
  facts.guestEnabled = readOptional<bool>(in, "guestEnabled");
  facts.everydayIsAdmin = readOptional<bool>(in, "everydayIsAdmin");
  facts.accounts.reset();
  if (auto names = readOptional<std::vector<std::string>>(in, "accounts")) {
    facts.accounts.emplace(names->begin(), names->end());
  }
  facts.filterEnabled = readOptional<bool>(in, "filterEnabled");
  facts.lockInProfileInstalled = readOptional<bool>(in, "lockInProfileInstalled");
  facts.nativeHostShadowed = readOptional<bool>(in, "nativeHostShadowed");
  facts.clockJump = readOptional<double>(in, "clockJump");
  facts.bundleTrusted = readOptional<bool>(in, "bundleTrusted");
}

platform::Bytes MacFacts::encoded() const { return platform::json::encode(*this); }

std::optional<MacFacts> MacFacts::decode(platform::ByteView bytes) {
  return platform::json::decode<MacFacts>(bytes);
}

}  // namespace MacHealth
