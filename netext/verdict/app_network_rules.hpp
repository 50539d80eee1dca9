#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "netext/verdict/browser_doors.hpp"
#include "netext/verdict/flow_facts.hpp"
#include "netext/verdict/shared_value.hpp"

namespace netext::verdict {

// The per-app rules of one snapshot of the enforced state, built member by member by its owner.
// A snapshot is copied for every flow, so the lists, which change only with the policy, are
// shared between copies rather than copied.
struct AppNetworkRules {
  using SigningIDs = std::set<std::string, std::less<>>;
  using ClosedMinutes = std::map<std::string, std::set<int>, std::less<>>;

  // Signing identifiers of the apps the user blocked; each also covers its dotted descendants.
  SharedValue<SigningIDs> deniedSigningIDs;
  // The prefix shared by the signing identifiers of the system's own programs; shared, as the
  // lists are, so that a snapshot copies no text.
  SharedText ownSigningPrefix;
  // The team that signs the system's own programs; without it no flow counts as own.
  std::optional<std::string> ownTeamID;
  // Per app signing identifier (and its dotted descendants), the minutes of the local day at
  // which the app is closed.
  SharedValue<ClosedMinutes> closedAt;
  // The minute of the local day the rules apply at (the same as the filter rules' minute).
  int minute = 0;
  bool blocksOtherBrowsers = false;
  bool blocksVPNApps = false;
  // Per user, the browsers whose door is shut.
  BrowserDoors doors;

  // The flow comes from one of the system's own programs: its team is the own team and its
  // identifier starts with the own prefix.
  bool isOwn(const FlowFacts& facts) const;
  // A Tor app: "tor", "tor-..." or "org.torproject....", in any letter case.
  static bool isTor(std::optional<std::string_view> signingID);
  // The app is blocked by the user, or closed by its schedule at `minute`. Identifiers are
  // compared exactly; an entry covers the identifiers below it after a ".".
  bool isDenied(std::optional<std::string_view> signingID) const;

  friend bool operator==(const AppNetworkRules&, const AppNetworkRules&) = default;
};

}  // namespace netext::verdict
