// The host program as tests start it: under a temporary system root, for a test user whose
// home lies inside it, and with a development extension id of the test's own. Everything after
// "--" is what a browser would pass.
//
//   nmh_test_host --root DIR [--development-id ID] -- chrome-extension://<id>/
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "nmh/host_program.hpp"
#include "platform/paths/paths.hpp"

int main(int argc, char** argv) {
  std::string root;
  MacBrowsers::MarvaneExtension extension;
  std::vector<std::string> arguments;
  int i = 1;
  for (; i < argc && std::string(argv[i]) != "--"; i += 2) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) break;
    if (flag == "--root") {
      root = argv[i + 1];
    } else if (flag == "--development-id") {
      extension.developmentID = argv[i + 1];
    }
  }
  if (root.empty()) {
    std::cerr << "usage: nmh_test_host --root DIR [--development-id ID] -- ARGUMENTS...\n";
    return 2;
  }
  for (++i; i < argc; ++i) arguments.emplace_back(argv[i]);
  const platform::User user{.uid = ::getuid(), .home = "/home/tester"};
  return nmh::runHost({.paths = platform::Paths(root, user),
                       .extension = extension,
                       .arguments = std::move(arguments)});
}
