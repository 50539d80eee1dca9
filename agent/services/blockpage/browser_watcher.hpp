#pragma once

// For a while after a block, notices when the front browser changes and says which browser to
// look at again. Armed by the redirector until ten minutes after the latest block; while armed
// it follows the front browser's process through the desktop's window events (a browser window
// coming to the front, a title change of the observed browser's windows) and hands that browser
// to onChange, at most once a second and never sooner than 0.2 seconds after the change.
//
//   BrowserWatcher watcher({.main = main, .clock = clock, .frontmost = front, .log = log});
//   watcher.onChange = [&](Browser b) { ... };
//   windows.start(main, [&](const WindowEvent& e) { watcher.windowEvent(e); });
//   watcher.arm(until);
//
// Everything runs on the main queue.

#include <sys/types.h>

#include <functional>
#include <optional>
#include <utility>

#include "agent/services/blockpage/browser_tabs.hpp"
#include "platform/clock/clock.hpp"
#include "platform/desktop/windows.hpp"
#include "platform/log/logger.hpp"
#include "platform/queue/executor.hpp"

namespace MarvaneBlockPage {

class BrowserWatcher {
 public:
  static constexpr double kShortestWait = 0.2;
  static constexpr double kBetweenHandOvers = 1.0;

  struct Front {
    pid_t pid = 0;
    BrowserTabs::Browser browser = BrowserTabs::Browser::chrome;
    bool operator==(const Front&) const = default;
  };

  struct Seams {
    platform::Executor& main;
    const platform::Clock& clock;
    // The frontmost application when it is one of the browsers.
    std::function<std::optional<Front>()> frontmost;
    // The process that owns a window, when known.
    std::function<std::optional<pid_t>(platform::desktop::WindowId)> ownerOf;
    platform::Logger log;
  };

  explicit BrowserWatcher(Seams parts);

  std::function<void(BrowserTabs::Browser)> onChange;

  // Extends the arming to `until`; never shortens it, never hands a browser over by itself.
  void arm(platform::Date until);
  // The desktop's window events, on the main queue.
  void windowEvent(const platform::desktop::WindowEvent& event);

  std::optional<platform::Date> armedUntil() const { return armedUntil_; }
  std::optional<Front> observed() const { return observed_; }

 private:
  void refresh(bool handing);
  void handOver();
  void deliver();
  void expire();
  bool armed() const;

  Seams parts_;
  std::optional<platform::Date> armedUntil_;
  platform::TimerHandle disarm_;
  std::optional<Front> observed_;
  bool pending_ = false;
  double lastHanded_ = -1e18;  // seconds on the continuous clock
};

}  // namespace MarvaneBlockPage
