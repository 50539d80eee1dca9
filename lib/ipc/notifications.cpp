/*
 * Turns nudge cases into notification names and hands those names to whichever notifier the caller
 * supplies; no state is kept here. Each enum has one table that serves both directions, so
 * posting, observing and parsing a received name agree on the text. NotificationsAsk adds a marker
 * file to its notification, because the file is still there for a program that was not running
 * when the notification was posted.
 */
#include "lib/ipc/notifications.hpp"

#include <system_error>
#include <utility>

#include "platform/core/raw_values.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/fs_error.hpp"

namespace MacIPC {
namespace {

using platform::notify::Notifier;

// The row count is written by hand, here and in allAgentPermissionsNudges. A new case needs a row
// of its own, since rawValue and agentPermissionsNudge both look nowhere else.
constexpr platform::RawValueTable<AgentPermissionsNudge, 4> kAgentNudges = {{
    {AgentPermissionsNudge::changed, "in.corvella.marvane.mac.agent-permissions-changed"},
    {AgentPermissionsNudge::check, "in.corvella.marvane.mac.agent-permissions-check"},
    {AgentPermissionsNudge::ask, "in.corvella.marvane.mac.agent-accessibility-ask"},
    {AgentPermissionsNudge::askScreenRecording,
     "in.corvella.marvane.mac.agent-screen-recording-ask"},
}};

// The last three names lack the "browser-" part (sitesToday is "sites-today", safari is
// "safari-report"), so a name cannot be derived from its case and has to be looked up.
constexpr platform::RawValueTable<BrowserNudge, 7> kBrowserNudges = {{
    {BrowserNudge::beat, "in.corvella.marvane.mac.browser-beat"},
    {BrowserNudge::doors, "in.corvella.marvane.mac.browser-doors"},
    {BrowserNudge::requests, "in.corvella.marvane.mac.browser-requests"},
    {BrowserNudge::usage, "in.corvella.marvane.mac.browser-usage"},
    {BrowserNudge::sitesToday, "in.corvella.marvane.mac.sites-today"},
    {BrowserNudge::safari, "in.corvella.marvane.mac.safari-report"},
    {BrowserNudge::safariWatch, "in.corvella.marvane.mac.safari-watch"},
}};

}  // namespace

void PolicyChange::post(Notifier& notifier) { notifier.post(name); }

std::int32_t PolicyChange::observe(Notifier& notifier, platform::Executor& queue,
                                   NotificationHandler handler) {
  // The notifier's token goes back unchanged, so the 0 of a failed registration reaches the
  // caller, the only one who can act on it.
  return notifier.observe(name, queue, std::move(handler));
}

void PolicyCopyChange::post(Notifier& notifier) { notifier.post(name); }

std::int32_t PolicyCopyChange::observe(Notifier& notifier, platform::Executor& queue,
                                       NotificationHandler handler) {
  return notifier.observe(name, queue, std::move(handler));
}

std::string_view rawValue(AgentPermissionsNudge nudge) {
  return platform::rawValueIn(kAgentNudges, nudge);
}

std::optional<AgentPermissionsNudge> agentPermissionsNudge(std::string_view text) {
  return platform::fromRawValueIn(kAgentNudges, text);
}

void post(Notifier& notifier, AgentPermissionsNudge nudge) { notifier.post(rawValue(nudge)); }

std::int32_t observe(Notifier& notifier, AgentPermissionsNudge nudge, platform::Executor& queue,
                     NotificationHandler handler) {
  return notifier.observe(rawValue(nudge), queue, std::move(handler));
}

std::string_view rawValue(BrowserNudge nudge) {
  return platform::rawValueIn(kBrowserNudges, nudge);
}

std::optional<BrowserNudge> browserNudge(std::string_view text) {
  return platform::fromRawValueIn(kBrowserNudges, text);
}

void post(Notifier& notifier, BrowserNudge nudge) { notifier.post(rawValue(nudge)); }

std::int32_t observe(Notifier& notifier, BrowserNudge nudge, platform::Executor& queue,
                     NotificationHandler handler) {
  return notifier.observe(rawValue(nudge), queue, std::move(handler));
}

namespace NotificationsAsk {

std::filesystem::path mark(const std::filesystem::path& folder) { return folder / kMarkerName; }

bool allowedInApp(const std::filesystem::path& folder) {
  // With an error_code the test does not throw: a folder that cannot be examined gives false, just
  // as a missing marker does.
  std::error_code error;
  return std::filesystem::exists(mark(folder), error);
}

void post(Notifier& userNotifier, std::string_view name) { userNotifier.post(name); }

// The returned function refers to the notifier and does not copy it, so the notifier must outlive
// every copy of the function.
Post poster(Notifier& userNotifier) {
  return [&userNotifier](std::string_view name) { post(userNotifier, name); };
}

bool noteAllowedInApp(const std::filesystem::path& folder, const Post& post) {
  if (allowedInApp(folder)) return false;
  try {
    // The marker has no content; its existence is the message. It is written before the post so
    // that a process woken by the notification already finds it through allowedInApp.
    platform::fs::writeFileAtomically(mark(folder), {});
  } catch (const platform::fs::FsError&) {
    return false;
  }
  // Calling an empty std::function would throw. Without a poster the marker is still written and
  // the result is still true.
  if (post) post(nudge);
  return true;
}

}  // namespace NotificationsAsk

}  // namespace MacIPC
