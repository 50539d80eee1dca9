#include "platform/desktop/launcher.hpp"

#include <algorithm>
#include <cctype>

#include "platform/fs/safe_reader.hpp"
#include "platform/plist/property_list.hpp"

namespace platform::desktop {
namespace {

// Info.plist files are a few kilobytes.
constexpr std::size_t kMaxInfoPlist = 1024 * 1024;

bool startsWithLetterCaseAside(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

std::optional<AppLocation> bundleLocation(const std::filesystem::path& bundle) {
  const auto bytes = fs::readFile(bundle / "Contents/Info.plist", {.maxSize = kMaxInfoPlist});
  const auto info = bytes ? plist::parse(*bytes) : std::nullopt;
  const auto name = info ? info->stringAt({"CFBundleExecutable"}) : std::nullopt;
  if (!name || name->empty() || *name == "." || *name == ".." ||
      name->find('/') != std::string::npos) {
    return std::nullopt;
  }
  return AppLocation{.path = bundle, .program = bundle / "Contents/MacOS" / *name, .arguments = {}};
}

bool isWebAddress(std::string_view text) {
  if (std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
      })) {
    return false;
  }
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (startsWithLetterCaseAside(text, scheme)) {
      const auto rest = text.substr(scheme.size());
      return !rest.empty() && rest.front() != '/';
    }
  }
  return false;
}

LaunchOutcome Launcher::open(const std::vector<std::string>& addresses, const AppLocation& app) {
  for (const auto& address : addresses) {
    if (!isWebAddress(address)) return LaunchFailure{LaunchFailure::Kind::notWebAddress, 0};
  }
  return launch(app, addresses);
}

}  // namespace platform::desktop
