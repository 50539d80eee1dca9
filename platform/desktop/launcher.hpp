#pragma once

// Finding installed applications and starting them, as the desktop's own launcher does.
//
//   platform::desktop::SpawnLauncher launcher(entries, exits, {});
//   if (auto browser = launcher.locate("com.google.Chrome")) {          // Chromium here
//     launcher.open({"https://marvane.corvella.in/"}, *browser);
//     launcher.launch(*browser, {"--restore-last-session"});
//   }
//
// Arguments are words handed to the program after its own, never read by a shell; an address
// to open must be a web address, so no text from outside becomes an option of the program.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/outcome.hpp"

namespace platform::desktop {

// Where an application lies and what starts it.
struct AppLocation {
  // The sealed bundle's folder, or the desktop entry's file.
  std::filesystem::path path;
  // The program to start, an absolute path.
  std::filesystem::path program;
  // Its own words before the caller's (a desktop entry's command line less its program and
  // field codes).
  std::vector<std::string> arguments;

  bool operator==(const AppLocation&) const = default;
};

// The location of a sealed bundle: the program its Info.plist names (CFBundleExecutable) in
// its Contents/MacOS folder. Nothing when the Info.plist does not read or names no plain file
// name.
std::optional<AppLocation> bundleLocation(const std::filesystem::path& bundle);

// Whether a text may go to an application as a web address: "http://" or "https://" (letter
// case aside) and a host, with no blank or control character anywhere.
bool isWebAddress(std::string_view text);

struct Launched {
  pid_t pid = 0;

  bool operator==(const Launched&) const = default;
};

struct LaunchFailure {
  enum class Kind {
    notStarted,     // the program could not be started; `error` says why
    notWebAddress,  // open(): an address is not a web address; nothing was started
  };
  Kind kind = Kind::notStarted;
  int error = 0;

  bool operator==(const LaunchFailure&) const = default;
};

using LaunchOutcome = Outcome<Launched, LaunchFailure>;

// Thread-safe.
class Launcher {
 public:
  virtual ~Launcher() = default;

  // The installed application with this bundle identifier: the first desktop entry of the ids
  // the settings give it (platform/settings/app_id_settings.hpp), else of the identifier
  // followed by ".desktop". Nothing when none is installed or its program is missing.
  virtual std::optional<AppLocation> locate(std::string_view identifier) = 0;

  // Starts the application detached from the caller (platform/tools/detached_start.hpp): its
  // program with its own words, then `arguments`.
  virtual LaunchOutcome launch(const AppLocation& app,
                               const std::vector<std::string>& arguments) = 0;

  // Opens web addresses in the application: launch() with the addresses as the arguments,
  // once every one of them is a web address; nothing is started otherwise.
  LaunchOutcome open(const std::vector<std::string>& addresses, const AppLocation& app);
};

}  // namespace platform::desktop
