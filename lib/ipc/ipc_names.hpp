#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json_fwd.hpp"

namespace MacIPC {

// The version of the inter-process protocol. Its major number is part of the
// service names; the whole version travels in the hello message.
struct IPCVersion {
  std::int64_t major = 0;
  std::int64_t minor = 0;

  static const IPCVersion current;

  // Peers understand each other when their major numbers agree.
  constexpr bool understands(const IPCVersion& other) const { return major == other.major; }

  constexpr auto operator<=>(const IPCVersion&) const = default;
};

inline constexpr IPCVersion IPCVersion::current{1, 0};

// Both keys required, each an integer; further keys are ignored.
void to_json(platform::json::Json& out, const IPCVersion& value);
void from_json(const platform::json::Json& in, IPCVersion& value);

// Every name by which the programs find one another, computed from the
// signing team and the edition's bundle prefix. Nothing is cached: each name
// is built anew from the two fields.
struct IPCNames {
  // The member programs; the raw value is the suffix after the bundle prefix.
  enum class Role { app, agent, net, guardian, nativeHost };
  static constexpr std::array<Role, 5> allRoles = {Role::app, Role::agent, Role::net,
                                                   Role::guardian, Role::nativeHost};

  static constexpr std::string_view kDirectPrefix = "in.corvella.marvane.mac";
  static constexpr std::string_view kStorePrefix = "in.corvella.marvane";
  static constexpr std::string_view kStoreSafariExtension = "in.corvella.marvane.Safari";

  static std::string_view rawValue(Role role);
  // Exact, case-sensitive match with a raw value; the empty string is `app`.
  static std::optional<Role> role(std::string_view rawValue);

  IPCNames(std::string teamID, std::string bundlePrefix)
      : teamID(std::move(teamID)), bundlePrefix(std::move(bundlePrefix)) {}

  std::string teamID;
  std::string bundlePrefix;

  // teamID + ".in.corvella.marvane.mac", in both editions.
  std::string appGroup() const;
  // ".store" exactly for the store edition's prefix, else empty.
  std::string editionTag() const;
  std::string identifier(Role role) const;
  std::string safariExtension() const;
  // The bundle prefix a Safari handler belongs to, from its own identifier.
  static std::string bundlePrefixForSafariExtension(std::optional<std::string_view> identifier);

  std::string networkExtensionServicePrefix(std::int64_t major) const;
  // The prefix + ".b" + build when a build is given (even an empty one).
  std::string networkExtensionService(std::int64_t major,
                                      const std::optional<std::string>& build) const;
  std::string agentService(std::int64_t major) const;
  // Never carries the edition tag.
  std::string guardianService(std::int64_t major) const;

  bool operator==(const IPCNames&) const = default;
};

}  // namespace MacIPC
