#pragma once

#include <map>
#include <mutex>
#include <vector>

#include "platform/desktop/apps_windows.hpp"

namespace platform::desktop {

// Windows a test gives to processes, and what was asked of them. Thread-safe.
class FakeAppWindows final : public AppWindows {
 public:
  // Gives the process `count` windows with this class (none: no window has a class).
  void setWindows(pid_t pid, std::size_t count, std::optional<WindowClass> windowClass = {});

  std::size_t requestClose(pid_t pid) override;
  bool hide(pid_t pid) override;
  bool activate(pid_t pid) override;
  std::optional<WindowClass> windowClass(pid_t pid) override;

  // The pids asked about, in order, whether or not they had windows.
  std::vector<pid_t> closeRequests() const;
  std::vector<pid_t> hidden() const;
  std::vector<pid_t> activated() const;
  // How many times a window class was asked for.
  std::size_t classQuestions() const;

 private:
  struct Windows {
    std::size_t count = 0;
    std::optional<WindowClass> windowClass;
  };
  Windows of(pid_t pid) const;

  mutable std::mutex mutex_;
  std::map<pid_t, Windows> windows_;
  std::vector<pid_t> closeRequests_;
  std::vector<pid_t> hidden_;
  std::vector<pid_t> activated_;
  std::size_t classQuestions_ = 0;
};

}  // namespace platform::desktop
