// marvane-nmh: the native-messaging host that Chrome, Edge, Brave and Firefox start for the
// browser extension, one process per connection. It serves that connection over standard input
// and output until the input ends, and always exits with status 0.
//
//   marvane-nmh chrome-extension://<id>/                  (Chromium browsers)
//   marvane-nmh <manifest path> <add-on id>               (Firefox)
//
// Its places follow from where it lies: the system root the application is installed under ("/"
// as the system keeps it), the user who runs it, the extension identities the application ships
// with; no environment variable is read. It has no pinned team keys to verify a seal of its own
// with, so it knows no signing team and keeps the user's own shared folder ("Library/Application
// Support/Marvane").
#include <exception>
#include <string>
#include <vector>

#include "nmh/host_program.hpp"
#include "nmh/installation.hpp"
#include "platform/codesign/own_identity.hpp"
#include "platform/paths/paths.hpp"
#include "platform/program/core_dumps.hpp"

int main(int argc, char** argv) {
  // As every sealed program of ours: out of reach of the user's other processes.
  platform::program::keepOutOfCoreDumps();
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  try {
    const auto installation = nmh::Installation::of(platform::codesign::ownExecutablePath());
    return nmh::runHost({.paths = platform::Paths(installation.root),
                         .extension = installation.extension,
                         .arguments = std::move(arguments)});
  } catch (const std::exception&) {
    // A host that cannot even start (no event descriptor, no boot id) still ends as the browser
    // expects of it, with status 0; the extension sees the connection close.
    return 0;
  }
}
