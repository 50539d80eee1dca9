// Feeds arbitrary bytes through the readers of browsers' profile files, as a
// user's home may hold anything: the bytes are read as a Chromium
// preferences file, as Firefox's "extensions.json" and as "profiles.ini".
// Whatever they hold, a copy found names the profile it was read for, and a
// settings copy only ever comes from one of the extension's identities.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "lib/browsers/profile_files.hpp"

namespace {

using namespace MacBrowsers;

void check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const platform::Bytes bytes(data, data + size);
  MarvaneExtension ids;
  ids.chromeID = std::string(32, 'a');
  ids.edgeID = std::string(32, 'b');
  ids.developmentID = std::string(32, 'c');
  ids.firefoxID = "x@y";

  std::set<std::string> seen;
  const auto copies = ProfileFiles::chromiumCopies("Default", {bytes, bytes}, ids, seen);
  check(copies.size() <= 3);
  for (const auto& copy : copies) {
    check(copy.profile == "Default" && copy.source != MarvaneCopy::Source::firefoxAddOns);
    if (copy.version) (void)copy.tooOldToConnect();
  }
  if (const auto firefox = ProfileFiles::firefoxCopy("p", bytes, ids)) {
    check(firefox->profile == "p" && !firefox->pausedForPermissions);
  }
  if (const auto paths = ProfileFiles::firefoxProfilePaths(bytes)) {
    for (std::size_t i = 0; i < paths->size(); ++i) {
      for (std::size_t j = i + 1; j < paths->size(); ++j) check(!((*paths)[i] == (*paths)[j]));
    }
  }
  const std::string text(bytes.begin(), bytes.end());
  (void)ProfileFiles::versionFromPath(text);
  (void)ProfileFiles::isVersionFolderName(text);
  (void)isOlderVersion(text, "1.2.0");
  return 0;
}
