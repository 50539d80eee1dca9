#pragma once

// The browsers on this desktop: which of the four supported ones are installed and running,
// their icons and facts, opening a web address in one of them, and quitting one and starting
// it again (which brings the browser lock-in profile and the extension into a browser that was
// open before they came). Everything goes through the desktop layers: the launcher finds and
// starts applications, the running applications list and quit them.
//
//   BrowserApps browsers({.main = mainQueue, .clock = clock, .apps = runningApps,
//                         .identities = identities, .launcher = launcher, .home = home,
//                         .user = "alice", .enrolled = [&](Date now) { return mdm.isEnrolled(now);
//                         }});
//   browsers.open("https://chromewebstore.google.com/…", LockedBrowser::chrome);
//   browsers.reopen(LockedBrowser::chrome, [](BrowserApps::ReopenOutcome outcome) { … });
//
// Main thread only; `reopen` waits for the old instances on the main queue's timers, never
// blocking it, and hands its outcome back there once.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agent/core/browsers/browsers_board.hpp"
#include "lib/browsers/locked_browser.hpp"
#include "lib/browsers/native_beat.hpp"
#include "platform/clock/clock.hpp"
#include "platform/desktop/app_identity.hpp"
#include "platform/desktop/apps.hpp"
#include "platform/desktop/launcher.hpp"
#include "platform/log/logger.hpp"
#include "platform/queue/executor.hpp"

namespace MarvaneGuides {

class BrowserApps {
 public:
  using Browser = MacBrowsers::LockedBrowser;
  using Beats = std::map<Browser, std::vector<MacBrowsers::NativeMessage::Beat>>;

  static constexpr std::string_view safari = "com.apple.Safari";
  // Seconds between looks at a browser that was asked to quit.
  static constexpr double pollInterval = 0.25;

  enum class ReopenOutcome {
    reopened,      // every instance quit (or none ran) and the browser was started again
    didNotQuit,    // an instance still ran at the deadline; the browser was not started
    notInstalled,  // no application has the browser's identifier; nothing was quit
    notStarted,    // every instance quit, but the browser could not be started again
  };

  struct Seams {
    platform::Executor& main;
    const platform::Clock& clock;
    platform::desktop::RunningApps& apps;
    platform::desktop::AppIdentities& identities;
    platform::desktop::Launcher& launcher;
    // The user's home (the browsers' profiles) and login name (managed settings).
    std::filesystem::path home;
    std::string user;
    // The system root and the Firefox application under it, for the managed-settings test.
    std::filesystem::path root = "/";
    std::filesystem::path firefoxApp = "/Applications/Firefox.app";
    // Whether the machine is enrolled in device management, asked only when the managed
    // settings would keep the extension out.
    std::function<bool(platform::Date)> enrolled;
    // Category "browsers"; failures to start a browser are logged there.
    platform::Logger log;
  };

  explicit BrowserApps(Seams parts);
  // Pending reopens end without calling back.
  ~BrowserApps();
  BrowserApps(const BrowserApps&) = delete;
  BrowserApps& operator=(const BrowserApps&) = delete;

  std::optional<platform::desktop::AppLocation> appURL(Browser browser);
  // The running instances with the browser's identifier, in the order the system lists them.
  std::vector<platform::desktop::RunningApp> runningInstances(Browser browser);
  std::vector<platform::desktop::RunningApp> runningInstances(std::string_view bundleID);
  // Every supported browser's facts, chrome, edge, brave, firefox.
  std::map<Browser, MarvaneBrowsers::BrowserFacts> facts(const Beats& beats);
  // The icon its desktop entry names (a theme icon's name or a file), when it is installed
  // and names one.
  std::optional<std::string> icon(std::string_view bundleID);
  // The icons of the four browsers and Safari, by identifier; none for one not installed.
  std::map<std::string, std::string> icons();

  // Whether a text may be handed to a browser as an address: an "http", "https" or "file"
  // address with no blank or control character.
  static bool isOpenable(std::string_view address);
  // Opens the address in the browser (after "--", so it is never read as an option); false
  // when the browser is not installed, the address is not openable or the start failed.
  bool open(std::string_view address, Browser browser);
  bool openInSafari(std::string_view address);

  void reopen(Browser browser, std::function<void(ReopenOutcome)> done);
  void reopenSafari(std::function<void(ReopenOutcome)> done);

 private:
  struct Reopen;
  bool openWith(std::string_view address, std::string_view bundleID);
  void reopenApp(std::string bundleID, std::vector<std::string> arguments,
                 std::function<void(ReopenOutcome)> done);
  void look(const std::shared_ptr<Reopen>& reopen);
  void start(const std::shared_ptr<Reopen>& reopen);

  Seams parts_;
  std::shared_ptr<BrowserApps*> self_;
};

}  // namespace MarvaneGuides
