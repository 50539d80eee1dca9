#pragma once

// The native-messaging host as a program: everything but the fixed choices
// of its entry, so that tests can run the same program under a temporary
// system root and with extension identities of their own.
//
//   return nmh::runHost({.paths = platform::Paths("/"), .arguments = {argv + 1, argv + argc}});

#include <optional>
#include <string>
#include <vector>

#include "lib/browsers/marvane_extension.hpp"
#include "platform/paths/paths.hpp"

namespace nmh {

struct HostSetup {
  platform::Paths paths;
  // The program's own signing team, which names the shared folder; none
  // gives the user's own folder.
  std::optional<std::string> teamID{};
  MacBrowsers::MarvaneExtension extension{};
  // What the browser passed, the program's own path left out.
  std::vector<std::string> arguments{};
  int input = 0;
  int output = 1;
};

// Serves one connection until it ends, with SIGPIPE ignored for the process: the caller identified
// from the parent process and the arguments, the beats folder made, standard input read and the
// three notifications observed on one loop. The exit status, always 0.
int runHost(const HostSetup& setup);

}  // namespace nmh
