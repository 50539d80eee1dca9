#include "agent/services/shell/parts/agent_parts.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <utility>

#include "agent/services/blockpage/block_notice_listener.hpp"
#include "agent/services/shell/parts/cover_parts.hpp"
#include "agent/services/shell/parts/window_environment.hpp"
#include "agent/services/shell/probe_child.hpp"
#include "agent/services/shell/safari_notice.hpp"
#include "agent/services/shield/model_manifest.hpp"
#include "agent/services/shield/shield_model_store.hpp"
#include "lib/browsers/local_day.hpp"
#include "lib/browsers/lock_in_profile.hpp"
#include "lib/browsers/lock_in_read_back.hpp"
#include "lib/browsers/managed_browser_settings.hpp"
#include "lib/browsers/managed_preferences.hpp"
#include "lib/health/bundle_build.hpp"
#include "lib/health/process_start.hpp"
#include "lib/ipc/net_service_name.hpp"
#include "lib/ipc/notifications.hpp"
#include "platform/dbus/bus_connection.hpp"
#include "platform/json/json.hpp"
#include "platform/text/calendar.hpp"
#include "platform/text/locale.hpp"

namespace MarvaneShell {

namespace {

namespace fs = std::filesystem;
namespace desktop = platform::desktop;
using platform::logPublic;

constexpr const char* kAgentSubsystem = "in.corvella.marvane.agent";
constexpr const char* kAgentDefaultIdentifier = "in.corvella.marvane.mac.agent";

// The agent's bundle: the executable lies in its "Contents/MacOS".
std::optional<fs::path> bundleOf(const fs::path& executable) {
  const fs::path contents = executable.parent_path().parent_path();
  if (executable.parent_path().filename() != "MacOS" || contents.filename() != "Contents")
    return std::nullopt;
  return contents.parent_path();
}

// The short name of the user the agent runs for; empty when the system names none.
std::string agentUserName() {
  const passwd* entry = ::getpwuid(::getuid());
  return entry && entry->pw_name ? std::string(entry->pw_name) : std::string();
}

}  // namespace

std::string userLocaleTag() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return platform::text::tagFromPosixLocale(value);
  }
  return {};
}

void TextStackFonts::registerFonts(const std::vector<fs::path>& files) {
  if (files.empty()) return;
  library_ = std::make_unique<ui::backends::FontLibrary>(
      ui::backends::FontLibraryOptions{.folder = files.front().parent_path().string()});
}

ui::backends::FontLibrary& TextStackFonts::library() {
  if (!library_) library_ = std::make_unique<ui::backends::FontLibrary>();
  return *library_;
}

// ---- The basics ----------------------------------------------------------------------------

AgentBasics::AgentBasics(AgentOptions given)
    : options(std::move(given)),
      paths(options.root),
      bundle(bundleOf(options.executable)),
      identities(options.teamKeys),
      own(identities),
      identity(own.identity()),
      identifier(identity ? identity->identifier : std::string(kAgentDefaultIdentifier)),
      build(bundle ? MacHealth::bundleBuild(*bundle) : std::nullopt),
      log(options.sink, kAgentSubsystem, "start"),
      shared(paths, std::nullopt),
      defaults(platform::Defaults::suite(paths, identifier)),
      language({.userLocale = userLocaleTag()}),
      systemNotifier(platform::notify::NotifyFolder::system(paths)),
      userNotifier(platform::notify::NotifyFolder::user(paths)),
      peers(identities),
      transport(paths.servicesFolder(), peers),
      net(MacIPC::NetServiceClient::agentBundlePrefix(
              identity ? std::optional<std::string_view>(identity->identifier) : std::nullopt),
          {.connector = transport,
           .timers = netTimers,
           .teamID = [this] { return team(); },
           .candidates = [this](const MacIPC::IPCNames& names) { return candidates(names); }}),
      notices(logFor("notices"), loop, {}),
      store([this] { return shared.url(); }),
      source(net),
      policy(source, store, paths, loop),
      exits(loop),
      entries(clock) {}

AgentBasics::~AgentBasics() {
  // The watchers end before the queues and the loop they post to.
  notices.stop();
  for (auto* queue : {&probes, &registrations, &netTimers}) {
    queue->stop();
    queue->join();
  }
  transport.stop();
  loop.stop();
}

platform::Logger AgentBasics::logFor(const char* category) const {
  return platform::Logger(options.sink, kAgentSubsystem, category);
}

std::optional<std::string> AgentBasics::team() const {
  if (!identity) return std::nullopt;
  return identity->team;
}

std::vector<std::string> AgentBasics::candidates(const MacIPC::IPCNames& names) const {
  const auto own = build ? std::optional(std::to_string(*build)) : std::nullopt;
  return MacIPC::NetServiceName::candidates(names, std::optional<fs::path>(options.executable), own,
                                            MacIPC::NetServiceName::systemSources(paths));
}

std::string AgentBasics::buildText() const { return build ? std::to_string(*build) : ""; }

bool AgentBasics::blockPageOn() const {
  return defaults && defaults->boolean("blockPage.on").value_or(false);
}

MarvaneRest::NetSend AgentBasics::netSend(
    void (MacIPC::MarvaneNetService::*method)(platform::Bytes, MacIPC::DataReply)) {
  return [this, method](platform::Bytes payload, MarvaneRest::NetReply done) {
    net.call(
        MacIPC::NetServiceClient::kAgentTimeoutSeconds,
        [method, payload = std::move(payload)](MacIPC::MarvaneNetService& proxy,
                                               MacIPC::DataReply reply) {
          (proxy.*method)(payload, std::move(reply));
        },
        [this, done = std::move(done)](std::optional<platform::Bytes> reply) {
          if (done) loop.post([done, reply = std::move(reply)] { done(reply); });
        });
  };
}

std::string AgentBasics::systemBusAddress() const {
  return "unix:path=" + paths.resolve(std::string(platform::dbus::kSystemBusSocket)).string();
}

const MarvaneEmber::EmberBundleSearch& AgentBasics::emberBundle() {
  if (!ember_)
    ember_.emplace(
        MarvaneEmber::findEmberBundle(MarvaneDesign::kitBundleLocations(options.executable)));
  return *ember_;
}

// ---- The desktop ---------------------------------------------------------------------------

std::unique_ptr<X11Desktop> X11Desktop::open(const platform::Logger& log) {
  auto d = std::make_unique<X11Desktop>();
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

AgentDesktop::AgentDesktop(AgentBasics& b)
    : basics(b),
      x11(X11Desktop::open(b.log)),
      apps(b.loop, b.exits, x11 ? static_cast<desktop::AppWindows&>(*x11->appWindows) : noWindows,
           {}),
      launcher(b.entries, b.exits),
      requests([&b] { return b.shared.url(); }),
      mainApp({.launcher = launcher,
               .apps = apps,
               .main = b.loop,
               .requests = requests,
               .log = b.logFor("menubar")},
              b.bundle),
      askFollower([&b] { return MacIPC::NotificationsAsk::allowedInApp(b.shared.url()); },
                  [&b](std::function<void()> handler) {
                    b.userNotifier.observe(MacIPC::NotificationsAsk::nudge, b.loop,
                                           std::move(handler));
                  },
                  [&b] { b.notices.authorization([](auto) {}); }) {}

void AgentDesktop::openHelp() {
  mainApp.openMainApp(MarvaneCore::PageRequest{.command = "urgeSOS", .at = basics.clock.now()});
}

// ---- The screen ----------------------------------------------------------------------------

AgentScreen::AgentScreen(AgentBasics& b, AgentDesktop& d, X11Desktop& x11)
    : measurer(std::make_unique<ui::backends::PangoTextMeasurer>(b.fonts.library())),
      renderer(std::make_unique<ui::backends::CairoRenderer>(b.fonts.library(), b.log)),
      host(std::make_unique<ui::backends::GtkWindowHost>(
          "",
          ui::HostOptions{.environment = windowEnvironment(
                              {.language = b.language,
                               .userLocale = userLocaleTag(),
                               .timeZone = platform::Calendar::current().timeZoneId(),
                               .formatters = b.formatters,
                               .ember = b.emberBundle(),
                               .photos = b.photos,
                               .voiceNotes = b.voiceNotes.view(),
                               .learnArt = b.learnArt}),
                          .text = measurer.get()},
          *renderer)),
      accessible(b.logFor("accessibility"), platform::a11y::AtspiDesktop::Options{}),
      appIdentities(b.identities, b.entries, *x11.appWindows),
      front(*x11.events, d.apps, appIdentities),
      block(blockWindowSeams(
          {.host = *host,
           .apps = d.apps,
           .words = {.language = b.language,
                     .formatters = b.formatters,
                     .timeZone = [] { return platform::Calendar::current().timeZoneId(); }},
           .policy = [&b] { return b.policy.current(); },
           .locate = [&b](std::string_view id) { return installedApp(b.entries, id); },
           .openHelp = [&d] { d.openHelp(); },
           .log = b.logFor("block-window")})),
      settingsCover(settingsCoverSeams(
          {.host = *host, .language = b.language, .openHelp = [&d] { d.openHelp(); }})),
      session(b.logFor("session"),
              platform::session::LoginSession::Options{.busAddress = b.systemBusAddress()}),
      guideTable(b.language.bundle()),
      guideVoice(b.logFor("guides")),
      guideWindows({.apps = d.apps,
                    .identities = appIdentities,
                    .windows = *x11.guides,
                    .host = *host,
                    .ownPid = ::getpid(),
                    // The agent's own window here is the main application's.
                    .bringForward = [&d] { d.mainApp.openMainApp(std::nullopt); }}),
      guideCoordinator({.panel = {*host, guideWindows, d.apps, b.loop}, .announcer = &guideVoice}),
      doorGuide({.coordinator = guideCoordinator,
                 .words = MarvaneGuides::BrowsersWords(*guideTable),
                 .icon = agentPicture(b.emberBundle(), b.decodeBudget, b.logFor("guides"))}) {
  // Another program can cut the agent's display connection: GTK then ends the agent, and its
  // unit starts it again, which puts back what rests.
  host->onConnectionLost([log = b.log] {
    log.fault("the X connection was lost: the agent ends, to be started again");
  });
}

// ---- The services --------------------------------------------------------------------------

AgentServices::AgentServices(AgentBasics& basics, AgentDesktop& desktop)
    : basics_(basics),
      desktop_(desktop),
      restWatcher_(
          basics.policy,
          [this]() -> std::optional<MarvaneRest::AppWatcher::Seams> {
            AgentScreen* s = screen();
            if (!s) return std::nullopt;
            auto& policy = basics_.policy;
            return MarvaneRest::AppWatcher::Seams{
                .main = basics_.loop,
                .clock = basics_.clock,
                .calendar = [] { return platform::Calendar::current(); },
                .windows = *desktop_.x11->watch,
                .front = s->front,
                .idle = *desktop_.x11->idle,
                .session = &s->session,
                .notices = basics_.notices,
                .block = s->block,
                .doors = makeDoors(),
                .sites = makeSites(),
                .folder = basics_.shared.url(),
                .log = basics_.logFor("usage"),
                .policy = [&policy] { return policy.current(); },
                .refreshPolicy =
                    [&policy](std::function<void()> done) { policy.refresh(std::move(done)); },
                .bundle = [this] { return basics_.language.bundle(); },
                .openSOS = [this] { desktop_.openHelp(); },
                .self = ::getpid()};
          }),
      settingsGuard_([this](std::function<bool()> lockHolds, RestSettingsGuard::Report report)
                         -> std::optional<MarvaneRest::SettingsGuard::Seams> {
        AgentScreen* s = screen();
        if (!s) return std::nullopt;
        return MarvaneRest::SettingsGuard::Seams{
            .main = basics_.loop,
            .clock = basics_.clock,
            .desktop = s->accessible,
            .front = s->front,
            .runsSettings =
                [this, s](const MarvaneRest::FrontApp& app) {
                  return platform::desktop::runsProgramOf(
                      app.process.pid, platform::settings::SettingsPagesSettings{}.program,
                      basics_.entries, s->settingsContents, {});
                },
            .cover = s->settingsCover,
            .lockHolds = std::move(lockHolds),
            .report = std::move(report),
            .profileInForce =
                [this] {
                  const auto source = MacBrowsers::systemManagedPreferences(basics_.paths);
                  return source && MacBrowsers::LockInReadBack::read(
                                       MacBrowsers::LockInProfile::current(), *source)
                                       .present();
                },
            .names = {},
            .panels = {},
            .log = basics_.logFor("page-guard")};
      }),
      shieldStarter_([this](std::function<bool()> isOn) { return makeShield(std::move(isOn)); }),
      blockPageStarter_(
          [this] {
            MarvaneBlockPage::BlockNoticeListener::registerCategory(basics_.notices,
                                                                    basics_.language);
          },
          [this](std::function<bool()> isQuiet, std::function<void()> open) {
            return std::make_unique<MarvaneBlockPage::BlockPageService>(
                MarvaneBlockPage::BlockPageService::Seams{
                    .main = basics_.loop,
                    .clock = basics_.clock,
                    .log = basics_.options.sink,
                    .bundlePrefix = desktop_.mainApp.mainAppBundleIdentifier(),
                    .sharedFolder = [this] { return basics_.shared.url(); },
                    .language = basics_.language,
                    .kit = basics_.options.kit,
                    .isOn = [this] { return basics_.blockPageOn(); },
                    .openMainApp = std::move(open),
                    .notices = basics_.notices,
                    .connector = &basics_.transport,
                    .teamID = [this] { return basics_.team(); },
                    .candidates =
                        [this](const MacIPC::IPCNames& names) { return basics_.candidates(names); },
                    .isQuiet = std::move(isQuiet),
                    .dayKey =
                        [](platform::Date at) {
                          return MacBrowsers::LocalDay::key(at, platform::Calendar::current());
                        },
                    .windows = desktop_.x11 ? desktop_.x11->pages.get() : nullptr,
                    .connectionOwners = std::make_shared<platform::net::KernelConnectionOwners>(),
                    .user = ::getuid()});
          },
          basics.clock),
      power_(basics.logFor("power"), {.busAddress = basics.systemBusAddress(),
                                      .who = "Marvane",
                                      .why = "Lets the agent end with the session"}),
      sessionEnd_(tools_, ::getuid()) {
  delegate_ = std::make_unique<AgentDelegate>(environment());
}

AgentServices::~AgentServices() {
  // The shield's loop and the watchers end before the queues and the loop they post to.
  shieldStarter_.stop();
  power_.stop();
  safariTimer_.cancel();
  coverBeat_.cancel();
  for (auto* queue : {&visionQueue_, &loadQueue_, &watchdogQueue_}) {
    queue->stop();
    queue->join();
  }
}

int AgentServices::run(const platform::StopSignals& signals) {
  if (!delegate_->launch()) return EXIT_SUCCESS;
  watchCovers();
  followSession();
  followNudges();
  startSafariWatch();
  signals_ = basics_.loop.onSignals(signals.signals(), [this](int signal) { quitAsked(signal); });
  std::cout << "agent running" << std::endl;
  basics_.loop.run();
  return restart_ ? kRestartExitStatus : EXIT_SUCCESS;
}

// The main thread beats for the watchdog once a second and says whether the block window
// or the settings page cover is up: a frozen thread must not hold either over the desktop.
void AgentServices::watchCovers() {
  watchdog_.start();
  coverBeat_ = basics_.loop.scheduleRepeating(1, [this] {
    watchdog_.beat();
    const AgentScreen* s = screen_.get();
    watchdog_.setDesktopCoversUp(
        s != nullptr && (!s->block.panels().empty() || !s->settingsCover.pieces().empty()));
  });
}

AgentScreen* AgentServices::screen() {
  if (screen_) return screen_.get();
  if (!desktop_.x11 || screenFailed_) return nullptr;
  try {
    screen_ = std::make_unique<AgentScreen>(basics_, desktop_, *desktop_.x11);
  } catch (const std::exception& failure) {
    basics_.log.error("no windows of the agent (%{public}s): no block window, covers or shield",
                      {logPublic(failure.what())});
    screenFailed_ = true;
  }
  return screen_.get();
}

// The site totals: the browsers' usage folded into the ledger, today's budgets written and
// the resting sites told to the extension.
MarvaneRest::SiteTotals* AgentServices::makeSites() {
  siteTotals_ = std::make_unique<MarvaneRest::SiteTotals>(MarvaneRest::SiteTotals::Seams{
      .folder = basics_.shared.url(),
      .clock = basics_.clock,
      .calendar = [] { return platform::Calendar::current(); },
      .log = basics_.logFor("sites"),
      .sendRests = basics_.netSend(&MacIPC::MarvaneNetService::setResting),
      .nudgeSitesToday =
          [this] { MacIPC::post(basics_.systemNotifier, MacIPC::BrowserNudge::sitesToday); },
      .notices = basics_.notices,
      .bundle = [this] { return basics_.language.bundle(); }});
  return siteTotals_.get();
}

// The door watch over the browsers without the extension, with its guide panel beside the
// browser (none without windows of the agent).
MarvaneRest::DoorWatch* AgentServices::makeDoors() {
  AgentScreen* s = screen();
  doorWatch_ = std::make_unique<MarvaneRest::DoorWatch>(MarvaneRest::DoorWatch::Seams{
      .main = basics_.loop,
      .clock = basics_.clock,
      .folder = basics_.shared.url(),
      .home = basics_.paths.userHome(),
      .log = basics_.logFor("doors"),
      .running = [this](MacBrowsers::LockedBrowser browser) { return launches(browser); },
      .keepsOut =
          [this](MacBrowsers::LockedBrowser browser, platform::Date now) {
            return MacBrowsers::ManagedBrowserSettings::keepsMarvaneOut(
                browser,
                {.user = agentUserName(),
                 .root = basics_.options.root,
                 .firefoxApp = basics_.paths.resolve("/Applications/Firefox.app")},
                [this, now] { return enrollment_.isEnrolled(now); });
          },
      .tellDoors = basics_.netSend(&MacIPC::MarvaneNetService::setDoors),
      .nudgeDoors = [this] { MacIPC::post(basics_.systemNotifier, MacIPC::BrowserNudge::doors); },
      .guide = s ? &s->doorGuide : nullptr,
      .open = [this](std::optional<MacBrowsers::LockedBrowser> browser,
                     const std::string& address) { openAddress(browser, address); },
      .openMainApp =
          [this](const std::optional<MarvaneCore::PageRequest>& request) {
            desktop_.mainApp.openMainApp(request);
          },
      .isMainAppRunning = [this] { return desktop_.mainApp.isMainAppRunning(); },
      .openMainAppInMenuBar = [this] { desktop_.mainApp.openMainAppInMenuBar(); }});
  return doorWatch_.get();
}

// The launch dates of a browser's running copies, told by their identities.
std::vector<std::optional<platform::Date>> AgentServices::launches(
    MacBrowsers::LockedBrowser browser) {
  std::vector<std::optional<platform::Date>> out;
  AgentScreen* s = screen();
  if (!s) return out;
  const std::string_view wanted = MacBrowsers::bundleID(browser);
  for (const auto& app : desktop_.apps.list()) {
    const auto identity = s->appIdentities.identify(app);
    if (identity && identity->identifier == wanted) out.push_back(app.launchDate);
  }
  return out;
}

// An address in a browser, or in the desktop's other browser.
void AgentServices::openAddress(std::optional<MacBrowsers::LockedBrowser> browser,
                                const std::string& address) {
  const std::string wanted =
      browser ? std::string(MacBrowsers::bundleID(*browser)) : std::string("org.mozilla.firefox");
  if (const auto app = desktop_.launcher.locate(wanted))
    (void)desktop_.launcher.open({address}, *app);
}

// The Safari watch: no Safari runs on this desktop and its plug-in registry is not
// available, so only its build rule may ask for a registration, which says so in the log.
void AgentServices::startSafariWatch() {
  safari_ = std::make_unique<SafariCheck>(SafariCheck::Seams{
      .folder = [this] { return basics_.shared.url(); },
      .safari = noSafari_,
      .registry = noRegistry_,
      .mainApp = [this]() -> std::optional<fs::path> {
        const auto app = desktop_.mainApp.mainAppURL();
        if (!app) return std::nullopt;
        return app->path;
      },
      .applications = basics_.paths.resolve("/Applications"),
      .background =
          [this](std::function<void()> work) { basics_.registrations.post(std::move(work)); },
      .postRestartNotice = [this] { postSafariRestartNotice(basics_.notices); },
      .announce =
          [this] { MacIPC::post(basics_.systemNotifier, MacIPC::BrowserNudge::safariWatch); },
      .build = basics_.build ? std::optional(basics_.buildText()) : std::nullopt,
      .log = basics_.logFor("safari"),
      .startedAt = basics_.clock.now()});
  safari_->check(basics_.clock.now());
  safariTimer_ = basics_.loop.scheduleRepeating(MarvaneRest::AppWatcher::tickSeconds, [this] {
    const auto now = basics_.clock.now();
    const auto last = safari_->lastCheck();
    if (!last || now.secondsSince1970() - last->secondsSince1970() >= 50 ||
        last->secondsSince1970() > now.secondsSince1970())
      safari_->check(now);
  });
  MacIPC::observe(basics_.systemNotifier, MacIPC::BrowserNudge::safari, basics_.loop,
                  [this] { safari_->check(basics_.clock.now()); });
}

// The AI shield on this desktop: captures without the agent's own windows, the covers in
// the window host, the models from the shared folder.
std::unique_ptr<MacAIShield::ShieldEngine> AgentServices::makeShield(std::function<bool()> isOn) {
  AgentScreen* s = screen();
  if (!s) return nullptr;
  auto& x11 = *desktop_.x11;
  const platform::Logger log = basics_.logFor("aishield");
  capturer_ = std::make_unique<MacAIShield::ShieldCapturer>(
      *x11.capture, *x11.events,
      MacAIShield::ShieldCapturer::Seams{.isSystemProcess = [](std::int32_t) { return false; }});
  shieldCovers_ = std::make_unique<MacAIShield::ShieldCovers>(
      *s->host, *x11.events, *x11.keys, basics_.loop, basics_.clock, log,
      MacAIShield::ShieldCovers::Seams{
          .coverView = shieldCoverView(basics_.language),
          .appName = [s](std::int32_t pid) -> std::optional<std::string> {
            const auto app = s->front.application(pid);
            if (!app) return std::nullopt;
            return app->bundleID();
          },
          .help = [this] { desktop_.openHelp(); }});
  return std::make_unique<MacAIShield::ShieldEngine>(MacAIShield::ShieldEngine::Seams{
      .main = basics_.loop,
      .vision = visionQueue_,
      .loads = loadQueue_,
      .clock = basics_.clock,
      .log = log,
      .capturer = *capturer_,
      .classifier = vision_,
      .covers = *shieldCovers_,
      .watchdog = watchdog_,
      .loadModels =
          [this] {
            auto keys = MacAIShield::ManifestVerifier::keyList(false, {});
            keys.insert(keys.end(), basics_.options.modelKeys.begin(),
                        basics_.options.modelKeys.end());
            return MacAIShield::ShieldModelStore(
                       {.files = MacAIShield::ShieldModelFiles::under(basics_.shared.url()),
                        .workFolder =
                            basics_.paths.userApplicationSupport() / "Marvane Agent" / "AIShield",
                        .build = basics_.build.value_or(0),
                        .keys = std::move(keys)})
                .load();
          },
      .isOn = std::move(isOn),
      .frontApp = [s]() -> std::optional<MacAIShield::FrontApp> {
        const auto app = s->front.front();
        if (!app) return std::nullopt;
        return MacAIShield::FrontApp{.identifier = app->bundleID(),
                                     .verified = app->identity.verified()};
      },
      .constrained = [s] { return s->session.state().lowPower; },
      .status = {.sharedFolder = basics_.shared.url(),
                 .pid = ::getpid(),
                 .launchedAt = MacHealth::ProcessStart::of(::getpid()),
                 .build = basics_.buildText(),
                 .post = [this](const char* name) { basics_.systemNotifier.post(name); }}});
}

AgentDelegate::Seams AgentServices::environment() {
  return {.watcher = restWatcher_,
          .blockPage = blockPageStarter_,
          .settingsGuard = settingsGuard_,
          .shield = shieldStarter_,
          .clock = basics_.clock,
          .sharedFolder = basics_.shared.url(),
          .mainApp = desktop_.mainApp,
          .registerFonts =
              [this] { MarvaneDesign::MVFonts::registerAll(basics_.options.kit, basics_.fonts); },
          .made =
              [this](std::string_view step) {
                basics_.log.info("started: %{public}s", {logPublic(std::string(step))});
              },
          .makeKeeper =
              [this](std::function<bool()> lockHolds) {
                return std::make_unique<MarvaneKeeper>(
                    MarvaneKeeper::Seams{.mainApp = desktop_.mainApp,
                                         .apps = desktop_.apps,
                                         .main = basics_.loop,
                                         .clock = basics_.clock,
                                         .paths = basics_.paths,
                                         .log = basics_.logFor("menubar")},
                    std::move(lockHolds));
              },
          .makeReporter = [this] { return makeReporter(); },
          .followNotificationsAsk = [this] { desktop_.askFollower.follow(); },
          .answerNotices =
              [this](std::function<void(const platform::notices::NoticeResponse&)> answered) {
                if (!basics_.notices.start({.answered = std::move(answered)}))
                  basics_.logFor("notices").notice("no notification server: notices are not shown");
              },
          .report =
              [this](platform::Bytes data) {
                basics_.net.call(
                    MacIPC::NetServiceClient::kAgentTimeoutSeconds,
                    [data = std::move(data)](MacIPC::MarvaneNetService& proxy,
                                             MacIPC::DataReply reply) {
                      proxy.report(data, std::move(reply));
                    },
                    [](std::optional<platform::Bytes>) {});
              },
          .observePolicyChanges =
              [this](std::function<void()> changed) {
                MacIPC::PolicyChange::observe(basics_.systemNotifier, basics_.loop,
                                              std::move(changed));
              },
          .blockPageOn = basics_.blockPageOn(),
          .log = basics_.logFor("quit")};
}

std::unique_ptr<AccessibilityReporter> AgentServices::makeReporter() {
  readings_ = std::make_shared<DesktopReadings>(basics_.logFor("permissions"));
  return std::make_unique<AccessibilityReporter>(AccessibilityReporter::Seams{
      .main = basics_.loop,
      .probes = basics_.probes,
      .clock = basics_.clock,
      .log = basics_.logFor("permissions"),
      .note = basics_.shared.agentPermissions(),
      .probe =
          [this](MacHealth::MacPermission permission) {
            return runProbe(basics_.options.executable, permission);
          },
      .own = *readings_,
      .readRestarts = [this] { return restarts(); },
      .storeRestarts =
          [this](const std::vector<platform::Date>& dates) {
            if (!basics_.defaults) return;
            platform::json::Json list = platform::json::Json::array();
            for (const auto date : dates) list.push_back(date.secondsSince1970());
            basics_.defaults->set("accessibility.restarts", list);
          },
      .restart =
          [this] {
            restart_ = true;
            basics_.loop.stop();
          },
      // An X11 desktop has no permission prompts: the main application says how.
      .prompt = [](MacHealth::MacPermission) {},
      .changed =
          [this] { MacIPC::post(basics_.systemNotifier, MacIPC::AgentPermissionsNudge::changed); },
      .pid = static_cast<std::int32_t>(::getpid()),
      .launchedAt = MacHealth::ProcessStart::of(::getpid()),
      .build = basics_.buildText()});
}

std::vector<platform::Date> AgentServices::restarts() const {
  std::vector<platform::Date> out;
  const auto value =
      basics_.defaults ? basics_.defaults->value("accessibility.restarts") : std::nullopt;
  if (!value || !value->is_array()) return out;
  for (const auto& item : *value) {
    if (!item.is_number()) return {};
    out.push_back(platform::Date(item.get<double>()));
  }
  return out;
}

// The nudges of the main application and policy changes, to the reporter and the watcher;
// the desktop's window events, to the guard and the shield.
void AgentServices::followNudges() {
  auto& notifier = basics_.systemNotifier;
  auto& loop = basics_.loop;
  auto* reporter = delegate_->reporter();
  if (reporter) {
    using MacIPC::AgentPermissionsNudge;
    MacIPC::observe(notifier, AgentPermissionsNudge::check, loop,
                    [reporter] { reporter->check(); });
    MacIPC::observe(notifier, AgentPermissionsNudge::ask, loop,
                    [reporter] { reporter->askAccessibility(); });
    MacIPC::observe(notifier, AgentPermissionsNudge::askScreenRecording, loop,
                    [reporter] { reporter->askScreenRecording(); });
  }
  MacIPC::observe(notifier, MacIPC::BrowserNudge::requests, loop, [this] {
    if (auto* w = restWatcher_.watcher()) w->requestsChanged();
  });
  MacIPC::observe(notifier, MacIPC::BrowserNudge::usage, loop, [this] {
    if (auto* w = restWatcher_.watcher()) w->usageChanged();
  });
  MacIPC::observe(notifier, MacIPC::BrowserNudge::beat, loop, [this] {
    if (doorWatch_) doorWatch_->beatChanged();
  });
  MacIPC::PolicyChange::observe(notifier, loop, [this, reporter] {
    restWatcher_.policyChanged();
    if (reporter) reporter->check();
  });
  if (desktop_.x11) {
    desktop_.x11->events->start(loop, [this](const desktop::WindowEvent& event) {
      settingsGuard_.onWindowEvent(event);
      shieldStarter_.onWindowEvent(event);
    });
  }
}

// The login manager's power-off announcement: the keeper stands aside, and the quit that
// follows is the system's.
void AgentServices::followSession() {
  power_.start({.woke = [] {},
                .willSleep = [](std::function<void()> allow) { allow(); },
                .shutdownAnnounced =
                    [this] {
                      basics_.loop.post([this] {
                        ending_ = true;
                        basics_.log.notice("the session is ending");
                        if (auto* keeper = delegate_->keeper()) keeper->poweringOff();
                      });
                    }});
}

void AgentServices::quitAsked(int signal) {
  const bool ending = ending_ || sessionEnd_.ending();
  const auto reason = ending ? QuitReason::systemEnding : QuitReason::person;
  basics_.log.notice("asked to quit (signal %{public}d%{public}s)",
                     {logPublic(signal), logPublic(ending ? ", the session ends" : "")});
  if (delegate_->shouldTerminate(reason) == QuitAnswer::terminateNow) basics_.loop.stop();
}

}  // namespace MarvaneShell
