#pragma once

// The kit's bridges to the desktop's services, through the interface layer's seams:
// opening the settings pages and other addresses (ui::Workspace), the share picker
// (ui::SharePicker) over the key window, and the phone-style requests this desktop
// answers with its own forms: a navigation subtitle, toolbar placements by side, and
// full-screen covers shown as sheets.
//
//   MVSystemPages::open(workspace, "https://example.com")      // the workspace's answer
//   MVShareSheet::present(windows, picker, "3 days clean", {url})  // url, then the text
//   mvFullScreenCover(page, showIntro.binding(), {}, Intro{})

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/design/bridges/platform_pages.hpp"
#include "agent/ui/presentation.hpp"
#include "agent/ui/toolbar.hpp"
#include "agent/ui/view.hpp"
#include "agent/ui/window_host.hpp"
#include "agent/ui/workspace.hpp"

namespace MarvaneDesign {

namespace MVSystemPages {
// Opens `address` with the workspace and says whether it did. Runs on the interface
// thread, where its callers are.
bool open(ui::Workspace& workspace, const std::string& address);
// Open their pages; whether they opened is not looked at.
void openNotificationSettings(ui::Workspace& workspace);
void openAppSettings(ui::Workspace& workspace);
}  // namespace MVSystemPages

namespace MVShareSheet {
// Offers the addresses, in their order, then the text, to the share picker, shown from a
// 1 by 1 point rectangle at the centre of the key window's content, below it where it
// fits. Without a key window, or one without views, nothing is shown.
void present(ui::WindowHost& windows, ui::SharePicker& picker, const std::string& text,
             const std::vector<std::string>& urls);
}  // namespace MVShareSheet

// The subtitle under the window's title; the empty text when none is given.
ui::View mvNavigationSubtitle(ui::View view, std::optional<std::string> subtitle);

// Toolbar placements by side: the leading edge, the trailing one, and the far end.
inline constexpr ui::ToolbarItemPlacement mvLeading = ui::ToolbarItemPlacement::navigation;
inline constexpr ui::ToolbarItemPlacement mvTrailing = ui::ToolbarItemPlacement::primaryAction;
inline constexpr ui::ToolbarItemPlacement mvFarEnd = ui::ToolbarItemPlacement::automatic;

// Full-screen covers are sheets on this desktop, with the same binding, dismissal action
// and content.
ui::View mvFullScreenCover(ui::View view, ui::Binding<bool> isPresented,
                           std::function<void()> onDismiss, ui::View content);
template <class Item>
ui::View mvFullScreenCover(ui::View view, ui::Binding<std::optional<Item>> item,
                           std::function<void()> onDismiss,
                           std::function<ui::View(const Item&)> content) {
  return view.modifier(ui::sheet<Item>(std::move(item), std::move(onDismiss), std::move(content)));
}

}  // namespace MarvaneDesign
