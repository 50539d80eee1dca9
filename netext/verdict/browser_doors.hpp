#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "netext/rules/host_set.hpp"
#include "platform/core/bytes.hpp"
#include "platform/settings/browser_door_settings.hpp"

namespace netext::verdict {

// Per user, the browsers whose door is shut because they run without the system's browser
// extension. A shut browser may reach only the hosts it needs to install the extension.
struct BrowserDoors {
  // One door: its name and the signing identifiers of the browser behind it.
  struct Door {
    std::string_view name;
    std::array<std::string_view, 2> signingIDs;
    std::size_t count;  // how many of signingIDs are used
  };

  // The closed set of door names; no other name is accepted.
  static constexpr std::array<Door, 4> browsers{{
      {"chrome", {"com.google.Chrome", ""}, 1},
      {"brave", {"com.brave.Browser", ""}, 1},
      {"edge", {"com.microsoft.edgemac", ""}, 1},
      {"firefox", {"org.mozilla.firefox", "org.mozilla.plugincontainer"}, 2},
  }};

  // The hosts a shut browser may still reach, each with its subdomains. Immutable once made.
  class Reachable {
   public:
    // The settings' hosts in canonical form; entries that do not normalise are left out.
    explicit Reachable(const platform::settings::BrowserDoorSettings& settings = {});
    // Whether the host, normalised, is one of the hosts or a subdomain of one.
    bool reaches(std::string_view host) const;
    const rules::HostSet& hosts() const noexcept { return hosts_; }

   private:
    rules::HostSet hosts_;
  };

  // The door names shut per user id.
  std::map<std::uint32_t, std::set<std::string>> shut;

  static bool isDoorName(std::string_view name) noexcept;

  // True when no user has a shut door.
  bool isEmpty() const noexcept;

  // Whether a flow of this user and app meets a shut door. Other browsers (beta and nightly
  // builds included) are judged by their own rule, never by a door.
  bool isShut(std::optional<std::uint32_t> uid, std::optional<std::string_view> signingID) const;
  // The same for the facts of a flow (anything with `uid` and `signingID`).
  template <class Facts>
  bool isShut(const Facts& facts) const {
    return isShut(facts.uid, facts.signingID);
  }

  friend bool operator==(const BrowserDoors&, const BrowserDoors&) = default;
};

// The kernel's audit token of a process, as the flow hands it over.
struct AuditToken {
  static constexpr std::size_t size = 32;
  // The effective user id (the second 32-bit word, little-endian); none unless the token is
  // exactly 32 bytes.
  static std::optional<std::uint32_t> euid(std::optional<platform::ByteView> token) noexcept;
};

}  // namespace netext::verdict
