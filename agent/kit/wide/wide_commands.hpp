#pragma once

// Hooks from desktop pages to their window's commands: a refresh action the page publishes
// for its window (read by a menu command of the hosting application), an "Open in New
// Window" context-menu item, and a handler for the exit command (Escape).
//
//   mvFocusedRefresh(page, [model] { model->reload(); })
//   mvOpenInNewWindow(card, [open] { open(id); })
//   mvExitCommand(thread, back)

#include <functional>
#include <optional>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVRefreshAction {
  std::function<void()> run;
};

// Where a window's views publish their refresh action; the window's host makes one per
// window and reads what its views published when a command asks. Without a sink in the
// environment nothing is published.
class MVRefreshSink {
 public:
  void publish(std::optional<MVRefreshAction> action) { action_ = std::move(action); }
  const std::optional<MVRefreshAction>& current() const { return action_; }

 private:
  std::optional<MVRefreshAction> action_;
};
struct mvRefresh {
  using Value = MVRefreshSink*;
  static Value defaultValue() { return nullptr; }
};

// `view` publishing `action` as its window's refresh; unchanged without an action.
ui::View mvFocusedRefresh(ui::View view, std::function<void()> action);
// `view` with a context menu of one item that opens it in a window of its own; unchanged
// without an action.
ui::View mvOpenInNewWindow(ui::View view, std::function<void()> action);
// `view` running `action` when the exit command (Escape) reaches it.
ui::View mvExitCommand(ui::View view, std::function<void()> action);

}  // namespace MarvaneDesign
