#pragma once

// Temporary bundles and team keys for the code identity tests.

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/codesign/sealer.hpp"
#include "platform/codesign/team_keys.hpp"
#include "platform/crypto/ed25519.hpp"
#include "platform/plist/property_list.hpp"

namespace platform::codesign::testing {

inline constexpr const char* kTeam = "R5KX8WQ3TE";
inline constexpr const char* kIdentifier = "in.corvella.marvane.mac.agent";

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "codesign-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline void writeText(const std::filesystem::path& path, const std::string& text,
                      mode_t mode = 0644) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  ::chmod(path.c_str(), mode);
}

inline void writeInfoPlist(const std::filesystem::path& bundle, const std::string& identifier,
                           const std::string& executable, const std::string& version) {
  const plist::Value info(plist::Dictionary{{"CFBundleIdentifier", identifier},
                                            {"CFBundleExecutable", executable},
                                            {"CFBundleVersion", version}});
  const Bytes bytes = plist::write(info, plist::Format::xml);
  writeText(bundle / "Contents/Info.plist", toString(bytes));
}

// A small bundle: Info.plist, an executable "tool", a resource and a link.
inline std::filesystem::path makeBundle(const std::filesystem::path& folder,
                                        const std::string& name = "Agent.app",
                                        const std::string& identifier = kIdentifier) {
  const auto bundle = folder / name;
  writeInfoPlist(bundle, identifier, "tool", "412");
  writeText(bundle / "Contents/MacOS/tool", "#!/bin/sh\nexit 0\n", 0755);
  writeText(bundle / "Contents/Resources/a.txt", "resource a\n");
  std::filesystem::create_directory_symlink("Resources", bundle / "Contents/Current");
  return bundle;
}

// The requirement a service sets for code of `team` with `identifier`.
inline std::string requirementFor(const std::string& identifier, const std::string& team = kTeam) {
  return "anchor apple generic and certificate leaf[subject.OU] = \"" + team +
         "\" and identifier \"" + identifier + "\"";
}

struct TeamKey {
  crypto::ed25519::KeyPair pair = crypto::ed25519::generateKeyPair();

  TeamKeys pinned(const std::string& team = kTeam) const {
    TeamKeys keys;
    keys.keys[team].push_back(pair.publicKey);
    return keys;
  }
};

// Seals a bundle made by makeBundle as its Info.plist says.
inline Seal sealWith(const std::filesystem::path& bundle, const TeamKey& key,
                     const std::string& team = kTeam) {
  return sealBundle(bundle, sealRequestFromInfoPlist(bundle, team), key.pair.privateKey);
}

// A copy of a built program as the executable of a bundle `bundle` sealed by `key` as
// `identifier`; the program's path in it. Tests play our programs with such copies.
inline std::filesystem::path sealedProgramCopy(const std::filesystem::path& bundle,
                                               const std::string& identifier,
                                               const std::filesystem::path& program,
                                               const TeamKey& key,
                                               const std::string& version = "412") {
  const std::string name = program.filename().string();
  writeInfoPlist(bundle, identifier, name, version);
  const auto executable = bundle / "Contents/MacOS" / name;
  std::filesystem::create_directories(executable.parent_path());
  std::filesystem::copy_file(program, executable);
  std::filesystem::permissions(executable, std::filesystem::perms(0755));
  sealWith(bundle, key);
  return executable;
}

}  // namespace platform::codesign::testing
