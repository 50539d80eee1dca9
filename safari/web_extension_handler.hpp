#pragma once

// The handler of the Safari web extension's requests: each message is
// recorded in the Safari status file before the request is taken, then
// answered on its own from the policy (asked of the extension's service for
// at most 2 seconds, the last policy obtained otherwise) and today's site
// budgets, a usage message storing its usage record on the way.
//
//   SafariWebExtensionHandler handler("in.corvella.marvane.mac.safari", environment);
//   handler.beginRequest({.message = message, .profile = profile},
//                        [](platform::json::Json reply) { send(reply); });
//
// Requests may overlap, within the process and across processes: the status
// file is changed under locks held across both (StatusFile), and every
// request is answered exactly once, replies in any order.

#include <functional>
#include <optional>
#include <string>

#include "lib/browsers/safari_bridge.hpp"
#include "lib/ipc/shared_folder.hpp"
#include "platform/clock/clock.hpp"
#include "platform/core/bytes.hpp"
#include "platform/json/json_fwd.hpp"
#include "platform/notify/notifier.hpp"
#include "platform/queue/executor.hpp"
#include "platform/text/calendar.hpp"
#include "safari/last_answer.hpp"
#include "safari/status_file.hpp"

namespace safari {

// One request as Safari hands it: the extension's message (anything but an
// object is the empty message) and the Safari profile, when it names one.
struct Request {
  platform::json::Json message = platform::json::Json::object();
  std::optional<std::string> profile{};
};

// Asks the extension's service for the enforced policy; `done` gets the
// reply's data, or nothing when no reply came within the time-out. It runs
// exactly once, on any thread but the caller's.
using PolicyCall = std::function<void(
    double timeoutSeconds, std::function<void(std::optional<platform::Bytes> data)> done)>;

class SafariWebExtensionHandler {
 public:
  // How long a request waits for the service.
  static constexpr double kServiceTimeout = 2;

  struct Environment {
    const MacIPC::SharedFolder& shared;
    PolicyCall askPolicy;
    platform::notify::Notifier& notifier;  // the machine's, where the agent observes
    const platform::Clock& clock;
    // Runs each request's answer once the service has replied or timed out.
    platform::Executor& work;
    // The user's current calendar, asked for each usage message.
    std::function<platform::Calendar()> calendar;
    MacBrowsers::SafariOwnSites ownSites{};
  };

  using Reply = std::function<void(platform::json::Json reply)>;

  // `extensionID` is the handler's own bundle identifier; none when its
  // bundle has none.
  SafariWebExtensionHandler(std::optional<std::string> extensionID, Environment environment);

  // Records the message, then starts the answer; `done` gets the reply on
  // the work executor.
  void beginRequest(Request request, Reply done);

  const StatusFile& statusFile() const { return status_; }

 private:
  void answer(const std::optional<MacBrowsers::SafariBridge::UsageRequest>& usage,
              const std::optional<std::string>& profile,
              const std::optional<platform::Bytes>& serviceReply, const Reply& done);
  void storeUsage(const MacBrowsers::SiteUsage& record);

  Environment environment_;
  StatusFile status_;
  LastAnswer lastAnswer_;
};

}  // namespace safari
