#pragma once

// The localized words around a StoreList: the invitation that shares every
// platform, and the line that says how many platforms are ready. Each text
// is read in the app language at the moment of the call; English is the
// fallback.

#include <cstdint>
#include <optional>
#include <string>

#include "agent/core/store_links.hpp"

namespace MarvaneCore {

class AppLanguage;

namespace StoreLinksWords {

inline constexpr std::string_view kIntro =
    "Hey! I\u2019m using this app to stay focused. Get it on any of your devices:";
inline constexpr std::string_view kLine = "%@: %@";
inline constexpr std::string_view kHub = "Everything in one place: %@";
inline constexpr std::string_view kReadyOf = "%lld of %lld ready";
inline constexpr std::string_view kMoreComing = "more coming";
inline constexpr std::string_view kReadyEverywhere = "Ready on every device";

// None when no platform is live with a link.
std::optional<std::string> shareAllMessage(const StoreList& list, const AppLanguage& language);
std::string readyLine(const StoreList& list, bool more, const AppLanguage& language);
std::string readyLine(std::int64_t ready, std::int64_t all, bool more, const AppLanguage& language);

}  // namespace StoreLinksWords

}  // namespace MarvaneCore
