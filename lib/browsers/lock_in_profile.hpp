#pragma once

// The browser lock-in profile: a configuration profile that forces policies
// into Chrome, Edge, Brave and Firefox so that private and guest windows,
// new browser profiles, proxies and proxy extensions, the browsers' own
// encrypted DNS and developer access to extensions stay off. It installs no
// extension, and never blocks the product's own.
//
//   const auto profile = MacBrowsers::LockInProfile::current();
//   platform::Bytes bytes = profile.data();      // the XML property list
//   writeSomewhere(profile.fileName(), bytes);   // the main application's work
//
// A small marker payload in the preference domain "in.corvella.marvane.mac.lockin"
// records the profile's version and private-windows choice, so the read-back
// can tell the profile in force from an outdated one or the other choice.
// Every payload UUID is derived from its identifier, the version and the
// choice: the same profile always gets the same UUIDs.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lib/browsers/locked_browser.hpp"
#include "lib/browsers/marvane_extension.hpp"
#include "platform/core/bytes.hpp"
#include "platform/plist/property_list.hpp"

namespace MacBrowsers {

struct LockInProfile {
  // The browsers that get a payload, in payload order.
  std::vector<LockedBrowser> browsers{};
  // Further Chromium extensions to block in Chrome, Edge and Brave.
  std::vector<std::string> blockedChromeExtensions{};
  // Further Firefox add-ons to block.
  std::vector<std::string> blockedFirefoxExtensions{};
  // Block proxy and VPN extensions (Chromium by permission, Firefox by the
  // known add-ons).
  bool blockProxyExtensions = true;
  // False gives the variant that leaves private windows allowed.
  bool privateWindowsOff = true;
  // Written into the marker and into every payload UUID.
  std::int64_t version = 3;

  static constexpr std::string_view identifier = "in.corvella.marvane.lockin";
  static constexpr std::string_view markerDomain = "in.corvella.marvane.mac.lockin";
  static constexpr std::string_view markerVersionKey = "ProfileVersion";
  static constexpr std::string_view markerBrowsersKey = "Browsers";
  static constexpr std::string_view markerPrivateWindowsKey = "PrivateWindowsOff";
  static constexpr std::int64_t currentVersion = 3;

  // The wanted profile: every browser (chrome, edge, brave, firefox), no
  // further extensions, proxy extensions blocked, the current version.
  static LockInProfile current(bool privateWindowsOff = true);

  // "Marvane browser protection.mobileconfig", or the private-windows-allowed
  // name.
  std::string fileName() const;

  // The policies forced into one browser. The product's own extension
  // identifiers (`ids.knownIDs()`) and "*" never get a block entry of their
  // own.
  platform::plist::Dictionary policies(LockedBrowser browser,
                                       const MarvaneExtension& ids = {}) const;

  // The whole profile: the outer dictionary with one payload per browser and
  // the marker last.
  platform::plist::Dictionary profile(const MarvaneExtension& ids = {}) const;

  // profile() as an XML property list. Throws platform::plist::PlistError
  // when the serialiser refuses a value (an identifier that is not UTF-8).
  platform::Bytes data(const MarvaneExtension& ids = {}) const;

  bool operator==(const LockInProfile&) const = default;
};

// The UUID derived from a text: the first 16 bytes of its SHA-256 digest,
// marked as a name-based UUID (version 5, RFC 4122 variant), in upper-case
// hexadecimal groups of 8-4-4-4-12. "abc" gives
// BA7816BF-8F01-5FEA-8141-40DE5DAE2223.
std::string payloadUUID(std::string_view text);

}  // namespace MacBrowsers
