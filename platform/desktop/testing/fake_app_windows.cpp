#include "platform/desktop/testing/fake_app_windows.hpp"

namespace platform::desktop {

void FakeAppWindows::setWindows(pid_t pid, std::size_t count,
                                std::optional<WindowClass> windowClass) {
  const std::lock_guard lock(mutex_);
  windows_[pid] = Windows{count, std::move(windowClass)};
}

FakeAppWindows::Windows FakeAppWindows::of(pid_t pid) const {
  const auto found = windows_.find(pid);
  return found == windows_.end() ? Windows{} : found->second;
}

std::size_t FakeAppWindows::requestClose(pid_t pid) {
  const std::lock_guard lock(mutex_);
  closeRequests_.push_back(pid);
  return of(pid).count;
}

bool FakeAppWindows::hide(pid_t pid) {
  const std::lock_guard lock(mutex_);
  hidden_.push_back(pid);
  return of(pid).count > 0;
}

bool FakeAppWindows::activate(pid_t pid) {
  const std::lock_guard lock(mutex_);
  activated_.push_back(pid);
  return of(pid).count > 0;
}

std::optional<WindowClass> FakeAppWindows::windowClass(pid_t pid) {
  const std::lock_guard lock(mutex_);
  ++classQuestions_;
  return of(pid).windowClass;
}

std::vector<pid_t> FakeAppWindows::closeRequests() const {
  const std::lock_guard lock(mutex_);
  return closeRequests_;
}

std::vector<pid_t> FakeAppWindows::hidden() const {
  const std::lock_guard lock(mutex_);
  return hidden_;
}

std::vector<pid_t> FakeAppWindows::activated() const {
  const std::lock_guard lock(mutex_);
  return activated_;
}

std::size_t FakeAppWindows::classQuestions() const {
  const std::lock_guard lock(mutex_);
  return classQuestions_;
}

}  // namespace platform::desktop
