#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "netext/family/family_answer.hpp"
#include "netext/family/family_cache.hpp"
#include "netext/family/family_health.hpp"
#include "netext/family/family_memory.hpp"
#include "netext/family/family_question.hpp"
#include "netext/family/family_resolver.hpp"
#include "netext/family/family_resolver_chain.hpp"
#include "netext/family/family_waiters.hpp"
#include "netext/provider/family_service.hpp"
#include "netext/rules/host_set.hpp"
#include "platform/clock/clock.hpp"
#include "platform/core/date.hpp"
#include "platform/http/curl_http_client.hpp"
#include "platform/http/http_client.hpp"
#include "platform/log/logger.hpp"
#include "platform/net/path_monitor.hpp"
#include "platform/queue/executor.hpp"
#include "platform/settings/family_settings.hpp"

namespace netext::dns {

// The extension's one service for family checks: is a host name an adult site? It asks the
// family DNS-over-HTTPS resolvers (the backend's classify endpoint last), runs at most one
// check per name however many callers ask, starts a second resolver when the first has not
// answered after 0.4 s, and gives every caller an answer or nothing within 2 s. Answers are
// cached for their TTL; adult names are remembered for 30 days in "family-adult.json" in the
// extension's folder, and the open connections to a name are cut (through `onAdult`) the
// moment it is found adult.
//
// The extension's folder must be a real folder of this process's user with no access for
// group or others; otherwise nothing is read from it or written to it (logged once), since a
// file planted there could block any site. Files are written whole, atomically, mode 0600.
//
// Every callback of the queue, the path monitor and the HTTP client goes through a guard that
// the destructor closes, so none of them touches the service once it is gone. The destructor
// ends the requests under way, answers every caller still waiting with nothing (on the queue)
// and writes a save that was pending. It must not run on the queue or the HTTP client's thread.
class FamilyLookups final : public provider::FamilyService {
 public:
  // Called, without any lock of the service held, with a name just found adult, so that the
  // open connections to it are cut.
  using AdultHandler = std::function<void(const std::string& host)>;

  // The label of the serial queue the program gives it.
  static constexpr std::string_view queueLabel = "in.corvella.marvane.family";
  // The longest wait for a connection to a resolver, and the longest whole exchange.
  static constexpr double requestTimeoutSeconds = 2;
  static constexpr double resourceTimeoutSeconds = 3;
  // The largest DNS message there is; a longer body cannot be an answer.
  static constexpr std::size_t maxAnswerBytes = 65535;
  // Adult answers within this many seconds of the first lead to one write.
  static constexpr double saveDelay = 5;
  static constexpr std::string_view memoryFileName = "family-adult.json";
  static constexpr std::string_view idFileName = "family-id";

  // The settings of the HTTP client the program makes for it (certificates checked as ever).
  static platform::http::CurlHttpClientOptions clientOptions();

  // Reads the remembered adult names from `folder` and starts listening to the monitor's path
  // reports on `queue`. The logger's sink and subsystem are used with the category "filter".
  FamilyLookups(platform::http::HttpClient& session, platform::net::PathMonitor& monitor,
                platform::Executor& queue, const platform::Clock& clock,
                const platform::Logger& logger, std::filesystem::path folder, AdultHandler onAdult,
                platform::settings::FamilySettings settings = {});
  ~FamilyLookups() override;
  FamilyLookups(const FamilyLookups&) = delete;
  FamilyLookups& operator=(const FamilyLookups&) = delete;

  std::optional<family::FamilyAnswer> knownAnswer(std::string_view host) override;
  void check(std::string host, Completion done) override;
  bool tryCheck(std::string host, Completion done) override;
  // Gathers the names and checks them in batches on the queue: one post per batch, not one per
  // name, whatever the number of threads warming. At most `maxWarming` names wait at once.
  void warm(std::string_view host) override;
  bool isUnavailable() override;

  static constexpr std::size_t maxWarming = 4096;

  // One name's open check, numbered so that the timers of an earlier check of the same name
  // leave it alone.
  struct OpenQuestion {
    family::FamilyQuestion question;
    std::uint64_t number = 0;
  };

  // Everything the service knows, behind the family-state lock.
  struct State {
    family::FamilyCache cache;
    family::FamilyWaiters<Completion> waiters;
    // The open check of each name; a name has one exactly while its check runs.
    rules::HostMapOf<OpenQuestion> questions;
    family::FamilyResolverChain chain;
    // The signature of the last network path seen.
    std::optional<std::string> network;
    // The client id for the classify endpoint and when it was made.
    std::optional<std::string> familyID;
    std::optional<platform::Date> familyIDMadeAt;
    bool offline = false;
    family::FamilyMemory memory;
    family::FamilyHealth health;
    // How many checks have been opened; numbers the next one.
    std::uint64_t questionsOpened = 0;
  };

 private:
  struct Life;

  void pathChanged(const platform::net::NetworkPath& path);
  void startRoute(const std::string& host, family::FamilyResolver route);
  void sendQuery(const std::string& host, family::FamilyResolver route,
                 std::optional<std::string> familyID);
  void routeCompleted(const platform::http::Result& result, family::FamilyResolver route,
                      double startedAt, const std::string& host);
  void hedge(const std::string& host, std::uint64_t question);
  // The outcome of a route (an answer) or of the time-out of check `question` (none). An
  // answer closes whichever check of the name is open; a time-out only its own.
  void finish(const std::string& host, std::optional<family::FamilyAnswer> answer, double ttl,
              std::optional<family::FamilyResolver> route, double seconds,
              std::optional<std::uint64_t> question = std::nullopt);
  void scheduleSave();
  void save();
  std::string familyID();

  // Checks the names gathered by warm() since the last batch.
  void warmGathered();

  // Posts or schedules work that runs only while the service lives.
  void post(std::function<void()> work);
  void schedule(double delaySeconds, std::function<void()> work);
  // Calls the waiters, in order, on the queue.
  void answerWaiters(std::vector<Completion> waiters, std::optional<family::FamilyAnswer> answer);

  // Whether the folder may be read (and, with `create`, written): a real folder of ours
  // without access for group or others, made with mode 0700 when missing and `create` is set.
  bool folderUsable(bool create);
  std::optional<platform::Bytes> readOwnFile(std::string_view name, std::size_t maxSize);
  bool writeOwnFile(std::string_view name, platform::ByteView bytes);
  void loadMemory();
  void refused(std::string_view what, std::string_view why);

  platform::http::HttpClient& session_;
  platform::Executor& queue_;
  const platform::Clock& clock_;
  const platform::Logger logger_;
  const std::filesystem::path folder_;
  const AdultHandler onAdult_;
  const platform::settings::FamilySettings settings_;
  const std::shared_ptr<Life> life_;

  // The family-state lock. Never held while a request is sent, a waiter or `onAdult` is
  // called, or a file is read or written.
  mutable std::mutex stateMutex_;
  State state_;
  // The names warm() gathered for the next batch; a batch is posted when the first arrives.
  std::mutex warmingMutex_;
  std::vector<std::string> warming_;
  // The state's offline flag, readable without its lock: offline, warming has nothing to do.
  std::atomic<bool> offline_{false};

  // True while a save is scheduled and has not started. Never taken with the state lock.
  std::mutex savingMutex_;
  bool saving_ = false;

  // Whether a refusal of the folder has been logged.
  std::mutex refusalMutex_;
  bool refusalLogged_ = false;

  platform::net::PathSubscription subscription_;
};

}  // namespace netext::dns
