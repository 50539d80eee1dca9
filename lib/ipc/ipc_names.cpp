/*
 * Builds the bundle identifiers and service names from the team and the bundle prefix, and reads
 * and writes the protocol version as JSON. Service names start from appGroup, which ignores the
 * edition, so a name differs between editions only where editionTag is added. Both ends must
 * compute the same text to meet.
 */
#include "lib/ipc/ipc_names.hpp"

#include "platform/core/raw_values.hpp"
#include "platform/json/json.hpp"

namespace MacIPC {
namespace {

// The app's suffix is empty, so its identifier is the bundle prefix itself.
constexpr platform::RawValueTable<IPCNames::Role, 5> kRoles = {{
    {IPCNames::Role::app, ""},
    {IPCNames::Role::agent, ".agent"},
    {IPCNames::Role::net, ".net"},
    {IPCNames::Role::guardian, ".guardian"},
    {IPCNames::Role::nativeHost, ".nmh"},
}};

std::string decimal(std::int64_t value) { return std::to_string(value); }

}  // namespace

void to_json(platform::json::Json& out, const IPCVersion& value) {
  out = platform::json::Json::object();
  platform::json::write(out, "major", value.major);
  platform::json::write(out, "minor", value.minor);
}

void from_json(const platform::json::Json& in, IPCVersion& value) {
  platform::json::requireObject(in, "version");
  value.major = platform::json::read<std::int64_t>(in, "major");
  value.minor = platform::json::read<std::int64_t>(in, "minor");
}

std::string_view IPCNames::rawValue(Role role) { return platform::rawValueIn(kRoles, role); }

std::optional<IPCNames::Role> IPCNames::role(std::string_view rawValue) {
  return platform::fromRawValueIn(kRoles, rawValue);
}

std::string IPCNames::appGroup() const { return teamID + "." + std::string(kDirectPrefix); }

// The comparison is exact: the direct prefix begins with the store prefix, so a prefix match would
// tag both editions as store.
std::string IPCNames::editionTag() const { return bundlePrefix == kStorePrefix ? ".store" : ""; }

std::string IPCNames::identifier(Role role) const {
  return bundlePrefix + std::string(rawValue(role));
}

std::string IPCNames::safariExtension() const {
  // A fixed name, since the store extension ends in ".Safari" with a capital, which appending
  // ".safari" would not give.
  if (editionTag() == ".store") return std::string(kStoreSafariExtension);
  return bundlePrefix + ".safari";
}

// A missing identifier or any other text counts as the direct edition.
std::string IPCNames::bundlePrefixForSafariExtension(std::optional<std::string_view> identifier) {
  if (identifier && *identifier == kStoreSafariExtension) return std::string(kStorePrefix);
  return std::string(kDirectPrefix);
}

std::string IPCNames::networkExtensionServicePrefix(std::int64_t major) const {
  return appGroup() + editionTag() + ".net.v" + decimal(major);
}

// For team T, the store edition, major 1 and build 42 this gives
// "T.in.corvella.marvane.mac.store.net.v1.b42".
std::string IPCNames::networkExtensionService(std::int64_t major,
                                              const std::optional<std::string>& build) const {
  std::string name = networkExtensionServicePrefix(major);
  if (build) name += ".b" + *build;
  return name;
}

std::string IPCNames::agentService(std::int64_t major) const {
  return appGroup() + editionTag() + ".agent.v" + decimal(major);
}

// Without the tag, both editions of one team arrive at the same guardian name for a given major.
std::string IPCNames::guardianService(std::int64_t major) const {
  return appGroup() + ".guardian.v" + decimal(major);
}

}  // namespace MacIPC
