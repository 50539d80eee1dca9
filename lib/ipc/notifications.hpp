#pragma once

// The notifications by which the programs tell each other that a shared file
// or state changed. They carry no payload: a reader that receives one reads
// its file again, or asks the service again. PolicyChange, PolicyCopyChange,
// AgentPermissionsNudge and BrowserNudge reach every process of the machine
// (post them on the machine-wide notifier); NotificationsAsk reaches the
// processes of the logged-in user (the user's notifier).
//
// Observers register once at start and keep their registration; a
// notification posted while a program is not running is lost, so every
// reader also reads its files at start. Posts in quick succession may arrive
// as one delivery: handlers read the whole file again and count nothing.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/notify/notifier.hpp"
#include "platform/queue/executor.hpp"

namespace MacIPC {

using NotificationHandler = platform::notify::Notifier::Handler;

// The network extension changed the enforced policy.
struct PolicyChange {
  static constexpr std::string_view name = "in.corvella.marvane.mac.policy-changed";
  static void post(platform::notify::Notifier& notifier);
  // The handler runs on the queue at each post; the token, 0 when the
  // registration failed (the handler then never runs).
  static std::int32_t observe(platform::notify::Notifier& notifier, platform::Executor& queue,
                              NotificationHandler handler);
};

// The guardian rewrote the root-owned policy copy.
struct PolicyCopyChange {
  static constexpr std::string_view name = "in.corvella.marvane.mac.policy-copy-changed";
  static void post(platform::notify::Notifier& notifier);
  static std::int32_t observe(platform::notify::Notifier& notifier, platform::Executor& queue,
                              NotificationHandler handler);
};

// About the agent's permissions.
enum class AgentPermissionsNudge { changed, check, ask, askScreenRecording };

inline constexpr std::array<AgentPermissionsNudge, 4> allAgentPermissionsNudges = {
    AgentPermissionsNudge::changed, AgentPermissionsNudge::check, AgentPermissionsNudge::ask,
    AgentPermissionsNudge::askScreenRecording};

// The full notification name.
std::string_view rawValue(AgentPermissionsNudge nudge);
// Only one of the exact names (case-sensitive) gives a case.
std::optional<AgentPermissionsNudge> agentPermissionsNudge(std::string_view rawValue);

void post(platform::notify::Notifier& notifier, AgentPermissionsNudge nudge);
std::int32_t observe(platform::notify::Notifier& notifier, AgentPermissionsNudge nudge,
                     platform::Executor& queue, NotificationHandler handler);

// About the browser files in the shared folder.
enum class BrowserNudge { beat, doors, requests, usage, sitesToday, safari, safariWatch };

inline constexpr std::array<BrowserNudge, 7> allBrowserNudges = {
    BrowserNudge::beat,       BrowserNudge::doors,  BrowserNudge::requests,   BrowserNudge::usage,
    BrowserNudge::sitesToday, BrowserNudge::safari, BrowserNudge::safariWatch};

std::string_view rawValue(BrowserNudge nudge);
std::optional<BrowserNudge> browserNudge(std::string_view rawValue);

void post(platform::notify::Notifier& notifier, BrowserNudge nudge);
std::int32_t observe(platform::notify::Notifier& notifier, BrowserNudge nudge,
                     platform::Executor& queue, NotificationHandler handler);

// The main application's signal that notifications were allowed in it: an
// empty marker file in the shared folder, and a notification to the user's
// processes.
namespace NotificationsAsk {

inline constexpr std::string_view nudge = "in.corvella.marvane.mac.notifications.allowed";
inline constexpr std::string_view kMarkerName = "notifications.allowed";

using Post = std::function<void(std::string_view name)>;

// The folder plus "notifications.allowed".
std::filesystem::path mark(const std::filesystem::path& folder);
// Whether the marker file exists in the folder (a plain existence test).
bool allowedInApp(const std::filesystem::path& folder);
// Posts the name on the user's notifier, at once.
void post(platform::notify::Notifier& userNotifier, std::string_view name);
// The poster production callers hand to noteAllowedInApp.
Post poster(platform::notify::Notifier& userNotifier);

// Writes the marker and posts `nudge`, once per marker: false when the
// marker was there already, or when it could not be written (then nothing is
// posted); true after posting.
bool noteAllowedInApp(const std::filesystem::path& folder, const Post& post);

}  // namespace NotificationsAsk

}  // namespace MacIPC
