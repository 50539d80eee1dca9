#pragma once

// The desktop's services for opening addresses and sharing, behind seams the views'
// hosts hold. The environment's openURL action goes to the host's Workspace:
//
//   ui::XdgWorkspace workspace(tools);            // runs xdg-open through the tool runner
//   ui::ViewHost host(Screen{}, {.text = &measurer, .workspace = &workspace});
//   ... ctx.environment().openURL("https://example.com")   // true when it opened
//
// Tests give a testkit::RecordingWorkspace and testkit::RecordingSharePicker
// (agent/ui/testing/recording_workspace.hpp).

#include <cstdint>
#include <string>
#include <vector>

#include "agent/ui/geometry.hpp"
#include "agent/ui/view.hpp"
#include "platform/tools/tool_runner.hpp"

namespace ui {

class Workspace {
 public:
  virtual ~Workspace() = default;
  // Opens `url` with the application the desktop chose for it; whether it did.
  virtual bool open(const std::string& url, OpenURLOptions options) = 0;
};

// Whether `url` begins with a scheme ("https:", "mailto:", "x-apple.systempreferences:"):
// a letter, then letters, digits, "+", "-" or ".", then a colon. Only such addresses go
// to the desktop's opener, so no text can pass for one of its options.
bool hasScheme(const std::string& url);

// Opens addresses with the desktop's "xdg-open", run by the tool runner; the answer is its
// exit status. Addresses without a scheme are refused without running anything.
class XdgWorkspace final : public Workspace {
 public:
  static constexpr double kTimeoutSeconds = 30;
  explicit XdgWorkspace(platform::tools::ToolRunner& tools,
                        std::string opener = "/usr/bin/xdg-open")
      : tools_(tools), opener_(std::move(opener)) {}
  bool open(const std::string& url, OpenURLOptions options) override;

 private:
  platform::tools::ToolRunner& tools_;
  std::string opener_;
};

// The desktop's share picker: offers `items` (addresses and texts) for sharing, shown
// beside `rect` (points in the window's content) of `window`, on the side of
// `preferredEdge` where it fits.
class SharePicker {
 public:
  virtual ~SharePicker() = default;
  virtual void show(const std::vector<std::string>& items, std::uint64_t window, Rect rect,
                    Edge preferredEdge) = 0;
};

}  // namespace ui
