#pragma once

// Where the product keeps its per-user files, and how its processes leave
// each other word: the program's own support and caches folders, the app
// group (container, shared defaults suite), the names of the change signals
// and the one-shot, time-limited ask for Urge SOS.
//
// The folders keep the platform's layout under the user's home
// ("Library/Application Support/<bundle id>", "Library/Caches/<bundle id>",
// "Library/Group Containers/group.in.corvella.marvane"), resolved under the
// system root of the given paths. The app group is not the shared folder of
// the inter-process layer (whose group begins with the signing team); the
// two are never mixed.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/date.hpp"
#include "platform/core/raw_values.hpp"
#include "platform/defaults/defaults.hpp"
#include "platform/paths/paths.hpp"

namespace MarvaneCore {

namespace AppFolders {

// The folder name used when the running program has no bundle identifier.
inline constexpr std::string_view kFallbackIdentifier = "in.corvella.marvane";

// The user's Application Support folder (respectively Caches folder) plus
// the bundle identifier, or "in.corvella.marvane" when there is none (or it
// cannot be a folder name). Neither is created here; the caller does.
std::filesystem::path support(const platform::Paths& paths,
                              const std::optional<std::string>& bundleIdentifier);
std::filesystem::path caches(const platform::Paths& paths,
                             const std::optional<std::string>& bundleIdentifier);

}  // namespace AppFolders

namespace AppGroup {

// The app-group identifier, also the name of the group's defaults suite.
inline constexpr std::string_view identifier = "group.in.corvella.marvane";
inline constexpr std::string_view kFallbackFolder = "AppGroupFallback";

// The group container when it exists; otherwise "AppGroupFallback" in the
// user's Application Support folder, created with its parents (a failure to
// create it is ignored and the path still answered).
std::filesystem::path containerURL(const platform::Paths& paths);
// Whether the group container exists (the installer makes it).
bool isShared(const platform::Paths& paths);
// The group's defaults suite.
std::optional<platform::Defaults> defaults(const platform::Paths& paths);

}  // namespace AppGroup

// The names of the four change signals of the product.
enum class SharedSignal { protectionChanged, streakChanged, sosChanged, safariChanged };

inline constexpr platform::RawValueTable<SharedSignal, 4> kSharedSignalNames{{
    {SharedSignal::protectionChanged, "in.corvella.marvane.protection.changed"},
    {SharedSignal::streakChanged, "in.corvella.marvane.streak.changed"},
    {SharedSignal::sosChanged, "in.corvella.marvane.sos.changed"},
    {SharedSignal::safariChanged, "in.corvella.marvane.safari.changed"},
}};
constexpr const auto& rawValueTable(SharedSignal) { return kSharedSignalNames; }

// A one-shot ask for Urge SOS, left in the group defaults: "sos.askedAt",
// the ask's time in seconds since 1970 (absent or 0: no ask).
namespace SOSAsk {

inline constexpr std::string_view kKey = "sos.askedAt";
// How long an ask stays good, in seconds.
inline constexpr double fresh = 120;

// Stores the time of the ask; nothing when the suite cannot be opened.
void mark(const platform::Paths& paths, platform::Date now);
// Reads and removes the ask (on every call that can open the suite); true
// only when an ask is stored and is 0 to 120 seconds old, both ends included.
bool take(const platform::Paths& paths, platform::Date now);

}  // namespace SOSAsk

}  // namespace MarvaneCore
