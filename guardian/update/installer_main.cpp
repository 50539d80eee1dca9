// marvane-install: the program the one-shot install job runs as root. It installs one checked
// update package over the application and ends with status 0 when the new application is in
// place, 1 when it refused or failed (the application is then untouched), 2 for bad usage.
//
//   marvane-install --team-keys FILE --team TEAM --package PKG --target /Applications/Marvane.app
#include <exception>
#include <iostream>
#include <map>
#include <string>

#include "guardian/update/installer.hpp"
#include "platform/program/core_dumps.hpp"

int main(int argc, char** argv) {
  // As every sealed program of ours: out of reach of other processes.
  platform::program::keepOutOfCoreDumps();
  std::map<std::string, std::string> options;
  for (int at = 1; at + 1 < argc; at += 2) options[argv[at]] = argv[at + 1];
  const bool complete = argc % 2 == 1 && options.size() == 4 && options.count("--team-keys") &&
                        options.count("--team") && options.count("--package") &&
                        options.count("--target");
  if (!complete) {
    std::cerr << "usage: marvane-install --team-keys FILE --team TEAM --package PKG --target APP\n";
    return 2;
  }
  try {
    MacUpdate::Installation installation{
        .package = options["--package"],
        .target = options["--target"],
        .team = options["--team"],
        .teamKeys = platform::codesign::readTeamKeysFile(options["--team-keys"]),
    };
    if (const auto problem = MacUpdate::installPackage(installation)) {
      std::cerr << "marvane-install: " << *problem << std::endl;
      return 1;
    }
  } catch (const std::exception& failure) {
    std::cerr << "marvane-install: " << failure.what() << std::endl;
    return 1;
  }
  std::cout << "marvane-install: installed " << options["--target"] << std::endl;
  return 0;
}
