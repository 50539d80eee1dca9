// marvane-agent: the desktop agent, the composition root of its services. A probe copy
// (--accessibility-probe, --screen-recording-probe) only answers with its exit status. The
// running agent takes the one-agent lock of its user (a younger copy exits with status 0),
// registers the kit's fonts, follows the notification permission, answers its notices, opens
// the main application in the menu bar, and then makes and starts in this order the
// application watcher (rest enforcement, owner of the policy view's refreshes), the keeper of
// the main application, the block page service with its browser watcher and block-notice
// listener, the permission reporter, the System Settings guard and the AI shield. Then it lives
// in its main loop: a SIGTERM or SIGINT from a person is refused while the Uninstall lock
// holds; one while the machine shuts down, restarts or the session logs out ends it, and so
// does its own restart (status 75).
//
//   marvane-agent [--root DIR] [--team-keys FILE] [--log-level LEVEL]
//
// Once every service is made it prints "agent running" on standard output.
#include <unistd.h>

#include <array>  // a standard header before Asio's, which picks its handler allocator by them
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "agent/core/app_language.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/kit_bundle.hpp"
#include "agent/screens/ember/ember_bundle.hpp"
#include "agent/services/blockpage/block_notice_listener.hpp"
#include "agent/services/guides/panel/app_windows.hpp"
#include "agent/services/guides/panel/door_guide_panel.hpp"
#include "agent/services/guides/panel/guide_coordinator.hpp"
#include "agent/services/rest/block_window.hpp"
#include "agent/services/rest/door_watch.hpp"
#include "agent/services/rest/front_app.hpp"
#include "agent/services/rest/settings_cover.hpp"
#include "agent/services/rest/site_totals.hpp"
#include "agent/services/shell/agent_delegate.hpp"
#include "agent/services/shell/desktop_readings.hpp"
#include "agent/services/shell/notifications_ask.hpp"
#include "agent/services/shell/parts/cover_parts.hpp"
#include "agent/services/shell/parts/window_environment.hpp"
#include "agent/services/shell/permission_rules.hpp"
#include "agent/services/shell/probe_child.hpp"
#include "agent/services/shell/probe_mode.hpp"
#include "agent/services/shell/safari_check.hpp"
#include "agent/services/shell/safari_notice.hpp"
#include "agent/services/shell/service_wiring.hpp"
#include "agent/services/shell/session_end.hpp"
#include "agent/services/shield/model_manifest.hpp"
#include "agent/services/shield/shield_model_store.hpp"
#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/font_library.hpp"
#include "agent/ui/backends/glib_executor.hpp"
#include "agent/ui/backends/gtk_window_host.hpp"
#include "agent/ui/backends/pango_text_measurer.hpp"
#include "lib/browsers/locked_browser.hpp"
#include "lib/health/process_start.hpp"
#include "lib/ipc/ipc_names.hpp"
#include "lib/ipc/net_service_client.hpp"
#include "lib/ipc/net_service_name.hpp"
#include "lib/ipc/notifications.hpp"
#include "lib/ipc/shared_folder.hpp"
#include "platform/a11y/atspi_desktop.hpp"
#include "platform/clock/system_clock.hpp"
#include "platform/codesign/code_identity_reader.hpp"
#include "platform/codesign/own_identity.hpp"
#include "platform/codesign/seal_peer_verifier.hpp"
#include "platform/codesign/team_keys.hpp"
#include "platform/defaults/defaults.hpp"
#include "platform/desktop/app_identity_gio.hpp"
#include "platform/desktop/app_identity_linux.hpp"
#include "platform/desktop/apps_exit_watcher.hpp"
#include "platform/desktop/apps_linux.hpp"
#include "platform/desktop/launcher_spawn.hpp"
#include "platform/desktop/windows_by_process.hpp"
#include "platform/desktop/x11_capture.hpp"
#include "platform/desktop/x11_idle.hpp"
#include "platform/desktop/x11_input.hpp"
#include "platform/desktop/x11_windows.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"
#include "platform/log/logger.hpp"
#include "platform/log/stderr_sink.hpp"
#include "platform/notices/desktop_notice_center.hpp"
#include "platform/notify/folder_notifier.hpp"
#include "platform/paths/paths.hpp"
#include "platform/plist/property_list.hpp"
#include "platform/power/login_manager_power.hpp"
#include "platform/program/program.hpp"
#include "platform/queue/serial_queue.hpp"
#include "platform/session/login_session.hpp"
#include "platform/text/calendar.hpp"
#include "platform/text/locale.hpp"
#include "platform/tools/tool_runner.hpp"
#include "platform/xpc/socket_transport.hpp"

namespace {

namespace fs = std::filesystem;
namespace desktop = platform::desktop;
using namespace MarvaneDesign;
using MarvaneShell::AgentDelegate;
using platform::logPublic;

constexpr const char* kSubsystem = "in.corvella.marvane.agent";
constexpr const char* kDefaultIdentifier = "in.corvella.marvane.mac.agent";

constexpr const char* kUsage =
    "usage: marvane-agent [--root DIR] [--team-keys FILE] [--log-level LEVEL]\n"
    "       marvane-agent --accessibility-probe | --screen-recording-probe\n"
    "\n"
    "Starts the desktop agent: finds the kit's resource bundle (MarvaneKit_MarvaneDesign.bundle)\n"
    "beside the program or in its application's resources (without it the agent refuses to\n"
    "start and exits with status 1), takes the one-agent lock of its user (a second agent\n"
    "exits with status 0 at once), registers the kit's fonts and starts its services in order:\n"
    "the app watch and its block window, the keeper of the main application, the block page\n"
    "and its block notices, the permission reports, the System Settings guard and the AI\n"
    "shield. Then it runs until the session ends: a person's SIGTERM is refused while the\n"
    "Uninstall lock holds; one during a shutdown, restart or logout ends it with status 0.\n"
    "Once its services are made it prints \"agent running\".\n"
    "\n"
    "  --root DIR         the system root every path is resolved under (\"/\" by default)\n"
    "  --team-keys FILE   the pinned public keys of the teams whose seals are believed, JSON\n"
    "                     {\"TEAM\": [\"<Base64 key>\", ...]}; without it no peer verifies and\n"
    "                     the network extension is not reached\n"
    "  --log-level LEVEL  debug, info, default, error or fault (info)\n"
    "  --help             show this text\n"
    "\n"
    "A probe copy starts nothing: it exits with status 0 when it may watch other applications'\n"
    "windows (--accessibility-probe: the display and the accessibility bus answer) or record\n"
    "the screen (--screen-recording-probe: a capture of the screen succeeds), else with 1.\n"
    "With both, the Accessibility probe answers.\n";

struct Options {
  fs::path root = "/";
  platform::codesign::TeamKeys teamKeys;
  platform::LogLevel logLevel = platform::LogLevel::info;
};

platform::LogLevel levelOf(const std::string& text) {
  if (const auto level = platform::logLevelNamed(text)) return *level;
  throw std::invalid_argument("not a log level: " + text);
}

// The kit's fonts, offered to the text stack: the folder of the files registered becomes
// the text back end's own folder of faces.
class TextStackFonts final : public FontRegistrar {
 public:
  void registerFonts(const std::vector<fs::path>& files) override {
    if (files.empty()) return;
    library_ = std::make_unique<ui::backends::FontLibrary>(
        ui::backends::FontLibraryOptions{.folder = files.front().parent_path().string()});
  }
  // The registered faces; the fetched ones when the bundle held none.
  ui::backends::FontLibrary& library() {
    if (!library_) library_ = std::make_unique<ui::backends::FontLibrary>();
    return *library_;
  }

 private:
  std::unique_ptr<ui::backends::FontLibrary> library_;
};

// The user's locale as a language tag, from the variables the C library reads it from.
std::string userLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return platform::text::tagFromPosixLocale(value);
  }
  return {};
}

// The agent's bundle: the executable lies in its "Contents/MacOS".
std::optional<fs::path> bundleOf(const fs::path& executable) {
  const fs::path contents = executable.parent_path().parent_path();
  if (executable.parent_path().filename() != "MacOS" || contents.filename() != "Contents")
    return std::nullopt;
  return contents.parent_path();
}

std::optional<std::string> bundleVersion(const std::optional<fs::path>& bundle) {
  if (!bundle) return std::nullopt;
  const auto bytes = platform::fs::readFile(*bundle / "Contents/Info.plist", {.maxSize = 1 << 20});
  if (!bytes) return std::nullopt;
  const auto info = platform::plist::parse(*bytes);
  return info ? info->stringAt({"CFBundleVersion"}) : std::nullopt;
}

// The X11 connections of the desktop's watchers: one each for the app watch and the block
// page service (each follows its own events), one whose events go to the guard and the shield.
struct Desktop {
  std::unique_ptr<desktop::X11Windows> events;
  std::unique_ptr<desktop::X11Windows> watch;
  std::unique_ptr<desktop::X11Windows> pages;
  std::unique_ptr<desktop::X11Windows> guides;
  std::unique_ptr<desktop::X11Idle> idle;
  std::unique_ptr<desktop::X11ScreenCapture> capture;
  std::unique_ptr<desktop::X11KeyInput> keys;
  std::unique_ptr<desktop::WindowsByProcess> appWindows;

  static std::unique_ptr<Desktop> open(const platform::Logger& log) {
    auto d = std::make_unique<Desktop>();
    auto events = desktop::X11Windows::open({});
    if (!events) {
      log.error("cannot watch the desktop (%{public}s): no app limits, covers or screen shield",
                {logPublic(events.error().detail)});
      return nullptr;
    }
    d->events = std::move(*events);
    auto watch = desktop::X11Windows::open({});
    auto pages = desktop::X11Windows::open({});
    auto guides = desktop::X11Windows::open({});
    auto idle = desktop::X11Idle::open({});
    auto capture = desktop::X11ScreenCapture::open({});
    auto keys = desktop::X11KeyInput::open({});
    if (!watch || !pages || !guides || !idle || !capture || !keys) {
      log.error("cannot watch the desktop (%{public}s): no app limits, covers or screen shield",
                {logPublic("the display refused a connection")});
      return nullptr;
    }
    d->watch = std::move(*watch);
    d->pages = std::move(*pages);
    d->guides = std::move(*guides);
    d->idle = std::move(*idle);
    d->capture = std::move(*capture);
    d->keys = std::move(*keys);
    d->appWindows = std::make_unique<desktop::WindowsByProcess>(*d->events);
    return d;
  }
};

class Agent {
 public:
  Agent(const Options& options, std::shared_ptr<platform::LogSink> sink, fs::path executable,
        KitBundle kit)
      : options_(options),
        sink_(std::move(sink)),
        paths_(options.root),
        executable_(std::move(executable)),
        bundle_(bundleOf(executable_)),
        kit_(std::move(kit)),
        identities_(options.teamKeys),
        own_(identities_),
        identity_(own_.identity()),
        identifier_(identity_ ? identity_->identifier : std::string(kDefaultIdentifier)),
        build_(bundleVersion(bundle_)),
        log_(sink_, kSubsystem, "start"),
        shared_(paths_, std::nullopt),
        defaults_(platform::Defaults::suite(paths_, identifier_)),
        systemNotifier_(platform::notify::NotifyFolder::system(paths_)),
        userNotifier_(platform::notify::NotifyFolder::user(paths_)),
        peers_(identities_),
        transport_(paths_.servicesFolder(), peers_),
        net_(MacIPC::NetServiceClient::agentBundlePrefix(
                 identity_ ? std::optional<std::string_view>(identity_->identifier) : std::nullopt),
             {.connector = transport_,
              .timers = netTimers_,
              .teamID = [this] { return team(); },
              .candidates = [this](const MacIPC::IPCNames& names) { return candidates(names); }}),
        notices_(platform::Logger(sink_, kSubsystem, "notices"), loop_, {}),
        store_([this] { return shared_.url(); }),
        source_(net_),
        policy_(source_, store_, paths_, loop_),
        exits_(loop_),
        entries_(clock_),
        desktop_(Desktop::open(log_)),
        apps_(loop_, exits_,
              desktop_ ? static_cast<desktop::AppWindows&>(*desktop_->appWindows) : noWindows_, {}),
        launcher_(entries_, exits_),
        requests_([this] { return shared_.url(); }),
        mainApp_({.launcher = launcher_,
                  .apps = apps_,
                  .main = loop_,
                  .requests = requests_,
                  .log = platform::Logger(sink_, kSubsystem, "menubar")},
                 bundle_),
        askFollower_([this] { return MacIPC::NotificationsAsk::allowedInApp(shared_.url()); },
                     [this](std::function<void()> handler) {
                       userNotifier_.observe(MacIPC::NotificationsAsk::nudge, loop_,
                                             std::move(handler));
                     },
                     [this] { notices_.authorization([](auto) {}); }),
        sessionEnd_(tools_, ::getuid()) {
    makeServices();
    delegate_ = std::make_unique<AgentDelegate>(environment(), services());
  }

  ~Agent() {
    // The shield's loop and the watchers end before the queues and the loop they post to.
    if (shieldStarter_) shieldStarter_->stop();
    power_.stop();
    notices_.stop();
    safariTimer_.cancel();
    for (auto* queue :
         {&visionQueue_, &loadQueue_, &watchdogQueue_, &probes_, &registrations_, &netTimers_}) {
      queue->stop();
      queue->join();
    }
    transport_.stop();
    loop_.stop();
  }

  Agent(const Agent&) = delete;
  Agent& operator=(const Agent&) = delete;

  // Start-up, then the main loop until a permitted quit; the exit status.
  int run(const platform::StopSignals& signals) {
    if (!delegate_->launch()) return EXIT_SUCCESS;
    followSession();
    followNudges();
    startSafariWatch();
    signals_ = loop_.onSignals(signals.signals(), [this](int signal) { quitAsked(signal); });
    std::cout << "agent running" << std::endl;
    loop_.run();
    return restart_ ? MarvaneShell::kRestartExitStatus : EXIT_SUCCESS;
  }

 private:
  std::optional<std::string> team() const {
    if (!identity_) return std::nullopt;
    return identity_->team;
  }

  // The extension's service names to try, read anew for each new connection.
  std::vector<std::string> candidates(const MacIPC::IPCNames& names) const {
    return MacIPC::NetServiceName::candidates(names, std::optional<fs::path>(executable_), build_,
                                              MacIPC::NetServiceName::systemSources(paths_));
  }

  platform::Logger logFor(const char* category) const {
    return platform::Logger(sink_, kSubsystem, category);
  }

  // The page request the help buttons of the covers hand over: the urge help.
  void openHelp() {
    mainApp_.openMainApp(MarvaneShell::PageRequest{.command = "urgeSOS", .at = clock_.now()});
  }

  // The window host and what draws in it, made once the fonts are registered.
  struct Screen {
    std::unique_ptr<ui::backends::PangoTextMeasurer> measurer;
    std::unique_ptr<ui::backends::CairoRenderer> renderer;
    std::unique_ptr<ui::backends::GtkWindowHost> host;
    std::unique_ptr<platform::a11y::AtspiDesktop> accessible;
    std::unique_ptr<desktop::LinuxAppIdentities> appIdentities;
    std::unique_ptr<MarvaneRest::FrontApps> front;
    std::unique_ptr<MarvaneRest::BlockWindowController> block;
    std::unique_ptr<MarvaneRest::SettingsCover> settingsCover;
    std::unique_ptr<platform::session::LoginSession> session;
    // The guide beside a browser that waits for the extension: its words' table, the windows
    // it stands beside, its coordinator and the door watch's view of it.
    std::shared_ptr<const MarvaneCore::StringTable> guideTable;
    std::unique_ptr<MarvaneGuides::AppWindows> guideWindows;
    std::unique_ptr<MarvaneGuides::GuideCoordinator> guideCoordinator;
    std::unique_ptr<MarvaneGuides::DoorGuidePanel> doorGuide;
  };

  Screen* screen() {
    if (screen_) return screen_.get();
    if (!desktop_ || screenFailed_) return nullptr;
    auto s = std::make_unique<Screen>();
    try {
      s->measurer = std::make_unique<ui::backends::PangoTextMeasurer>(fonts_.library());
      s->renderer = std::make_unique<ui::backends::CairoRenderer>(fonts_.library(), log_);
      const auto environment = MarvaneShell::windowEnvironment(
          {.language = language_, .formatters = formatters_, .ember = emberBundle()});
      s->host = std::make_unique<ui::backends::GtkWindowHost>(
          "", ui::HostOptions{.environment = environment, .text = s->measurer.get()}, *s->renderer);
    } catch (const std::exception& failure) {
      log_.error("no windows of the agent (%{public}s): no block window, covers or shield",
                 {logPublic(failure.what())});
      screenFailed_ = true;
      return nullptr;
    }
    s->accessible = std::make_unique<platform::a11y::AtspiDesktop>(
        logFor("accessibility"), platform::a11y::AtspiDesktop::Options{});
    s->appIdentities =
        std::make_unique<desktop::LinuxAppIdentities>(identities_, entries_, *desktop_->appWindows);
    s->front =
        std::make_unique<MarvaneRest::FrontApps>(*desktop_->events, apps_, *s->appIdentities);
    const MarvaneShell::CoverWords words{
        .language = language_, .formatters = formatters_, .timeZone = [] {
          return platform::Calendar::current().timeZoneId();
        }};
    s->block = std::make_unique<MarvaneRest::BlockWindowController>(
        MarvaneShell::blockWindowSeams({.host = *s->host,
                                        .apps = apps_,
                                        .words = words,
                                        .policy = [this] { return policy_.current(); },
                                        .locate =
                                            [this](std::string_view bundleID) {
                                              return MarvaneShell::installedApp(entries_, bundleID);
                                            },
                                        .openHelp = [this] { openHelp(); },
                                        .log = logFor("block-window")}));
    s->settingsCover =
        std::make_unique<MarvaneRest::SettingsCover>(MarvaneShell::settingsCoverSeams(
            {.host = *s->host, .language = language_, .openHelp = [this] { openHelp(); }}));
    s->session = std::make_unique<platform::session::LoginSession>(
        logFor("session"), platform::session::LoginSession::Options{});
    s->guideTable = language_.bundle();
    s->guideWindows = std::make_unique<MarvaneGuides::AppWindows>(
        MarvaneGuides::AppWindows::Parts{.apps = apps_,
                                         .identities = *s->appIdentities,
                                         .windows = *desktop_->guides,
                                         .host = *s->host,
                                         .ownPid = getpid()});
    s->guideCoordinator =
        std::make_unique<MarvaneGuides::GuideCoordinator>(MarvaneGuides::GuideCoordinator::Parts{
            .panel = {*s->host, *s->guideWindows, apps_, loop_}});
    s->doorGuide =
        std::make_unique<MarvaneGuides::DoorGuidePanel>(MarvaneGuides::DoorGuidePanel::Parts{
            .coordinator = *s->guideCoordinator,
            .words = MarvaneGuides::BrowsersWords(*s->guideTable)});
    screen_ = std::move(s);
    return screen_.get();
  }

  const MarvaneEmber::EmberBundleSearch& emberBundle() {
    if (!ember_) ember_.emplace(MarvaneEmber::findEmberBundle(kitBundleLocations(executable_)));
    return *ember_;
  }

  void makeServices() {
    if (desktop_) {
      restWatcher_ = std::make_unique<MarvaneShell::RestAppWatcher>(policy_, [this] {
        MarvaneRest::AppWatcher::Seams seams;
        Screen* s = screen();
        seams.main = &loop_;
        seams.clock = &clock_;
        seams.notices = &notices_;
        seams.folder = shared_.url();
        seams.log = logFor("usage");
        seams.bundle = [this] { return language_.bundle(); };
        seams.openSOS = [this] { openHelp(); };
        seams.self = ::getpid();
        seams.idle = desktop_->idle.get();
        if (s) {
          seams.windows = desktop_->watch.get();
          seams.front = s->front.get();
          seams.session = s->session.get();
          seams.block = s->block.get();
        }
        seams.doors = makeDoors();
        seams.sites = makeSites();
        return seams;
      });
      settingsGuard_ = std::make_unique<MarvaneShell::RestSettingsGuard>([this] {
        Screen* s = screen();
        return MarvaneRest::SettingsGuard::Seams{.main = &loop_,
                                                 .clock = &clock_,
                                                 .desktop = s ? s->accessible.get() : nullptr,
                                                 .front = s ? s->front.get() : nullptr,
                                                 .cover = s ? s->settingsCover.get() : nullptr,
                                                 .log = logFor("page-guard")};
      });
      shieldStarter_ = std::make_unique<MarvaneShell::AIShieldStarter>(
          [this](std::function<bool()> isOn) { return makeShield(std::move(isOn)); });
    }
    blockPageStarter_ = std::make_unique<MarvaneShell::BlockPageStarter>(
        [this] { MarvaneBlockPage::BlockNoticeListener::registerCategory(notices_, language_); },
        [this](std::function<bool()> isQuiet, std::function<void()> open) {
          return std::make_unique<MarvaneBlockPage::BlockPageService>(
              MarvaneBlockPage::BlockPageService::Parts{
                  .main = loop_,
                  .clock = clock_,
                  .log = sink_,
                  .bundlePrefix = mainApp_.mainAppBundleIdentifier(),
                  .sharedFolder = [this] { return shared_.url(); },
                  .language = language_,
                  .kit = kit_,
                  .isOn = [this] { return blockPageOn(); },
                  .openMainApp = std::move(open),
                  .notices = notices_,
                  .connector = &transport_,
                  .teamID = [this] { return team(); },
                  .candidates = [this](const MacIPC::IPCNames& names) { return candidates(names); },
                  .isQuiet = std::move(isQuiet),
                  .windows = desktop_ ? desktop_->pages.get() : nullptr,
                  .connectionOwners = std::make_shared<platform::net::KernelConnectionOwners>(),
                  .user = ::getuid()});
        },
        clock_);
  }

  // One call of the network extension's service with a payload, for the door watch and the
  // site totals.
  MarvaneRest::NetSend netSend(void (MacIPC::MarvaneNetService::*method)(platform::Bytes,
                                                                         MacIPC::DataReply)) {
    return [this, method](platform::Bytes payload, std::function<void(bool)> done) {
      net_.call(
          MacIPC::NetServiceClient::kAgentTimeoutSeconds,
          [method, payload = std::move(payload)](MacIPC::MarvaneNetService& proxy,
                                                 MacIPC::DataReply reply) {
            (proxy.*method)(payload, std::move(reply));
          },
          [this, done = std::move(done)](std::optional<platform::Bytes> reply) {
            if (done) loop_.post([done, taken = reply.has_value()] { done(taken); });
          });
    };
  }

  // The site totals: the browsers' usage folded into the ledger, today's budgets written and
  // the resting sites told to the extension.
  MarvaneRest::SiteTotals* makeSites() {
    siteTotals_ = std::make_unique<MarvaneRest::SiteTotals>(MarvaneRest::SiteTotals::Seams{
        .folder = shared_.url(),
        .clock = &clock_,
        .log = logFor("sites"),
        .sendRests = netSend(&MacIPC::MarvaneNetService::setResting),
        .nudgeSitesToday =
            [this] { MacIPC::post(systemNotifier_, MacIPC::BrowserNudge::sitesToday); },
        .notices = &notices_,
        .bundle = [this] { return language_.bundle(); }});
    return siteTotals_.get();
  }

  // The door watch over the browsers without the extension, with its guide panel beside the
  // browser (none without windows of the agent).
  MarvaneRest::DoorWatch* makeDoors() {
    Screen* s = screen();
    doorWatch_ = std::make_unique<MarvaneRest::DoorWatch>(MarvaneRest::DoorWatch::Seams{
        .main = &loop_,
        .clock = &clock_,
        .folder = shared_.url(),
        .home = paths_.userHome(),
        .log = logFor("doors"),
        .running = [this](MacBrowsers::LockedBrowser browser) { return launches(browser); },
        .tellDoors = netSend(&MacIPC::MarvaneNetService::setDoors),
        .nudgeDoors = [this] { MacIPC::post(systemNotifier_, MacIPC::BrowserNudge::doors); },
        .guide = s ? s->doorGuide.get() : nullptr,
        .open = [this](std::optional<MacBrowsers::LockedBrowser> browser,
                       const std::string& address) { openAddress(browser, address); },
        .openMainApp =
            [this](const std::optional<MarvaneRest::PageRequest>& request) {
              mainApp_.openMainApp(request ? std::optional(MarvaneShell::pageRequestOf(*request))
                                           : std::nullopt);
            },
        .isMainAppRunning = [this] { return mainApp_.isMainAppRunning(); },
        .openMainAppInMenuBar = [this] { mainApp_.openMainAppInMenuBar(); }});
    return doorWatch_.get();
  }

  // The launch dates of a browser's running copies, told by their identities.
  std::vector<std::optional<platform::Date>> launches(MacBrowsers::LockedBrowser browser) {
    std::vector<std::optional<platform::Date>> out;
    Screen* s = screen();
    if (!s) return out;
    const std::string_view wanted = MacBrowsers::bundleID(browser);
    for (const auto& app : apps_.list()) {
      const auto identity = s->appIdentities->identify(app);
      if (identity && identity->identifier == wanted) out.push_back(app.launchDate);
    }
    return out;
  }

  // An address in a browser, or in the desktop's other browser.
  void openAddress(std::optional<MacBrowsers::LockedBrowser> browser, const std::string& address) {
    const std::string wanted =
        browser ? std::string(MacBrowsers::bundleID(*browser)) : std::string("org.mozilla.firefox");
    if (const auto app = launcher_.locate(wanted)) (void)launcher_.open({address}, *app);
  }

  // The Safari watch: no Safari runs on this desktop and its plug-in registry is not
  // available, so only its build rule may ask for a registration, which says so in the log.
  void startSafariWatch() {
    safari_ = std::make_unique<MarvaneShell::SafariCheck>(MarvaneShell::SafariCheck::Environment{
        .folder = [this] { return shared_.url(); },
        .safari = noSafari_,
        .registry = noRegistry_,
        .mainApp = [this]() -> std::optional<fs::path> {
          const auto app = mainApp_.mainAppURL();
          if (!app) return std::nullopt;
          return app->path;
        },
        .applications = paths_.resolve("/Applications"),
        .background = [this](std::function<void()> work) { registrations_.post(std::move(work)); },
        .postRestartNotice = [this] { MarvaneShell::postSafariRestartNotice(notices_); },
        .announce = [this] { MacIPC::post(systemNotifier_, MacIPC::BrowserNudge::safariWatch); },
        .build = build_,
        .log = logFor("safari"),
        .startedAt = clock_.now()});
    safari_->check(clock_.now());
    safariTimer_ = loop_.scheduleRepeating(MarvaneRest::AppWatcher::tickSeconds, [this] {
      const auto now = clock_.now();
      const auto last = safari_->lastCheck();
      if (!last || now.secondsSince1970() - last->secondsSince1970() >= 50 ||
          last->secondsSince1970() > now.secondsSince1970())
        safari_->check(now);
    });
    MacIPC::observe(systemNotifier_, MacIPC::BrowserNudge::safari, loop_,
                    [this] { safari_->check(clock_.now()); });
  }

  // The AI shield on this desktop: captures without the agent's own windows, the covers in
  // the window host, the models from the shared folder.
  std::unique_ptr<MacAIShield::ShieldEngine> makeShield(std::function<bool()> isOn) {
    Screen* s = screen();
    if (!s) return nullptr;
    const platform::Logger log = logFor("aishield");
    capturer_ = std::make_unique<MacAIShield::ShieldCapturer>(
        *desktop_->capture, *desktop_->events,
        MacAIShield::ShieldCapturer::Seams{.isSystemProcess = [](std::int32_t) { return false; }});
    shieldCovers_ = std::make_unique<MacAIShield::ShieldCovers>(
        *s->host, *desktop_->events, *desktop_->keys, loop_, clock_, log,
        MacAIShield::ShieldCovers::Seams{
            .coverView = MarvaneShell::shieldCoverView(language_),
            .appName = [this](std::int32_t pid) -> std::optional<std::string> {
              auto* sc = screen();
              const auto app = sc ? sc->front->application(pid) : std::nullopt;
              if (!app) return std::nullopt;
              return app->bundleID();
            },
            .help = [this] { openHelp(); }});
    watchdog_ = std::make_unique<MacAIShield::ShieldWatchdog>(
        watchdogQueue_, clock_, log, MacAIShield::ShieldWatchdog::Options{});
    const auto build = build_ ? std::strtoll(build_->c_str(), nullptr, 10) : 0;
    return std::make_unique<MacAIShield::ShieldEngine>(MacAIShield::ShieldEngine::Deps{
        .main = loop_,
        .vision = visionQueue_,
        .loads = loadQueue_,
        .clock = clock_,
        .log = log,
        .capturer = *capturer_,
        .classifier = vision_,
        .covers = *shieldCovers_,
        .watchdog = *watchdog_,
        .loadModels =
            [this, build] {
              return MacAIShield::ShieldModelStore(
                         {.files = MacAIShield::ShieldModelFiles::under(shared_.url()),
                          .workFolder =
                              paths_.userApplicationSupport() / "Marvane Agent" / "AIShield",
                          .build = build,
                          .keys = MacAIShield::ManifestVerifier::keyList(false, {})})
                  .load();
            },
        .isOn = std::move(isOn),
        .frontApp = [this]() -> std::optional<MacAIShield::FrontApp> {
          auto* sc = screen();
          const auto app = sc ? sc->front->front() : std::nullopt;
          if (!app) return std::nullopt;
          return MacAIShield::FrontApp{.identifier = app->bundleID(),
                                       .verified = app->identity.verified()};
        },
        .constrained = [this] { return screen_ && screen_->session->state().lowPower; },
        .status = {.sharedFolder = shared_.url(),
                   .pid = ::getpid(),
                   .launchedAt = MacHealth::ProcessStart::of(::getpid()),
                   .build = build_.value_or(""),
                   .post = [this](const char* name) { systemNotifier_.post(name); }}});
  }

  bool blockPageOn() const {
    return defaults_ && defaults_->boolean("blockPage.on").value_or(false);
  }

  AgentDelegate::Services services() {
    return {.watcher = restWatcher_ ? static_cast<MarvaneShell::AppWatcherService&>(*restWatcher_)
                                    : policyOnly_,
            .blockPage = *blockPageStarter_,
            .settingsGuard = settingsGuard_
                                 ? static_cast<MarvaneShell::SettingsGuardService&>(*settingsGuard_)
                                 : noGuard_,
            .shield = shieldStarter_ ? static_cast<MarvaneShell::ShieldService&>(*shieldStarter_)
                                     : noShield_};
  }

  AgentDelegate::Environment environment() {
    return {.clock = clock_,
            .sharedFolder = shared_.url(),
            .mainApp = mainApp_,
            .registerFonts = [this] { MVFonts::registerAll(kit_, fonts_); },
            .made =
                [this](std::string_view step) {
                  log_.info("started: %{public}s", {logPublic(std::string(step))});
                },
            .makeKeeper =
                [this](std::function<bool()> lockHolds) {
                  return std::make_unique<MarvaneShell::MarvaneKeeper>(
                      MarvaneShell::MarvaneKeeper::Environment{.mainApp = mainApp_,
                                                               .apps = apps_,
                                                               .main = loop_,
                                                               .clock = clock_,
                                                               .paths = paths_,
                                                               .log = logFor("menubar")},
                      std::move(lockHolds));
                },
            .makeReporter = [this] { return makeReporter(); },
            .followNotificationsAsk = [this] { askFollower_.follow(); },
            .answerNotices =
                [this](std::function<void(const platform::notices::NoticeResponse&)> answered) {
                  if (!notices_.start({.answered = std::move(answered)}))
                    logFor("notices").notice("no notification server: notices are not shown");
                },
            .report =
                [this](platform::Bytes data) {
                  net_.call(
                      MacIPC::NetServiceClient::kAgentTimeoutSeconds,
                      [data = std::move(data)](MacIPC::MarvaneNetService& proxy,
                                               MacIPC::DataReply reply) {
                        proxy.report(data, std::move(reply));
                      },
                      [](std::optional<platform::Bytes>) {});
                },
            .observePolicyChanges =
                [this](std::function<void()> changed) {
                  MacIPC::PolicyChange::observe(systemNotifier_, loop_, std::move(changed));
                },
            .blockPageOn = blockPageOn(),
            .log = logFor("quit")};
  }

  std::unique_ptr<MarvaneShell::AccessibilityReporter> makeReporter() {
    const auto readings = std::make_shared<MarvaneShell::DesktopReadings>(logFor("permissions"));
    readings_ = readings;
    return std::make_unique<MarvaneShell::AccessibilityReporter>(
        MarvaneShell::AccessibilityReporter::Environment{
            .main = loop_,
            .probes = probes_,
            .clock = clock_,
            .log = logFor("permissions"),
            .note = shared_.agentPermissions(),
            .probe =
                [this](MacHealth::MacPermission permission) {
                  return MarvaneShell::runProbe(executable_, permission);
                },
            .own = *readings_,
            .readRestarts = [this] { return restarts(); },
            .storeRestarts =
                [this](const std::vector<platform::Date>& dates) {
                  if (!defaults_) return;
                  platform::json::Json list = platform::json::Json::array();
                  for (const auto date : dates) list.push_back(date.secondsSince1970());
                  defaults_->set("accessibility.restarts", list);
                },
            .restart =
                [this] {
                  restart_ = true;
                  loop_.stop();
                },
            // An X11 desktop has no permission prompts: the main application says how.
            .prompt = [](MacHealth::MacPermission) {},
            .changed =
                [this] { MacIPC::post(systemNotifier_, MacIPC::AgentPermissionsNudge::changed); },
            .pid = static_cast<std::int32_t>(::getpid()),
            .launchedAt = MacHealth::ProcessStart::of(::getpid()),
            .build = build_.value_or("")});
  }

  std::vector<platform::Date> restarts() const {
    std::vector<platform::Date> out;
    const auto value = defaults_ ? defaults_->value("accessibility.restarts") : std::nullopt;
    if (!value || !value->is_array()) return out;
    for (const auto& item : *value) {
      if (!item.is_number()) return {};
      out.push_back(platform::Date(item.get<double>()));
    }
    return out;
  }

  // The nudges of the main application and policy changes, to the reporter and the watcher;
  // the desktop's window events, to the guard and the shield.
  void followNudges() {
    auto* reporter = delegate_->reporter();
    if (reporter) {
      using MacIPC::AgentPermissionsNudge;
      MacIPC::observe(systemNotifier_, AgentPermissionsNudge::check, loop_,
                      [reporter] { reporter->check(); });
      MacIPC::observe(systemNotifier_, AgentPermissionsNudge::ask, loop_,
                      [reporter] { reporter->askAccessibility(); });
      MacIPC::observe(systemNotifier_, AgentPermissionsNudge::askScreenRecording, loop_,
                      [reporter] { reporter->askScreenRecording(); });
    }
    const auto watcher = [this] { return restWatcher_ ? restWatcher_->watcher() : nullptr; };
    MacIPC::observe(systemNotifier_, MacIPC::BrowserNudge::requests, loop_, [watcher] {
      if (auto* w = watcher()) w->requestsChanged();
    });
    MacIPC::observe(systemNotifier_, MacIPC::BrowserNudge::usage, loop_, [watcher] {
      if (auto* w = watcher()) w->usageChanged();
    });
    MacIPC::observe(systemNotifier_, MacIPC::BrowserNudge::beat, loop_, [this] {
      if (doorWatch_) doorWatch_->beatChanged();
    });
    MacIPC::PolicyChange::observe(systemNotifier_, loop_, [this, reporter] {
      if (restWatcher_ && restWatcher_->watcher()) restWatcher_->watcher()->policyChanged();
      if (!restWatcher_) policy_.refresh();
      if (reporter) reporter->check();
    });
    if (desktop_) {
      desktop_->events->start(loop_, [this](const desktop::WindowEvent& event) {
        if (settingsGuard_) settingsGuard_->onWindowEvent(event);
        if (shieldStarter_) shieldStarter_->onWindowEvent(event);
      });
    }
  }

  // The login manager's power-off announcement: the keeper stands aside, and the quit that
  // follows is the system's.
  void followSession() {
    power_.start({.woke = [] {},
                  .willSleep = [](std::function<void()> allow) { allow(); },
                  .shutdownAnnounced =
                      [this] {
                        loop_.post([this] {
                          ending_ = true;
                          log_.notice("the session is ending");
                          if (auto* keeper = delegate_->keeper()) keeper->poweringOff();
                        });
                      }});
  }

  void quitAsked(int signal) {
    const bool ending = ending_ || sessionEnd_.ending();
    const auto reason =
        ending ? MarvaneShell::QuitReason::systemEnding : MarvaneShell::QuitReason::person;
    log_.notice("asked to quit (signal %{public}d%{public}s)",
                {logPublic(signal), logPublic(ending ? ", the session ends" : "")});
    if (delegate_->shouldTerminate(reason) == MarvaneShell::QuitAnswer::terminateNow) loop_.stop();
  }

  const Options options_;
  const std::shared_ptr<platform::LogSink> sink_;
  const platform::Paths paths_;
  const fs::path executable_;
  const std::optional<fs::path> bundle_;
  const KitBundle kit_;
  platform::codesign::CodeIdentityReader identities_;
  platform::codesign::SealedOwnIdentity own_;
  const std::optional<platform::codesign::CodeIdentity> identity_;
  const std::string identifier_;
  const std::optional<std::string> build_;
  const platform::Logger log_;
  platform::SystemClock clock_;
  MacIPC::SharedFolder shared_;
  std::optional<platform::Defaults> defaults_;
  MarvaneCore::AppLanguage language_{{.userLocale = userLocale()}};
  const platform::text::Formatters formatters_;
  TextStackFonts fonts_;
  std::optional<MarvaneEmber::EmberBundleSearch> ember_;

  ui::backends::GlibExecutor loop_;
  platform::SerialQueue netTimers_{"in.corvella.marvane.agent.net"};
  platform::SerialQueue probes_{"in.corvella.marvane.agent.permissions"};
  platform::SerialQueue visionQueue_{MacAIShield::ShieldVision::queueLabel};
  platform::SerialQueue loadQueue_{"in.corvella.marvane.agent.aishield.load"};
  platform::SerialQueue watchdogQueue_{MacAIShield::ShieldWatchdog::queueLabel};
  platform::notify::FolderNotifier systemNotifier_;
  platform::notify::FolderNotifier userNotifier_;
  platform::codesign::SealPeerVerifier peers_;
  platform::xpc::SocketTransport transport_;
  MacIPC::NetServiceClient net_;
  platform::notices::DesktopNoticeCenter notices_;
  MarvaneShell::AgentStore store_;
  MarvaneShell::NetServicePolicySource source_;
  MarvaneShell::AgentPolicy policy_;

  desktop::PidfdExitWatcher exits_;
  desktop::GioDesktopEntries entries_;
  desktop::NoAppWindows noWindows_;
  std::unique_ptr<Desktop> desktop_;
  desktop::LinuxRunningApps apps_;
  desktop::SpawnLauncher launcher_;
  MarvaneShell::SharedFolderPageRequests requests_;
  MarvaneShell::MainApp mainApp_;
  MarvaneShell::NotificationsAskFollower askFollower_;
  std::unique_ptr<Screen> screen_;
  bool screenFailed_ = false;

  MacAIShield::ShieldVision vision_{visionQueue_};
  std::unique_ptr<MacAIShield::ShieldCapturer> capturer_;
  std::unique_ptr<MacAIShield::ShieldCovers> shieldCovers_;
  std::unique_ptr<MacAIShield::ShieldWatchdog> watchdog_;
  std::shared_ptr<MarvaneShell::DesktopReadings> readings_;

  std::unique_ptr<MarvaneRest::SiteTotals> siteTotals_;
  std::unique_ptr<MarvaneRest::DoorWatch> doorWatch_;
  MarvaneShell::NoSafari noSafari_;
  MarvaneShell::UnavailablePluginRegistry noRegistry_;
  platform::SerialQueue registrations_{"in.corvella.marvane.agent.safari"};
  std::unique_ptr<MarvaneShell::SafariCheck> safari_;
  platform::TimerHandle safariTimer_;

  MarvaneShell::PolicyOnlyWatcher policyOnly_{policy_};
  MarvaneShell::NoSettingsGuard noGuard_;
  MarvaneShell::NoShield noShield_;
  std::unique_ptr<MarvaneShell::RestAppWatcher> restWatcher_;
  std::unique_ptr<MarvaneShell::RestSettingsGuard> settingsGuard_;
  std::unique_ptr<MarvaneShell::AIShieldStarter> shieldStarter_;
  std::unique_ptr<MarvaneShell::BlockPageStarter> blockPageStarter_;

  platform::power::LoginManagerPower power_{
      logFor("power"),
      {.busAddress = {}, .who = "Marvane", .why = "Lets the agent end with the session"}};
  platform::tools::SpawnToolRunner tools_;
  MarvaneShell::LoginSessionEnd sessionEnd_;
  bool ending_ = false;
  bool restart_ = false;
  platform::TimerHandle signals_;
  std::unique_ptr<AgentDelegate> delegate_;
};

int run(const Options& options, const platform::StopSignals& signals) {
  auto sink = std::make_shared<platform::StderrSink>(std::cerr, options.logLevel);
  const fs::path executable = platform::codesign::ownExecutablePath().value_or(fs::path());
  const KitBundleAccessor kit(kitBundleLocations(executable));
  if (const auto* missing = std::get_if<KitBundleMissing>(&kit.bundle())) {
    std::cerr << missing->message << "\n";
    return EXIT_FAILURE;
  }
  Agent agent(options, sink, executable, std::get<KitBundle>(kit.bundle()));
  return agent.run(signals);
}

}  // namespace

int main(int argc, char** argv) {
  // A probe copy answers before anything else runs: no bundle, no fonts, no services.
  if (const auto probe = MarvaneShell::probeMode(std::vector<std::string>(argv + 1, argv + argc))) {
    MarvaneShell::DesktopReadings readings(platform::Logger(
        std::make_shared<platform::StderrSink>(), "in.corvella.marvane.agent", "permissions"));
    return MarvaneShell::probeStatus(*probe, readings);
  }
  platform::program::Program program("marvane-agent", {.signals = platform::program::Signals::stop,
                                                       .dumpable = false,
                                                       .usage = kUsage,
                                                       .help = true});
  Options options;
  program
      .option("--root", "DIR",
              [&](const std::string& value) { options.root = fs::absolute(value); })
      .option("--team-keys", "FILE",
              [&](const std::string& value) {
                options.teamKeys = platform::codesign::readTeamKeysFile(value);
              })
      .option("--log-level", "LEVEL",
              [&](const std::string& value) { options.logLevel = levelOf(value); });
  return program.run(argc, argv, [&] { return run(options, program.stopSignals()); });
}
