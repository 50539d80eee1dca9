#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::settings {

// The family checks: the outside resolvers asked whether a host is an adult site, how each of
// them signals a blocked name, and the names that are never asked about. The defaults are the
// values the product ships with; tests and the bundle's Info.plist may replace any of them.
struct FamilySettings {
  // The DNS-over-HTTPS endpoints, in the order they are tried.
  std::string cloudflareByName = "https://family.cloudflare-dns.com/dns-query";
  // The same service reached by address, for networks whose resolver hides its name.
  std::string cloudflareByAddress = "https://1.1.1.3/dns-query";
  std::string openDNSFamilyShield = "https://doh.familyshield.opendns.com/dns-query";
  std::string adGuardFamily = "https://family.adguard-dns.com/dns-query";
  // The backend's classify endpoint, asked last.
  std::string marvaneServer = "https://api.marvane.corvella.in/api/v1/family/classify";

  // FamilyShield answers a blocked name with an address of its block-page network: this /24
  // prefix, last byte 104 to 110.
  std::array<std::uint8_t, 3> openDNSBlockPrefix = {146, 112, 61};
  // AdGuard answers a blocked name with this one block-page address.
  std::array<std::uint8_t, 4> adGuardBlockAddress = {94, 140, 14, 35};

  // Domains never sent to a family check (each covers its subdomains): the operating-system
  // vendor's own services, certificate revocation and issuance, and captive-portal probes. A
  // check of these would only hold up the machine's own traffic.
  std::vector<std::string> neverAskSuffixes = {
      // The operating-system vendor: main, cloud, content delivery, DNS steering, maps, news,
      // music store and mail.
      "apple.com", "icloud.com", "icloud-content.com", "apple-cloudkit.com", "mzstatic.com",
      "cdn-apple.com", "aaplimg.com", "apple-dns.net", "apple-mapkit.com", "apple.news",
      "itunes.com", "me.com",
      // Certificate authorities: revocation checks (OCSP, CRL) and issuance.
      "digicert.com", "letsencrypt.org", "lencr.org", "sectigo.com", "comodoca.com",
      "usertrust.com", "globalsign.com", "pki.goog", "entrust.net", "identrust.com",
      "amazontrust.com", "godaddy.com",
      // Captive-portal connectivity checks: a mobile system, a second host of the same vendor,
      // a browser, a desktop system and a Linux desktop.
      "connectivitycheck.gstatic.com", "clients3.google.com", "detectportal.firefox.com",
      "msftconnecttest.com", "nmcheck.gnome.org"};

  // Names the DNS proxy refuses while the adult blocker is on: the canary through which
  // browsers learn whether their own encrypted DNS is allowed, and the two names through which
  // the system's private relay finds its relays. NXDOMAIN makes each of them step aside.
  std::vector<std::string> alwaysRefused = {"use-application-dns.net", "mask.icloud.com",
                                            "mask-h2.icloud.com"};
};

}  // namespace platform::settings
