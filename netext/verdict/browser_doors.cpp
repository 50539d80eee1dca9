/*
 * Decides whether a flow meets a shut browser door and which hosts stay reachable behind one. The
 * user id that AuditToken::euid reads from a token is the kind of key isShut looks up, before it
 * compares the app's identifier with the doors shut for that user. Reachable normalises hosts both
 * when it stores them and when it is asked, so the two sides compare in one form.
 */
#include "netext/verdict/browser_doors.hpp"

#include <algorithm>

#include "netext/verdict/browser_identity.hpp"
#include "netext/wire/host_name.hpp"

namespace netext::verdict {

BrowserDoors::Reachable::Reachable(const platform::settings::BrowserDoorSettings& settings) {
  for (const auto& host : settings.reachable) {
    if (auto name = wire::HostName::normalised(host)) hosts_.insert(std::move(*name));
  }
}

bool BrowserDoors::Reachable::reaches(std::string_view host) const {
  wire::HostName::Buffer buffer;
  const auto name = wire::HostName::normalised(host, buffer);
  if (!name) return false;
  for (std::optional<std::string_view> suffix = *name; suffix;
       suffix = wire::HostName::parent(*suffix)) {
    if (hosts_.contains(*suffix)) return true;
  }
  return false;
}

bool BrowserDoors::isDoorName(std::string_view name) noexcept {
  return std::any_of(browsers.begin(), browsers.end(),
                     [&](const Door& door) { return door.name == name; });
}

// A user whose set of names is empty has no shut door, so this can be true while the map still
// holds entries.
bool BrowserDoors::isEmpty() const noexcept {
  return std::all_of(shut.begin(), shut.end(),
                     [](const auto& entry) { return entry.second.empty(); });
}

bool BrowserDoors::isShut(std::optional<std::uint32_t> uid,
                          std::optional<std::string_view> signingID) const {
  if (!uid) return false;
  const auto doors = shut.find(*uid);
  if (doors == shut.end() || doors->second.empty()) return false;
  // This must precede the prefix match: "com.google.Chrome.beta" extends "com.google.Chrome" by a
  // dotted part and would otherwise meet the chrome door.
  if (!signingID || BrowserIdentity::isOther(signingID)) return false;
  for (const std::string& name : doors->second) {
    const auto door = std::find_if(browsers.begin(), browsers.end(),
                                   [&](const Door& known) { return known.name == name; });
    if (door == browsers.end()) continue;
    for (std::size_t i = 0; i < door->count; ++i) {
      const std::string_view id = door->signingIDs[i];
      if (signingID->starts_with(id) &&
          (signingID->size() == id.size() || (*signingID)[id.size()] == '.')) {
        return true;
      }
    }
  }
  return false;
}

std::optional<std::uint32_t> AuditToken::euid(std::optional<platform::ByteView> token) noexcept {
  if (!token || token->size() != size) return std::nullopt;
  // Bytes 4 to 7, lowest first: F5 01 00 00 gives 245 + 256 = 501.
  const platform::ByteView word = token->subspan(4, 4);
  return std::uint32_t{word[0]} | (std::uint32_t{word[1]} << 8) | (std::uint32_t{word[2]} << 16) |
         (std::uint32_t{word[3]} << 24);
}

}  // namespace netext::verdict
