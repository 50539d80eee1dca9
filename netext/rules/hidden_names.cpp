/*
 * Collects the public names of encrypted-client-hello services and tests a hello's outer name
 * against them, both normalised the same way so that they compare equal.
 */
#include "netext/rules/hidden_names.hpp"

#include "netext/wire/host_name.hpp"

namespace netext::rules {

HiddenNames::HiddenNames(const platform::settings::HiddenNameSettings& settings) {
  for (const auto& name : settings.echPublicNames) {
    if (auto host = wire::HostName::normalised(name)) echPublicNames_.insert(std::move(*host));
  }
}

bool HiddenNames::hidesItsSite(const wire::ClientHello& hello, const FilterRules& rules) const {
  return hidesItsSite(hello, rules.adultBlockerOn());
}

bool HiddenNames::hidesItsSite(const wire::ClientHello& hello, bool adultBlockerOn) const {
  if (!adultBlockerOn || !hello.encryptedClientHello || !hello.serverName) return false;
  wire::HostName::Buffer buffer;
  const auto name = wire::HostName::normalised(*hello.serverName, buffer);
  // An outer name that does not normalise matches nothing, so its connection counts as not hidden.
  return name && echPublicNames_.contains(*name);
}

}  // namespace netext::rules
