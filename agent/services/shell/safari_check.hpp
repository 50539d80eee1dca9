#pragma once

// The agent's side of the Safari watch: it gathers what the agent knows of Safari (the Safari
// handler's status file, when Safari was launched and in front, the last wake, the main
// application's answer about the extension), lets the watchdog advance the watch, carries out
// what it asks (register the extension again, ask for a restart of Safari) and publishes the
// watch as "safari-watch.json" for the main application.
//
//   SafariCheck safari(environment);           // loads "safari-watch.json"
//   safari.noteFront(isSafari, now);           // from the application watcher
//   safari.check(now);                         // at start, on wake, on ticks 50 s apart
//
// On this desktop there is no Safari: the SafariPresence stand-in says it never runs, so an
// episode never opens; the build rule may still ask for a registration, which the registry
// stand-in answers as not available.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/services/shell/safari_registration.hpp"
#include "lib/browsers/safari_front.hpp"
#include "lib/browsers/safari_status.hpp"
#include "lib/browsers/safari_watch_state.hpp"
#include "platform/core/date.hpp"
#include "platform/log/logger.hpp"

namespace MarvaneShell {

inline constexpr std::string_view kSafariExtensionIdentifier = "in.corvella.marvane.mac.safari";
inline constexpr std::string_view kSafariBundleIdentifier = "com.apple.Safari";

// Where Safari runs.
class SafariPresence {
 public:
  virtual ~SafariPresence() = default;
  // The launch dates of the running Safari instances (nothing for one that does not tell it);
  // empty when Safari is not running.
  virtual std::vector<std::optional<platform::Date>> launches() = 0;
};

class NoSafari final : public SafariPresence {
 public:
  std::vector<std::optional<platform::Date>> launches() override { return {}; }
};

class SafariCheck {
 public:
  struct Seams {
    std::function<std::filesystem::path()> folder;  // the shared folder
    SafariPresence& safari;
    PluginRegistry& registry;
    // The main application's bundle, when it is found.
    std::function<std::optional<std::filesystem::path>()> mainApp;
    // The system's "/Applications" folder, under its root.
    std::filesystem::path applications;
    // Runs a registration off the main loop.
    std::function<void(std::function<void()>)> background;
    // Posts the restart notice (when notices are allowed).
    std::function<void()> postRestartNotice;
    // Announces a changed watch (BrowserNudge::safariWatch).
    std::function<void()> announce;
    std::optional<std::string> build;  // the agent's CFBundleVersion
    platform::Logger log;              // category "safari"
    platform::Date startedAt;
  };

  explicit SafariCheck(Seams environment);

  void noteFront(bool isSafari, platform::Date at) { front_.set(isSafari, at); }
  void noteWake(platform::Date at) { wokeAt_ = at; }
  void check(platform::Date now);

  const MacBrowsers::SafariWatchState& state() const { return state_; }
  std::optional<platform::Date> lastCheck() const { return lastCheck_; }

  // Safari's launch: the latest launch date of its instances, `startedAt` when none tells it.
  static std::optional<platform::Date> launchedAt(
      const std::vector<std::optional<platform::Date>>& launches, platform::Date startedAt);
  // Whether the main application lies under "/Applications/" (of the given root folder).
  static bool canRegister(const std::optional<std::filesystem::path>& mainApp,
                          const std::filesystem::path& applications);

 private:
  MacBrowsers::SafariStatus readStatus() const;

  Seams env_;
  MacBrowsers::SafariWatchState state_;
  MacBrowsers::SafariFront front_;
  std::optional<platform::Date> wokeAt_;
  std::optional<platform::Date> lastCheck_;
};

}  // namespace MarvaneShell
