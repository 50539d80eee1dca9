#pragma once

#include <array>
#include <string>
#include <vector>

namespace platform::settings {

// One family-filtering DNS-over-HTTPS resolver: its host name and its published addresses.
struct SafeResolverSettings {
  // The DNS-over-HTTPS host; queries go to https://<host>/dns-query.
  std::string host;
  // The published addresses of that service: two IPv4 addresses, then two IPv6 addresses.
  std::array<std::string, 4> servers;
};

// Host names and addresses the content filter and the DNS proxy judge by but that are not part
// of any policy or rule bundle. The defaults are the values the product ships with; tests and
// the bundle's Info.plist may replace any of them.
struct FilterSettings {
  // Host suffixes of public proxies that show another site under a first label of their own,
  // in this order: the web-translation proxy, then the AMP page cache. Each begins with ".".
  std::vector<std::string> proxySuffixes = {".translate.goog", ".cdn.ampproject.org"};

  // The TikTok short-video service: its web, API, video and content-delivery domains. Each
  // entry also covers its subdomains. Seventeen names.
  std::vector<std::string> shortVideoHosts = {
      "tiktok.com",      "tiktokv.com",   "tiktokcdn.com", "tiktokcdn-us.com", "tiktokcdn-eu.com",
      "tiktokv.us",      "tiktokw.us",    "tiktok.us",     "musical.ly",       "muscdn.com",
      "byteoversea.com", "ibytedtos.com", "ibyteimg.com",  "ttwstatic.com",    "tiktokd.org",
      "tiktokv.eu",      "ttlivecdn.com",
  };

  // The three ingress hosts of Apple's iCloud Private Relay; reaching them would tunnel every
  // lookup past the filter, so they are refused as encrypted DNS while the adult blocker is on.
  std::vector<std::string> privateRelayHosts = {"mask.icloud.com", "mask-h2.icloud.com",
                                                "mask-api.icloud.com"};

  // The video site's restricted-mode hosts that the bundle's safe-search map points at: the
  // strict mode, and the moderate mode used instead while strict mode is off.
  std::string youTubeStrictHost = "restrict.youtube.com";
  std::string youTubeModerateHost = "restrictmoderate.youtube.com";

  // The resolver the safe DNS upstream asks.
  SafeResolverSettings cloudflare = {
      "family.cloudflare-dns.com",
      {"1.1.1.3", "1.0.0.3", "2606:4700:4700::1113", "2606:4700:4700::1003"}};
  // A second family-filtering resolver: recognised and let through, never asked.
  SafeResolverSettings adguard = {
      "family.adguard-dns.com",
      {"94.140.14.15", "94.140.15.16", "2a10:50c0::bad1:ff", "2a10:50c0::bad2:ff"}};
};

}  // namespace platform::settings
