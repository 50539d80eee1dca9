/*
 * Launches, inspects and restarts browsers, looking the application up again on each request
 * instead of keeping a result. Opening an address needs both an installed application and an
 * address that passes `isOpenable`. A restart travels as one shared `Reopen` record: `reopenApp`
 * collects the running instances, asks them to quit and queues the first `look`, which repeats
 * until all have quit and `start` launches the browser, or until the deadline passes. Closures
 * queued on `parts_.main` reach the object only through a weak copy of `self_`.
 */
#include "agent/services/guides/pages/browser_apps.hpp"

#include <gio/gdesktopappinfo.h>

#include <algorithm>

#include "lib/browsers/browser_copies.hpp"
#include "lib/browsers/browser_links.hpp"
#include "lib/browsers/managed_browser_settings.hpp"

namespace MarvaneGuides {

namespace desktop = platform::desktop;
using MacBrowsers::LockedBrowser;

namespace {

// The order in which `facts` and `icons` go through the browsers. The maps they return are sorted
// by their keys, not by this list.
constexpr std::array<LockedBrowser, 4> kOrder{LockedBrowser::chrome, LockedBrowser::edge,
                                              LockedBrowser::brave, LockedBrowser::firefox};

// "<scheme>://" (the scheme in any letter case) and something after it.
bool startsWithScheme(std::string_view address, std::string_view scheme) {
  if (address.size() <= scheme.size() + 3 || address.substr(scheme.size(), 3) != "://")
    return false;
  for (std::size_t i = 0; i < scheme.size(); ++i) {
    const char c = address[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != scheme[i]) return false;
  }
  return true;
}

}  // namespace

// The state of one restart, shared by the queued closures so that it lives from one look to the
// next.
struct BrowserApps::Reopen {
  std::string bundleID;
  desktop::AppLocation app;
  std::vector<std::string> arguments;
  // The instances found when the restart began. One that starts later is neither asked to quit nor
  // waited for.
  std::vector<desktop::RunningApp> instances;
  // Empty until the quit requests have been sent.
  platform::Date deadline;
  std::function<void(ReopenOutcome)> done;
};

// `self_` holds the only lasting strong reference, so it expires with this object and a later
// `lock()` fails. Copying is deleted, which keeps the stored `this` right.
BrowserApps::BrowserApps(Seams parts)
    : parts_(std::move(parts)), self_(std::make_shared<BrowserApps*>(this)) {}

// The timers of pending reopens hold the object weakly and do nothing once it has gone.
BrowserApps::~BrowserApps() = default;

std::optional<desktop::AppLocation> BrowserApps::appURL(Browser browser) {
  return parts_.launcher.locate(MacBrowsers::bundleID(browser));
}

std::vector<desktop::RunningApp> BrowserApps::runningInstances(Browser browser) {
  return runningInstances(MacBrowsers::bundleID(browser));
}

// An application still listed but already terminated is left out, so it doesn't count as running
// or hold up a restart.
std::vector<desktop::RunningApp> BrowserApps::runningInstances(std::string_view bundleID) {
  std::vector<desktop::RunningApp> out;
  for (const auto& app : desktop::applicationsAmong(parts_.apps.list(), parts_.identities))
    if (app.identity.identifier == bundleID && !parts_.apps.isTerminated(app.process))
      out.push_back(app.process);
  return out;
}

std::map<BrowserApps::Browser, MarvaneBrowsers::BrowserFacts> BrowserApps::facts(
    const Beats& beats) {
  std::map<Browser, MarvaneBrowsers::BrowserFacts> out;
  // Read once, so the facts of all four browsers are judged at the same moment.
  const platform::Date now = parts_.clock.now();
  for (Browser browser : kOrder) {
    MarvaneBrowsers::BrowserFacts facts;
    facts.installed = appURL(browser).has_value();
    facts.running = !runningInstances(browser).empty();
    if (const auto it = beats.find(browser); it != beats.end()) facts.beats = it->second;
    // Running state and beats are filled in even for a browser that isn't installed; its copies
    // and managed settings are read only when there is an application.
    if (facts.installed) {
      facts.copies = MacBrowsers::BrowserCopies::read(browser, parts_.home, now);
      facts.keptOut = MacBrowsers::ManagedBrowserSettings::keepsMarvaneOut(
          browser, {.user = parts_.user, .root = parts_.root, .firefoxApp = parts_.firefoxApp},
          [&] { return parts_.enrolled(now); });
    }
    out.emplace(browser, std::move(facts));
  }
  return out;
}

std::optional<std::string> BrowserApps::icon(std::string_view bundleID) {
  const auto app = parts_.launcher.locate(bundleID);
  if (!app) return std::nullopt;
  GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(app->path.c_str());
  if (info == nullptr) return std::nullopt;
  std::optional<std::string> name;
  // The icon is borrowed from `info` and is not released here, while the text made from it is ours
  // to free. `info` must therefore stay until the icon has been used.
  if (GIcon* icon = g_app_info_get_icon(G_APP_INFO(info))) {
    if (gchar* text = g_icon_to_string(icon)) {
      name = std::string(text);
      g_free(text);
    }
  }
  g_object_unref(info);
  return name;
}

std::map<std::string, std::string> BrowserApps::icons() {
  std::map<std::string, std::string> out;
  std::vector<std::string_view> ids;
  for (Browser browser : kOrder) ids.push_back(MacBrowsers::bundleID(browser));
  ids.push_back(safari);
  // An application without an icon gets no entry, rather than an empty one.
  for (std::string_view id : ids)
    if (auto found = icon(id)) out.emplace(std::string(id), std::move(*found));
  return out;
}

bool BrowserApps::isOpenable(std::string_view address) {
  if (!startsWithScheme(address, "http") && !startsWithScheme(address, "https") &&
      !startsWithScheme(address, "file"))
    return false;
  return std::none_of(address.begin(), address.end(), [](char c) {
    // Plain `char` may be signed. Without the cast, a byte such as 0xC3 from UTF-8 text would be
    // negative, fall under 0x20 and make the address unopenable.
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7F;
  });
}

bool BrowserApps::open(std::string_view address, Browser browser) {
  return openWith(address, MacBrowsers::bundleID(browser));
}

bool BrowserApps::openInSafari(std::string_view address) { return openWith(address, safari); }

bool BrowserApps::openWith(std::string_view address, std::string_view bundleID) {
  const auto app = parts_.launcher.locate(bundleID);
  // Both refusals are silent; only a failed launch is logged.
  if (!app || !isOpenable(address)) return false;
  const auto launched = parts_.launcher.launch(*app, {"--", std::string(address)});
  if (!launched)
    parts_.log.error("couldn't open an address in %{public}s: error %d",
                     {platform::logPublic(bundleID), platform::logPublic(launched.error().error)});
  return static_cast<bool>(launched);
}

void BrowserApps::reopen(Browser browser, std::function<void(ReopenOutcome)> done) {
  reopenApp(std::string(MacBrowsers::bundleID(browser)),
            MacBrowsers::BrowserReopen::arguments(browser), std::move(done));
}

void BrowserApps::reopenSafari(std::function<void(ReopenOutcome)> done) {
  reopenApp(std::string(safari), {}, std::move(done));
}

void BrowserApps::reopenApp(std::string bundleID, std::vector<std::string> arguments,
                            std::function<void(ReopenOutcome)> done) {
  // Looked up before any quit request, so a browser that couldn't be started again is not closed.
  auto app = parts_.launcher.locate(bundleID);
  if (!app) {
    // Handed back on the queue, as every other outcome is.
    std::weak_ptr<BrowserApps*> weak = self_;
    parts_.main.post([weak, done = std::move(done)] {
      if (weak.lock()) done(ReopenOutcome::notInstalled);
    });
    return;
  }
  // `bundleID` is copied, not moved, because `runningInstances` reads it later in the same braces,
  // which are evaluated from left to right.
  auto reopen = std::make_shared<Reopen>(Reopen{bundleID,
                                                std::move(*app),
                                                std::move(arguments),
                                                runningInstances(bundleID),
                                                {},
                                                std::move(done)});
  // The ordinary quit, one after the other without waiting: each browser may still ask about
  // open tabs, downloads or forms.
  for (const auto& instance : reopen->instances) parts_.apps.quit(instance);
  // One deadline for all instances together, counted from after the last quit request.
  reopen->deadline = parts_.clock.now().adding(MacBrowsers::BrowserReopen::quitTimeout);
  std::weak_ptr<BrowserApps*> weak = self_;
  // The first look is posted, not called, so `done` doesn't run inside `reopen` even when there is
  // nothing to wait for.
  parts_.main.post([weak, reopen] {
    if (const auto self = weak.lock()) (*self)->look(reopen);
  });
}

void BrowserApps::look(const std::shared_ptr<Reopen>& reopen) {
  // True for an empty list, so a browser that wasn't running goes straight to `start`.
  const bool allQuit =
      std::all_of(reopen->instances.begin(), reopen->instances.end(),
                  [&](const desktop::RunningApp& app) { return parts_.apps.isTerminated(app); });
  if (allQuit) {
    start(reopen);
    return;
  }
  // Tested after `allQuit`, so instances found gone at the first look past the deadline still lead
  // to a restart.
  if (parts_.clock.now() >= reopen->deadline) {
    reopen->done(ReopenOutcome::didNotQuit);
    return;
  }
  // Only the deadline ends the wait: each look is a timer of its own, so nothing cuts the
  // sleep between looks short.
  std::weak_ptr<BrowserApps*> weak = self_;
  parts_.main.schedule(pollInterval, [weak, reopen] {
    if (const auto self = weak.lock()) (*self)->look(reopen);
  });
}

// Uses the location found before the quit. Either way `done` is called once, and no further look
// is scheduled.
void BrowserApps::start(const std::shared_ptr<Reopen>& reopen) {
  const auto launched = parts_.launcher.launch(reopen->app, reopen->arguments);
  if (!launched) {
    parts_.log.error(
        "couldn't start %{public}s again: error %d",
        {platform::logPublic(reopen->bundleID), platform::logPublic(launched.error().error)});
    reopen->done(ReopenOutcome::notStarted);
    return;
  }
  reopen->done(ReopenOutcome::reopened);
}

}  // namespace MarvaneGuides
