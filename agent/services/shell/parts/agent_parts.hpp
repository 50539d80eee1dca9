#pragma once

// The running agent, made in stages as a daemon's manager makes its units, each stage from the
// ones before it:
//
//   AgentBasics    what every part stands on: paths, identity, the bundle's build, logs, the
//                  clock, the main loop and queues, notifiers, the extension's client, notices,
//                  the language and formatters, the policy view;
//   AgentDesktop   the desktop's connections (none without an X11 display), its running apps,
//                  the launcher and the main application;
//   AgentScreen    the window host and what shows in it: the block window, the settings cover,
//                  the guide panel (made once the fonts are registered; none without a desktop);
//   AgentServices  the services start-up makes in its order, and the loop that runs them.
//
//   AgentParts agent({.root = root, .teamKeys = keys, ...});
//   return agent.run(program.stopSignals());
//
// Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "agent/core/app_language.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/kit_bundle.hpp"
#include "agent/kit/pictures/media_link.hpp"
#include "agent/media/decode_budget.hpp"
#include "agent/media/disk_cache.hpp"
#include "agent/media/media_memory.hpp"
#include "agent/media/media_network.hpp"
#include "agent/media/media_store.hpp"
#include "agent/media/photo_memory.hpp"
#include "agent/screens/chat/voice_notes.hpp"
#include "agent/screens/ember/ember_bundle.hpp"
#include "agent/screens/learn/learn_art_link.hpp"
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
#include "agent/services/shell/parts/guide_parts.hpp"
#include "agent/services/shell/parts/voice_artwork.hpp"
#include "agent/services/shell/safari_check.hpp"
#include "agent/services/shell/service_wiring.hpp"
#include "agent/services/shell/session_end.hpp"
#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/font_library.hpp"
#include "agent/ui/backends/glib_executor.hpp"
#include "agent/ui/backends/gtk_window_host.hpp"
#include "agent/ui/backends/pango_text_measurer.hpp"
#include "lib/browsers/mdm_enrollment.hpp"
#include "lib/ipc/ipc_names.hpp"
#include "lib/ipc/net_service_client.hpp"
#include "lib/ipc/shared_folder.hpp"
#include "platform/a11y/atspi_desktop.hpp"
#include "platform/clock/system_clock.hpp"
#include "platform/codesign/code_identity_reader.hpp"
#include "platform/codesign/own_identity.hpp"
#include "platform/codesign/seal_peer_verifier.hpp"
#include "platform/codesign/team_keys.hpp"
#include "platform/core/stop_signals.hpp"
#include "platform/defaults/defaults.hpp"
#include "platform/desktop/app_identity_gio.hpp"
#include "platform/desktop/app_identity_linux.hpp"
#include "platform/desktop/apps_exit_watcher.hpp"
#include "platform/desktop/apps_linux.hpp"
#include "platform/desktop/apps_windows.hpp"
#include "platform/desktop/launcher_spawn.hpp"
#include "platform/desktop/program_contents.hpp"
#include "platform/desktop/windows_by_process.hpp"
#include "platform/desktop/x11_capture.hpp"
#include "platform/desktop/x11_idle.hpp"
#include "platform/desktop/x11_input.hpp"
#include "platform/desktop/x11_windows.hpp"
#include "platform/http/curl_http_client.hpp"
#include "platform/log/logger.hpp"
#include "platform/notices/desktop_notice_center.hpp"
#include "platform/notify/folder_notifier.hpp"
#include "platform/paths/paths.hpp"
#include "platform/power/login_manager_power.hpp"
#include "platform/queue/serial_queue.hpp"
#include "platform/session/login_session.hpp"
#include "platform/text/formatters.hpp"
#include "platform/tools/tool_runner.hpp"
#include "platform/xpc/socket_transport.hpp"

namespace MarvaneShell {

// What the agent's command line gives, and what its entry found before anything was made.
struct AgentOptions {
  std::filesystem::path root;
  platform::codesign::TeamKeys teamKeys;
  // Keys beside the backend's that the shield's model manifests may be signed by (--model-keys).
  std::vector<platform::Bytes> modelKeys = {};
  std::shared_ptr<platform::LogSink> sink;
  std::filesystem::path executable;
  MarvaneDesign::KitBundle kit;
};

// The user's locale as a language tag ("en-US"), from the variables the C library reads it
// from; empty when none names one.
std::string userLocaleTag();

// The kit's fonts, offered to the text stack: the folder of the files registered becomes
// the text back end's own folder of faces.
class TextStackFonts final : public MarvaneDesign::FontRegistrar {
 public:
  void registerFonts(const std::vector<std::filesystem::path>& files) override;
  // The registered faces; the fetched ones when the bundle held none.
  ui::backends::FontLibrary& library();

 private:
  std::unique_ptr<ui::backends::FontLibrary> library_;
};

class AgentBasics {
 public:
  explicit AgentBasics(AgentOptions options);
  ~AgentBasics();
  AgentBasics(const AgentBasics&) = delete;
  AgentBasics& operator=(const AgentBasics&) = delete;

  platform::Logger logFor(const char* category) const;
  std::optional<std::string> team() const;
  // The extension's service names to try, read anew for each new connection.
  std::vector<std::string> candidates(const MacIPC::IPCNames& names) const;
  // The bundle's build as its Info.plist writes it; empty without one.
  std::string buildText() const;
  bool blockPageOn() const;
  // One call of the network extension's service with a payload, its answer back on the loop.
  MarvaneRest::NetSend netSend(void (MacIPC::MarvaneNetService::*method)(platform::Bytes,
                                                                         MacIPC::DataReply));
  const MarvaneEmber::EmberBundleSearch& emberBundle();
  // The system bus at its fixed path under the root, never the one the environment names: its
  // login manager announces the session's end, which lets a person quit the agent.
  std::string systemBusAddress() const;

  const AgentOptions options;
  const platform::Paths paths;
  const std::optional<std::filesystem::path> bundle;
  platform::codesign::CodeIdentityReader identities;
  platform::codesign::SealedOwnIdentity own;
  const std::optional<platform::codesign::CodeIdentity> identity;
  const std::string identifier;
  const std::optional<std::int64_t> build;
  const platform::Logger log;
  platform::SystemClock clock;
  MacIPC::SharedFolder shared;
  std::optional<platform::Defaults> defaults;
  MarvaneCore::AppLanguage language;
  const platform::text::Formatters formatters;
  TextStackFonts fonts;

  ui::backends::GlibExecutor loop;
  platform::SerialQueue netTimers{"in.corvella.marvane.agent.net"};
  platform::SerialQueue probes{"in.corvella.marvane.agent.permissions"};
  platform::SerialQueue registrations{"in.corvella.marvane.agent.safari"};
  // People's pictures, one memory for every window: fetched by an HTTP client of their own and
  // decoded within the process's decode budget on a queue of their own. Made after them, so
  // it goes first.
  MarvaneMedia::DecodeBudget decodeBudget{MarvaneMedia::MediaStore::kDecodeBudget};
  platform::SerialQueue pictureQueue{"in.corvella.marvane.agent.pictures"};
  platform::http::CurlHttpClient pictureHttp;
  const std::shared_ptr<MarvaneMedia::PhotoMemory> photos =
      std::make_shared<MarvaneMedia::PhotoMemory>(
          MarvaneMedia::PhotoMemoryParts{.http = pictureHttp,
                                         .decodeBudget = decodeBudget,
                                         .main = loop,
                                         .background = pictureQueue});
  // The voice notes' one player over their own cache, GStreamer and the desktop's media keys.
  MarvaneChat::MVVoiceNotes voiceNotes{
      {.main = loop,
       .http = pictureHttp,
       .clock = clock,
       .decodeBudget = decodeBudget,
       .cacheFolder = MarvaneMedia::defaultMediaFolder(paths).parent_path() / "MarvaneVoice",
       .defaults = defaults ? &*defaults : nullptr,
       .wording = {.table = *language.bundle(), .formats = formatters, .locale = language.locale()},
       .artwork = voiceArtwork(
           {.fonts = [this]() -> const ui::backends::FontLibrary& { return fonts.library(); },
            .log = logFor("voice"),
            .folder = MarvaneMedia::defaultMediaFolder(paths).parent_path() / "MarvaneArtwork"})}};
  platform::notify::FolderNotifier systemNotifier;
  platform::notify::FolderNotifier userNotifier;
  platform::codesign::SealPeerVerifier peers;
  platform::xpc::SocketTransport transport;
  MacIPC::NetServiceClient net;
  platform::notices::DesktopNoticeCenter notices;
  AgentStore store;
  NetServicePolicySource source;
  AgentPolicy policy;
  platform::desktop::PidfdExitWatcher exits;
  platform::desktop::GioDesktopEntries entries;
  // Lesson pictures: the media store's memory, disk cache and network over the pictures' HTTP
  // client and decode budget, and one memory of the addresses that never give a picture.
  MarvaneMedia::MediaMemory lessonMemory{MarvaneMedia::MediaStore::kMemoryLimit};
  MarvaneMedia::MediaDisk lessonDisk{MarvaneMedia::defaultMediaFolder(paths),
                                     MarvaneMedia::MediaStore::kDiskLimit};
  MarvaneMedia::MediaNetwork lessonNetwork{nullptr};
  MarvaneMedia::ThumbHashCache lessonPlaceholders{pictureQueue};
  MarvaneMedia::MediaStore lessonMedia{{.memory = lessonMemory,
                                        .disk = lessonDisk,
                                        .network = lessonNetwork,
                                        .http = pictureHttp,
                                        .clock = clock,
                                        .decodeBudget = decodeBudget},
                                       {}};
  const std::shared_ptr<MarvaneLearn::MVLearnArtLink> learnArt =
      std::make_shared<MarvaneLearn::MVLearnArtLink>(MarvaneLearn::MVLearnArtLink{
          .source = std::make_shared<MarvaneLearn::MVLearnStoreSource>(
              std::make_shared<MarvaneDesign::MVMediaStore>(
                  MarvaneDesign::MVMediaStore::Parts{.store = lessonMedia,
                                                     .memory = lessonMemory,
                                                     .network = lessonNetwork,
                                                     .placeholders = lessonPlaceholders,
                                                     .main = loop}))});

 private:
  std::optional<MarvaneEmber::EmberBundleSearch> ember_;
};

// The X11 connections of the desktop's watchers: one each for the app watch and the block
// page service (each follows its own events), one for the guide panel, one whose events go to
// the guard and the shield.
struct X11Desktop {
  std::unique_ptr<platform::desktop::X11Windows> events;
  std::unique_ptr<platform::desktop::X11Windows> watch;
  std::unique_ptr<platform::desktop::X11Windows> pages;
  std::unique_ptr<platform::desktop::X11Windows> guides;
  std::unique_ptr<platform::desktop::X11Idle> idle;
  std::unique_ptr<platform::desktop::X11ScreenCapture> capture;
  std::unique_ptr<platform::desktop::X11KeyInput> keys;
  std::unique_ptr<platform::desktop::WindowsByProcess> appWindows;

  // None when the display refuses a connection (it says so in the log).
  static std::unique_ptr<X11Desktop> open(const platform::Logger& log);
};

class AgentDesktop {
 public:
  explicit AgentDesktop(AgentBasics& basics);

  // The page request the help buttons of the covers hand over: the urge help.
  void openHelp();

  AgentBasics& basics;
  const std::unique_ptr<X11Desktop> x11;  // none without a display
  // Without a window system no process has windows: the apps are known from /proc alone.
  platform::desktop::NoAppWindows noWindows;
  platform::desktop::LinuxRunningApps apps;
  platform::desktop::SpawnLauncher launcher;
  SharedFolderPageRequests requests;
  MainApp mainApp;
  NotificationsAskFollower askFollower;
};

class AgentScreen {
 public:
  // Throws when the window host cannot be made.
  AgentScreen(AgentBasics& basics, AgentDesktop& desktop, X11Desktop& x11);

  std::unique_ptr<ui::backends::PangoTextMeasurer> measurer;
  std::unique_ptr<ui::backends::CairoRenderer> renderer;
  std::unique_ptr<ui::backends::GtkWindowHost> host;
  platform::a11y::AtspiDesktop accessible;
  platform::desktop::LinuxAppIdentities appIdentities;
  // What the settings guard reads of programs to know the settings under any name.
  platform::desktop::ProgramContents settingsContents;
  MarvaneRest::FrontApps front;
  MarvaneRest::BlockWindowController block;
  MarvaneRest::SettingsCover settingsCover;
  platform::session::LoginSession session;
  // The guide beside a browser that waits for the extension: the windows it stands beside,
  // its coordinator and the door watch's view of it.
  std::shared_ptr<const MarvaneCore::StringTable> guideTable;
  LoggedAnnouncer guideVoice;
  MarvaneGuides::AppWindows guideWindows;
  MarvaneGuides::GuideCoordinator guideCoordinator;
  MarvaneGuides::DoorGuidePanel doorGuide;
};

class AgentServices {
 public:
  AgentServices(AgentBasics& basics, AgentDesktop& desktop);
  ~AgentServices();
  AgentServices(const AgentServices&) = delete;
  AgentServices& operator=(const AgentServices&) = delete;

  // Start-up, then the main loop until a permitted quit; the exit status.
  int run(const platform::StopSignals& signals);

 private:
  AgentScreen* screen();
  void makeServices();
  std::unique_ptr<MacAIShield::ShieldEngine> makeShield(std::function<bool()> isOn);
  MarvaneRest::SiteTotals* makeSites();
  MarvaneRest::DoorWatch* makeDoors();
  std::vector<std::optional<platform::Date>> launches(MacBrowsers::LockedBrowser browser);
  void openAddress(std::optional<MacBrowsers::LockedBrowser> browser, const std::string& address);
  void startSafariWatch();
  void watchCovers();
  AgentDelegate::Seams environment();
  std::unique_ptr<AccessibilityReporter> makeReporter();
  std::vector<platform::Date> restarts() const;
  void followNudges();
  void followSession();
  void quitAsked(int signal);

  AgentBasics& basics_;
  AgentDesktop& desktop_;
  std::unique_ptr<AgentScreen> screen_;
  bool screenFailed_ = false;

  platform::SerialQueue visionQueue_{MacAIShield::ShieldVision::queueLabel};
  platform::SerialQueue loadQueue_{"in.corvella.marvane.agent.aishield.load"};
  platform::SerialQueue watchdogQueue_{MacAIShield::ShieldWatchdog::queueLabel};
  MacAIShield::ShieldVision vision_{visionQueue_};
  std::unique_ptr<MacAIShield::ShieldCapturer> capturer_;
  std::unique_ptr<MacAIShield::ShieldCovers> shieldCovers_;
  // Watches the main thread while any cover is up, the shield's or the desktop's.
  MacAIShield::ShieldWatchdog watchdog_{
      watchdogQueue_, basics_.clock, basics_.logFor("watchdog"), {}};
  platform::TimerHandle coverBeat_;
  std::shared_ptr<DesktopReadings> readings_;

  std::unique_ptr<MarvaneRest::SiteTotals> siteTotals_;
  std::unique_ptr<MarvaneRest::DoorWatch> doorWatch_;
  // This desktop runs no Safari and has no plug-in registry: the Safari watch says so.
  NoSafari noSafari_;
  UnavailablePluginRegistry noRegistry_;
  std::unique_ptr<SafariCheck> safari_;
  platform::TimerHandle safariTimer_;

  RestAppWatcher restWatcher_;
  RestSettingsGuard settingsGuard_;
  AIShieldStarter shieldStarter_;
  BlockPageStarter blockPageStarter_;

  platform::power::LoginManagerPower power_;
  platform::tools::SpawnToolRunner tools_;
  // Whether this machine is enrolled in device management: the browsers' managed settings
  // keep the extension out only then.
  MacBrowsers::MDMEnrollment enrollment_{tools_};
  LoginSessionEnd sessionEnd_;
  bool ending_ = false;
  bool restart_ = false;
  platform::TimerHandle signals_;
  std::unique_ptr<AgentDelegate> delegate_;
};

// The whole agent: its stages in their order.
class AgentParts {
 public:
  explicit AgentParts(AgentOptions options)
      : basics_(std::move(options)), desktop_(basics_), services_(basics_, desktop_) {}
  int run(const platform::StopSignals& signals) { return services_.run(signals); }

 private:
  AgentBasics basics_;
  AgentDesktop desktop_;
  AgentServices services_;
};

}  // namespace MarvaneShell
