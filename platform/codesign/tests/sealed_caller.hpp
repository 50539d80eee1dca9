#pragma once

// Sealed callers as an installation makes them: the executable in the sealed programs' group
// with its set-group-id bit (platform/codesign/sealed_group.hpp). Tests run as root and make
// the group when the machine has none.

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/codesign/sealed_group.hpp"
#include "platform/codesign/tests/bundle_fixture.hpp"

namespace platform::codesign::testing {

// The sealed programs' group, made when missing. Test programs run side by side may make it
// at once: one wins, and the others find it (or find /etc/group locked, and look again).
inline gid_t sealedGroupForTests() {
  const std::string make = "groupadd --system " + std::string(kSealedGroupName) + " 2>/dev/null";
  for (int attempt = 0; attempt < 50; ++attempt) {
    if (const auto group = findSealedGroup()) return *group;
    if (std::system(make.c_str()) != 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  throw std::runtime_error("cannot make the group " + std::string(kSealedGroupName));
}

// Gives a sealed executable the group and the set-group-id bit, as installing it does. The
// seal covers the file's bytes, not its owner or mode, so it still verifies.
inline void makeSealedCaller(const std::filesystem::path& executable) {
  const gid_t group = sealedGroupForTests();
  if (::chown(executable.c_str(), 0, group) != 0 || ::chmod(executable.c_str(), 02755) != 0) {
    throw std::runtime_error("cannot make a sealed caller of " + executable.string());
  }
}

// sealedProgramCopy, as a sealed caller.
inline std::filesystem::path sealedCallerCopy(const std::filesystem::path& bundle,
                                              const std::string& identifier,
                                              const std::filesystem::path& program,
                                              const TeamKey& key,
                                              const std::string& version = "412") {
  auto executable = sealedProgramCopy(bundle, identifier, program, key, version);
  makeSealedCaller(executable);
  return executable;
}

}  // namespace platform::codesign::testing
