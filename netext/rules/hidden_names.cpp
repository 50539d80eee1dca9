#include "netext/rules/hidden_names.hpp"

#include "netext/wire/host_name.hpp"

namespace MacFilterCore {

HiddenNames::HiddenNames(const platform::settings::HiddenNameSettings& settings) {
  for (const auto& name : settings.echPublicNames) {
    if (auto host = HostName::normalised(name)) echPublicNames_.insert(std::move(*host));
  }
}

bool HiddenNames::hidesItsSite(const ClientHello& hello, const FilterRules& rules) const {
  return hidesItsSite(hello, rules.adultBlockerOn());
}

bool HiddenNames::hidesItsSite(const ClientHello& hello, bool adultBlockerOn) const {
  if (!adultBlockerOn || !hello.encryptedClientHello || !hello.serverName) return false;
  HostName::Buffer buffer;
  const auto name = HostName::normalised(*hello.serverName, buffer);
  return name && echPublicNames_.contains(*name);
}

}  // namespace MacFilterCore
