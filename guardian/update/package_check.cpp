/*
 * Turns the text output of the package tools and the property list of the packaged application
 * into plain facts, then judges them against the release manifest. Tool output is cut into
 * trimmed, non-empty lines, and a signature or Gatekeeper fact holds only when the expected
 * wording is found. The judgement is made first without the application; when contentsDecide says
 * that the earlier tests passed, the application is read and the facts are judged again.
 */
#include "guardian/update/package_check.hpp"

#include <algorithm>
#include <vector>

#include "lib/health/bundle_build.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/plist/property_list.hpp"

namespace MacUpdate {
namespace {

constexpr std::string_view kDistributionStatus =
    "Status: signed by a developer certificate issued by Apple for distribution";
constexpr std::string_view kNotarizedLine = "Notarization: trusted by the Apple notary service";
constexpr std::string_view kInstallerPrefix = "Developer ID Installer: ";

// The break characters of the lines, as UTF-8: LF, CR, VT, FF, NEL, LS, PS.
std::size_t breakLength(std::string_view text, std::size_t at) {
  // The result is the byte length of the break, or 0 for none; CR LF counts as one break of two
  // bytes.
  const auto c = static_cast<unsigned char>(text[at]);
  if (c == '\n' || c == '\r' || c == '\v' || c == '\f') {
    return c == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
  }
  if (c == 0xC2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) == 0x85)
    return 2;
  if (c == 0xE2 && at + 2 < text.size() && static_cast<unsigned char>(text[at + 1]) == 0x80 &&
      (static_cast<unsigned char>(text[at + 2]) == 0xA8 ||
       static_cast<unsigned char>(text[at + 2]) == 0xA9)) {
    return 3;
  }
  return 0;
}

// Length of a space separator (not a line break) at `at`: ASCII space and tab, no-break space,
// the Unicode spaces U+1680, U+2000-U+200A, U+202F, U+205F and U+3000.
std::size_t spaceLength(std::string_view text, std::size_t at) {
  // Bytes past the end read as 0, so a sequence cut short by the end of the text matches no space.
  const auto byte = [&](std::size_t i) {
    return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
  };
  const unsigned char c = byte(at);
  if (c == ' ' || c == '\t') return 1;
  if (c == 0xC2 && byte(at + 1) == 0xA0) return 2;
  if (c == 0xE1 && byte(at + 1) == 0x9A && byte(at + 2) == 0x80) return 3;
  // The upper bound alone would let that 0 through, hence the lower bound as well.
  if (c == 0xE2 && byte(at + 1) == 0x80 && (byte(at + 2) <= 0x8A || byte(at + 2) == 0xAF) &&
      byte(at + 2) >= 0x80) {
    return 3;
  }
  if (c == 0xE2 && byte(at + 1) == 0x81 && byte(at + 2) == 0x9F) return 3;
  if (c == 0xE3 && byte(at + 1) == 0x80 && byte(at + 2) == 0x80) return 3;
  return 0;
}

std::string_view trimmed(std::string_view line) {
  while (!line.empty()) {
    const auto n = spaceLength(line, 0);
    if (n == 0) break;
    line.remove_prefix(n);
  }
  while (!line.empty()) {
    bool cut = false;
    // Going backwards, the length of the last character is unknown, so suffixes of one to three
    // bytes are tried and one is cut only if it is exactly one space: E3 80 80 matches at n = 3,
    // not on its trailing 80 bytes.
    for (std::size_t n = 1; n <= 3 && n <= line.size(); ++n) {
      if (spaceLength(line, line.size() - n) == n) {
        line.remove_suffix(n);
        cut = true;
        break;
      }
    }
    if (!cut) break;
  }
  return line;
}

// Non-empty trimmed lines.
std::vector<std::string_view> lines(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  const auto take = [&](std::size_t end) {
    const auto line = trimmed(text.substr(start, end - start));
    if (!line.empty()) out.push_back(line);
  };
  for (std::size_t at = 0; at < text.size();) {
    if (const auto n = breakLength(text, at)) {
      take(at);
      at += n;
      start = at;
    } else {
      ++at;
    }
  }
  take(text.size());
  return out;
}

std::optional<long long> decimal(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Eighteen digits always fit a long long, so the loop below cannot overflow.
  if (text.empty() || text.size() > 18) return std::nullopt;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

bool isTeamIdentifier(std::string_view text) {
  return text.size() == 10 && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
         });
}

void readLeaf(std::string_view leaf, PackageSignature& out) {
  if (!leaf.starts_with(kInstallerPrefix)) return;
  out.developerIDInstaller = true;
  // The last opening bracket is used, so a name with brackets of its own still works: "Name (X)
  // (ABCDE12345)" gives ABCDE12345. The installer flag stays set when no team can be read; the
  // missing team is left to the team test in refusal.
  const auto open = leaf.rfind('(');
  if (!leaf.ends_with(")") || open == std::string_view::npos) return;
  const auto team = leaf.substr(open + 1, leaf.size() - open - 2);
  if (isTeamIdentifier(team)) out.teamID = std::string(team);
}

}  // namespace

PackageSignature PackageSignature::parse(std::string_view pkgutil) {
  PackageSignature out;
  std::vector<std::string_view> chain;
  for (const auto line : lines(pkgutil)) {
    if (line.starts_with("Status:")) {
      // The whole line must match, and a later Status line overrides an earlier one.
      out.signedForDistribution = line == kDistributionStatus;
    } else if (line.starts_with("Notarization:")) {
      out.notarized = line == kNotarizedLine;
    } else if (const auto dot = line.find('.'); dot != std::string_view::npos) {
      const auto number = decimal(line.substr(0, dot));
      // A certificate counts only if its number is the next one expected, so "1.", "2.", "3."
      // build the chain from the leaf up, and a line with anything else before its first dot is
      // passed over.
      if (number && *number == static_cast<long long>(chain.size()) + 1) {
        chain.push_back(trimmed(line.substr(dot + 1)));
      }
    }
  }
  if (!chain.empty()) readLeaf(chain.front(), out);
  // The length test guards the index; further certificates may stand between the second and the
  // root.
  out.appleChain = chain.size() >= 3 && chain[1] == "Developer ID Certification Authority" &&
                   chain.back() == "Apple Root CA";
  return out;
}

bool GatekeeperAnswer::accepted(std::string_view spctl, int status) {
  if (status != 0) return false;
  bool accepted = false;
  bool notarizedSource = false;
  // The two lines may come in either order, and neither is enough alone.
  for (const auto line : lines(spctl)) {
    accepted = accepted || line.ends_with(": accepted");
    notarizedSource = notarizedSource || line == "source=Notarized Developer ID";
  }
  return accepted && notarizedSource;
}

std::optional<PackagedApp> PackagedApp::read(platform::ByteView infoPlist) {
  const auto plist = platform::plist::parse(infoPlist);
  if (!plist || !plist->dictionary()) return std::nullopt;
  const auto* identifier = plist->find("CFBundleIdentifier");
  const auto* version = plist->find("CFBundleShortVersionString");
  const auto* build = plist->find("CFBundleVersion");
  // A value of another type counts as missing, so a numeric CFBundleVersion gives nothing.
  if (!identifier || !identifier->string() || !version || !version->string() || !build ||
      !build->string()) {
    return std::nullopt;
  }
  const auto number = MacHealth::buildNumber(*build->string());
  if (!number) return std::nullopt;
  return PackagedApp{*identifier->string(), *version->string(), *number};
}

std::optional<PackagedApp> PackagedApp::inExpandedProduct(const std::filesystem::path& folder) {
  std::error_code error;
  std::vector<std::filesystem::path> found;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    const auto plist = it->path() / "Payload/Marvane.app/Contents/Info.plist";
    if (std::filesystem::exists(plist, error)) found.push_back(plist);
  }
  // Two matching applications are ambiguous, so neither is read; a missing folder also ends here,
  // with none found.
  if (found.size() != 1) return std::nullopt;
  const auto bytes =
      platform::fs::readFile(found.front(), {.maxSize = platform::plist::kMaxPlistSize});
  if (!bytes) return std::nullopt;
  return read(*bytes);
}

namespace PackageCheck {

std::optional<PackageRefusal> refusal(const Facts& facts) {
  std::string digest = facts.sha256;
  // Only the computed digest is lowered, so the manifest's must already be in lower case to match.
  std::transform(digest.begin(), digest.end(), digest.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const auto& signature = facts.signature;
  if (facts.size != facts.manifest.size || digest != facts.manifest.sha256) {
    return PackageRefusal::notWhatWasListed;
  }
  if (!signature.signedForDistribution || !signature.developerIDInstaller ||
      !signature.appleChain) {
    return PackageRefusal::notSigned;
  }
  if (!signature.teamID || *signature.teamID != facts.teamID) return PackageRefusal::otherTeam;
  if (!signature.notarized) return PackageRefusal::notNotarized;
  if (!facts.gatekeeper) return PackageRefusal::gatekeeper;
  // Facts without an application stop here, and notMarvane is the value contentsDecide looks for.
  if (!facts.app || facts.app->bundleID != bundleID) return PackageRefusal::notMarvane;
  if (facts.app->build != facts.manifest.build || facts.app->version != facts.manifest.version) {
    return PackageRefusal::notTheRelease;
  }
  // An unknown installed build is refused like an equal or newer one: against a package of build
  // 120, an installed 120 gives notNewer and 119 passes.
  if (!facts.installedBuild || *facts.installedBuild >= facts.app->build) {
    return PackageRefusal::notNewer;
  }
  return std::nullopt;
}

bool contentsDecide(std::optional<PackageRefusal> refusalWithoutApp) {
  // This is meaningful only for a refusal made with no application in the facts, since a foreign
  // bundle identifier yields the same value.
  return refusalWithoutApp == PackageRefusal::notMarvane;
}

bool worthAnotherLook(const PackageSignature& signature, bool gatekeeper, std::string_view teamID) {
  // Looking again can help only while notarization or Gatekeeper's acceptance is outstanding; a
  // wrong signature or team gives false, and so does a package that already has both.
  return signature.signedForDistribution && signature.developerIDInstaller &&
         signature.appleChain && signature.teamID && *signature.teamID == teamID &&
         (!signature.notarized || !gatekeeper);
}

}  // namespace PackageCheck

}  // namespace MacUpdate
