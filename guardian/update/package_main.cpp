// marvane-package: packs a sealed application into the signed update package the guardian
// installs, signed by the team's key and, when given, by the notary's.
//
//   marvane-package --team TEAM --key PRIVATE [--notary-key PRIVATE] [--identifier ID]
//                   APP PACKAGE
//
// The keys are the private seeds marvane-seal's keygen writes (mode 0600 or stricter, never
// printed). The application must already be sealed (tools/seal-bundle.sh); the package is
// written whole or not at all. Exit status: 0 written, 1 failed, 2 wrong usage.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "guardian/update/signed_package.hpp"
#include "platform/codesign/sealer.hpp"
#include "platform/program/program.hpp"

namespace {

namespace fs = std::filesystem;
using platform::program::Exit;

constexpr const char* kUsage =
    "usage: marvane-package --team TEAM --key PRIVATE [--notary-key PRIVATE] [--identifier ID]\n"
    "                       APP PACKAGE\n";

struct Options {
  std::string team;
  std::optional<fs::path> key;
  std::optional<fs::path> notaryKey;
  std::string identifier = "in.corvella.marvane.mac";
  std::vector<std::string> paths;
};

int run(const Options& options) {
  if (options.team.empty() || !options.key || options.paths.size() != 2) {
    throw Exit{2, "--team, --key, APP and PACKAGE are needed"};
  }
  const fs::path app = options.paths[0];
  const fs::path package = options.paths[1];
  if (!fs::is_directory(app)) throw Exit{1, "not an application folder: " + app.string()};
  const auto teamKey = platform::codesign::readSigningKey(*options.key);
  std::optional<platform::crypto::SecretBytes> notaryKey;
  if (options.notaryKey) notaryKey = platform::codesign::readSigningKey(*options.notaryKey);
  MacUpdate::writeSignedPackage(package, app,
                                {.team = options.team,
                                 .identifier = options.identifier,
                                 .teamKey = teamKey,
                                 .notaryKey = notaryKey ? &*notaryKey : nullptr});
  std::cout << "wrote " << package.string() << (notaryKey ? " (notarized)" : "") << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  platform::program::Program program("marvane-package",
                                     {.dumpable = false, .usage = kUsage, .help = true});
  Options options;
  program.option("--team", "TEAM", [&](const std::string& value) { options.team = value; })
      .option("--key", "PRIVATE", [&](const std::string& value) { options.key = value; })
      .option("--notary-key", "PRIVATE",
              [&](const std::string& value) { options.notaryKey = value; })
      .option("--identifier", "ID", [&](const std::string& value) { options.identifier = value; })
      .rest("APP PACKAGE",
            [&](std::vector<std::string> words) { options.paths = std::move(words); });
  return program.run(argc, argv, [&] { return run(options); });
}
