#pragma once

// The network extension's link to the backend's device heartbeat. It keeps a queue of health
// events and posts them with the machine's protection facts to "api/device/heartbeat": every
// 300 seconds, 10 seconds after the last post once something changed, and at once on urgent
// occasions (a filter stop, sleep, power-off). It holds the heartbeat credentials, keeps them
// and the queue in "heartbeat.json" across restarts, backs off after failures, stops posting
// when the backend refuses the token, and publishes a short status for the health answer.
//
// Every operation runs on one serial queue; all but take() return at once. The saved file is
// read in the constructor, so nothing queued before start() can overwrite it. stop() (or the
// destructor) ends the timers, notices, watches and requests under way; it must not run on the
// HTTP client's thread, and the queue and client must outlive it.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/health/app_presence.hpp"
#include "lib/health/heartbeat.hpp"
#include "lib/health/heartbeat_answer.hpp"
#include "lib/health/heartbeat_credentials.hpp"
#include "lib/health/heartbeat_schedule.hpp"
#include "lib/health/heartbeat_status.hpp"
#include "netext/service/heartbeat_facts.hpp"
#include "netext/service/heartbeat_saved.hpp"
#include "platform/clock/clock.hpp"
#include "platform/fs/folder_watcher.hpp"
#include "platform/http/curl_http_client.hpp"
#include "platform/http/http_client.hpp"
#include "platform/http/request_set.hpp"
#include "platform/log/logger.hpp"
#include "platform/net/path_monitor.hpp"
#include "platform/notify/notifier.hpp"
#include "platform/paths/paths.hpp"
#include "platform/queue/executor.hpp"
#include "platform/settings/backend_settings.hpp"

namespace netext::service {

// Who sends: the extension's bundle identifier and versions, and the system's version.
struct HeartbeatIdentity {
  std::string bundleIdentifier = "in.corvella.marvane.mac.net";
  std::optional<std::string> shortVersion;   // "CFBundleShortVersionString"
  std::optional<std::string> bundleVersion;  // "CFBundleVersion"
  std::string osVersion = systemVersion();

  // The main application's identifier: the bundle identifier without its ".net" suffix.
  std::string applicationIdentifier() const;
  // "1.2 (34)", each part "?" when missing.
  std::string appText() const;
  // The running kernel's version as major.minor.patch ("6.1.0"); "0.0.0" when unreadable.
  static std::string systemVersion();
};

class HeartbeatSender final : public HeartbeatEvents {
 public:
  static constexpr std::string_view queueLabel = "in.corvella.marvane.heartbeat";
  static constexpr std::string_view path = "api/device/heartbeat";
  // The folder of the saved file under the Application Support folder.
  static constexpr std::string_view folderName = "Marvane";
  // Time-outs: a scheduled post, and the longest any request may take.
  static constexpr double postTimeout = 15;
  static constexpr double resourceTimeout = 20;
  // The urgent posts' time-outs.
  static constexpr double powerOffTimeout = 5;
  static constexpr double restartCancelledTimeout = 10;
  static constexpr double completionTimeout = 3;
  // A removal accepted this recently makes a filter stop "removing".
  static constexpr double removalWindow = 1800;
  // Repeated restart or shutdown notices within this gap are one.
  static constexpr double announcementDebounce = 5;

  // The login window's notices.
  static constexpr std::string_view restartInitiated =
      "com.apple.system.loginwindow.restartinitiated";
  static constexpr std::string_view shutdownInitiated =
      "com.apple.system.loginwindow.shutdownInitiated";
  static constexpr std::string_view likelyShutdown = "com.apple.system.loginwindow.likelyShutdown";
  static constexpr std::string_view logoutCancelled =
      "com.apple.system.loginwindow.logoutcancelled";
  static constexpr std::string_view shutdownNoReturn =
      "com.apple.system.loginwindow.shutdownNoReturn";

  struct Settings {
    platform::Paths paths;
    platform::settings::BackendSettings backend{};
    HeartbeatIdentity identity{};
    // Watch the applications folder for the main application (tests may leave it off).
    bool watchApplications = true;
  };

  // The settings of the HTTP client the program makes for it: no redirects followed.
  static platform::http::CurlHttpClientOptions clientOptions();

  // Reads the saved file. The logger's sink and subsystem are used with the category
  // "authority".
  HeartbeatSender(platform::Executor& queue, platform::http::HttpClient& session,
                  platform::net::PathMonitor& monitor, platform::notify::Notifier& notifier,
                  HeartbeatFactsSource& authority, const platform::Clock& clock,
                  const platform::Logger& logger, Settings settings);
  ~HeartbeatSender() override;
  HeartbeatSender(const HeartbeatSender&) = delete;
  HeartbeatSender& operator=(const HeartbeatSender&) = delete;

  // Starts the path reports, notices, the applications watch and the schedule. Once.
  void start();
  // Something changed: post soon.
  void changed();
  // Queues one event.
  void record(std::string kind, platform::Date at, std::optional<std::string> detail) override;
  // Queues the first 50 of the events.
  void told(std::vector<MacHealth::Heartbeat::Event> events);
  // Offers new credentials; waits for the queue. The lock flag says whether the Uninstall lock
  // holds. Tokens that are not plain printable text of at most the settings' length are
  // refused as malformed.
  MacHealth::HeartbeatCredentials::Change take(const MacHealth::HeartbeatCredentials& credentials,
                                               bool lockHolds);
  // A removal of protection was accepted (true) or called off (false).
  void removal(bool accepted);
  // The content filter stops for the system's reason; the completion runs once the report
  // is answered, or at once when nothing can be sent.
  void filterStopping(long reason, std::function<void()> completion);
  // The machine will sleep; the completion lets it.
  void willSleep(std::function<void()> completion);

  // The published status; any thread.
  MacHealth::HeartbeatStatus status() const;

  void stop();

 private:
  using Event = MacHealth::Heartbeat::Event;

  // Runs the task on the queue unless the sender has stopped.
  void onQueue(std::function<void()> task);
  platform::TimerHandle after(double seconds, std::function<void()> task);
  double monotonic() const;

  void startOnQueue();
  void step();
  void rearm(double now);
  void noteChange();
  void queueEvent(Event event);
  void pathStep(const platform::net::NetworkPath& path);
  void post(double timeout, std::function<void()> completion);
  void answered(std::optional<int> status, const std::vector<Event>& batch,
                const std::shared_ptr<const platform::crypto::SecretBytes>& sentToken);
  MacHealth::HeartbeatCredentials::Change takeOnQueue(
      const MacHealth::HeartbeatCredentials& credentials, bool lockHolds);
  bool isPlainToken(const platform::crypto::SecretBytes& token) const;
  void publish();
  void save();

  // The watches.
  void registerNotices();
  void watchApplications();
  void announced(std::string_view name);
  void restartCancelled();
  void filterStoppingOnQueue(long reason, std::function<void()> completion);
  void stillOff(long reason);
  bool updating() const;
  bool applicationPresent() const;
  void presenceStep();

  platform::Executor& queue_;
  platform::http::HttpClient& session_;
  platform::net::PathMonitor& monitor_;
  platform::notify::Notifier& notifier_;
  HeartbeatFactsSource& authority_;
  const platform::Clock& clock_;
  const platform::Logger logger_;
  const Settings settings_;
  const HeartbeatSavedFile file_;
  const std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);

  // Queue state.
  HeartbeatSaved saved_;
  MacHealth::HeartbeatSchedule schedule_;
  platform::TimerHandle timer_;
  bool started_ = false;
  std::optional<double> shutdownAnnouncedAt_;
  bool noReturn_ = false;
  std::optional<double> removalAcceptedAt_;
  std::vector<std::int32_t> tokens_;
  std::optional<platform::Date> lastSentAt_;
  std::optional<std::int64_t> lastStatus_;
  MacHealth::AppPresence presence_;
  platform::net::PathSubscription subscription_;

  std::mutex watchMutex_;
  std::unique_ptr<platform::fs::FolderWatcher> applicationsWatch_;

  mutable std::mutex publishedMutex_;
  MacHealth::HeartbeatStatus published_;

  // The requests under way, which the destructor ends and waits for.
  platform::http::RequestSet requests_{session_};
};

}  // namespace netext::service
