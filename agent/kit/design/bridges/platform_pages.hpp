#pragma once

// The fixed values of the kit's bridges to the desktop: the settings pages it opens, the
// priority of its spoken announcements and the order of the items it shares. The
// bridges themselves (opening, announcing, the share picker) belong to the window host.
//
//   host.open(std::string(MVSystemPages::notificationSettings));
//   host.share(shareItems(text, urls));   // urls first, in their order, then the text

#include <string>
#include <string_view>
#include <vector>

namespace MarvaneDesign {

namespace MVSystemPages {
inline constexpr std::string_view notificationSettings =
    "x-apple.systempreferences:com.apple.Notifications-Settings.extension";
inline constexpr std::string_view appSettings =
    "x-apple.systempreferences:com.apple.settings.PrivacySecurity.extension";
}  // namespace MVSystemPages

namespace MVAnnounce {
// The high priority page changes are spoken with.
inline constexpr int pageChangedPriority = 90;
}  // namespace MVAnnounce

// What the share picker is offered: the addresses in their order, then the text.
std::vector<std::string> shareItems(const std::string& text, const std::vector<std::string>& urls);

}  // namespace MarvaneDesign
