/*
 * Takes a request in two steps. beginRequest records and announces the message on the caller's
 * thread, then asks the service for the policy. The callback only moves the request's data to the
 * work executor, where answer() picks the policy, stores a usage record if one was sent and
 * accepted, and calls the reply.
 */
#include "safari/web_extension_handler.hpp"

#include "lib/browsers/record_files.hpp"
#include "lib/browsers/sites_today.hpp"
#include "lib/ipc/notifications.hpp"
#include "platform/json/json.hpp"

namespace safari {

using MacBrowsers::SafariBridge::UsageRequest;
using MacIPC::BrowserNudge;

SafariWebExtensionHandler::SafariWebExtensionHandler(std::optional<std::string> extensionID,
                                                     Environment environment)
    : environment_(std::move(environment)), status_(environment_.shared, std::move(extensionID)) {}

void SafariWebExtensionHandler::beginRequest(Request request, Reply done) {
  // Recording comes first because the move below empties the profile, and so that the message is
  // kept even if the service does not reply.
  status_.record(request.message, request.profile, environment_.clock.now());
  MacIPC::post(environment_.notifier, BrowserNudge::safari);

  auto usage = MacBrowsers::SafariBridge::usageRequest(request.message);
  // The callback holds `this`, so the handler has to outlive the requests still waiting. It leaves
  // the work to the executor because it runs on a thread the handler does not choose.
  environment_.askPolicy(
      kServiceTimeout, [this, usage = std::move(usage), profile = std::move(request.profile),
                        done = std::move(done)](std::optional<platform::Bytes> data) mutable {
        environment_.work.post([this, usage = std::move(usage), profile = std::move(profile),
                                done = std::move(done),
                                data = std::move(data)] { answer(usage, profile, data, done); });
      });
}

void SafariWebExtensionHandler::answer(const std::optional<UsageRequest>& usage,
                                       const std::optional<std::string>& profile,
                                       const std::optional<platform::Bytes>& serviceReply,
                                       const Reply& done) {
  // `known` points into the local `policy`, so it is valid only until this call returns; null
  // means there is no policy to go by.
  const auto policy = lastAnswer_.take(serviceReply);
  const MacPolicy::PolicyDocument* known = policy ? &*policy : nullptr;
  if (usage) {
    const auto record = MacBrowsers::SafariBridge::usage(
        *usage, profile, known, environment_.clock.now(), environment_.calendar());
    if (record) storeUsage(*record);
  }
  const auto today = MacBrowsers::SitesToday::read(environment_.shared.sitesToday());
  done(MacBrowsers::SafariBridge::reply(known, today ? &*today : nullptr, environment_.ownSites));
}

void SafariWebExtensionHandler::storeUsage(const MacBrowsers::SiteUsage& record) {
  // An exception leaving here would skip done() in answer(), and the request would go without its
  // reply. A false result returns without a notice; a write that throws still sends one.
  try {
    // A record whose name is taken (another handler, the same millisecond)
    // gets the next free sequence number rather than replacing it.
    if (!MacBrowsers::RecordFiles::writeUsage(environment_.shared.usage(), record)) return;
  } catch (const std::exception&) {
    // The write failed; the agent is still told to look.
  }
  MacIPC::post(environment_.notifier, BrowserNudge::usage);
}

}  // namespace safari
