#include "agent/kit/wide/wide_commands.hpp"

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/presentation.hpp"

namespace MarvaneDesign {

namespace {

struct Publishing {
  ui::View view;
  std::function<void()> action;
  ui::View body(ui::Context& ctx) const {
    if (MVRefreshSink* sink = ctx.environment().get<mvRefresh>())
      sink->publish(MVRefreshAction{action});
    return view;
  }
};

struct OpeningInNewWindow {
  ui::View view;
  std::function<void()> action;
  ui::View body(ui::Context& ctx) const {
    // Looked up at every build, so a change of language shows in the next menu.
    const std::string title = kitWord(ctx.environment().get<mvWords>(), "Open in New Window");
    return view.modifier(ui::contextMenu(
        {{.title = title, .action = action, .systemImage = "macwindow.badge.plus"}}));
  }
};

}  // namespace

ui::View mvFocusedRefresh(ui::View view, std::function<void()> action) {
  if (!action) return view;
  return ui::View(Publishing{std::move(view), std::move(action)});
}

ui::View mvOpenInNewWindow(ui::View view, std::function<void()> action) {
  if (!action) return view;
  return ui::View(OpeningInNewWindow{std::move(view), std::move(action)});
}

ui::View mvExitCommand(ui::View view, std::function<void()> action) {
  return view.modifier(ui::onExitCommand(std::move(action)));
}

}  // namespace MarvaneDesign
