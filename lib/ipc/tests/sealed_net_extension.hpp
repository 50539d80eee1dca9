#pragma once

// The network extension as a test root holds it: a copy of the built marvane-net in the system
// extensions folder, its Info.plist naming its service as the extension's clients look it up,
// sealed by the test's team key.

#include <sys/stat.h>

#include <filesystem>

#include "lib/ipc/ipc_names.hpp"
#include "platform/codesign/tests/bundle_fixture.hpp"
#include "platform/paths/paths.hpp"
#include "platform/plist/property_list.hpp"

namespace MacIPC::testing {

// Installs `program` as the sealed extension under `paths`; its executable's path.
inline std::filesystem::path sealedNetExtension(const platform::Paths& paths, const IPCNames& names,
                                                const std::filesystem::path& program,
                                                const platform::codesign::testing::TeamKey& key) {
  const auto extension =
      paths.systemExtensionsFolder() / "in.corvella.marvane.mac.net.systemextension";
  const platform::plist::Value info(platform::plist::Dictionary{
      {"CFBundleIdentifier", names.identifier(IPCNames::Role::net)},
      {"CFBundleExecutable", "marvane-net"},
      {"CFBundleVersion", "698"},
      {"NetworkExtension",
       platform::plist::Dictionary{{"NEMachServiceName", names.networkExtensionServicePrefix(
                                                             IPCVersion::current.major)}}}});
  platform::codesign::testing::writeText(
      extension / "Contents/Info.plist",
      platform::toString(platform::plist::write(info, platform::plist::Format::xml)));
  const auto executable = extension / "Contents/MacOS/marvane-net";
  std::filesystem::create_directories(executable.parent_path());
  std::filesystem::copy_file(program, executable);
  ::chmod(executable.c_str(), 0755);
  platform::codesign::testing::sealWith(extension, key);
  return executable;
}

}  // namespace MacIPC::testing
