/*
 * Turns the kit's requests into calls on the interface-layer objects passed in, keeping nothing
 * between calls. Both settings openers go through the general one and drop its answer. The view
 * wrappers return the view with a single modifier added.
 */
#include "agent/kit/design/bridges/platform_bridges.hpp"

#include "agent/ui/presentation.hpp"
#include "agent/ui/toolbar.hpp"

namespace MarvaneDesign {

bool MVSystemPages::open(ui::Workspace& workspace, const std::string& address) {
  return workspace.open(address, {});
}

void MVSystemPages::openNotificationSettings(ui::Workspace& workspace) {
  open(workspace, std::string(notificationSettings));
}

void MVSystemPages::openAppSettings(ui::Workspace& workspace) {
  open(workspace, std::string(appSettings));
}

void MVShareSheet::present(ui::WindowHost& windows, ui::SharePicker& picker,
                           const std::string& text, const std::vector<std::string>& urls) {
  const auto key = windows.keyWindow();
  if (!key) return;
  // A key window may have no view host, so the pointer is tested before the size is read through
  // it.
  const ui::ViewHost* views = windows.views(*key);
  if (views == nullptr) return;
  const ui::Size size = views->size();
  // Content of 400 by 300 gives the rectangle {200, 150, 1, 1}.
  picker.show(shareItems(text, urls), *key, {size.width / 2, size.height / 2, 1, 1},
              ui::Edge::bottom);
}

ui::View mvNavigationSubtitle(ui::View view, std::optional<std::string> subtitle) {
  return view.modifier(ui::navigationSubtitle(subtitle.value_or("")));
}

ui::View mvFullScreenCover(ui::View view, ui::Binding<bool> isPresented,
                           std::function<void()> onDismiss, ui::View content) {
  return view.modifier(ui::sheet(std::move(isPresented), std::move(onDismiss), std::move(content)));
}

}  // namespace MarvaneDesign
