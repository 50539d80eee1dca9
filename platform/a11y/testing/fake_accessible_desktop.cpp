#include "platform/a11y/testing/fake_accessible_desktop.hpp"

#include <utility>

namespace platform::a11y {
namespace {

class FakeElement final : public AccessibleElement {
 public:
  // `root` keeps the tree alive; `spec` is this element within it.
  FakeElement(std::shared_ptr<const ElementSpec> root, const ElementSpec& spec,
              std::shared_ptr<std::atomic<std::size_t>> reads)
      : root_(std::move(root)), spec_(spec), reads_(std::move(reads)) {}

  Role role() const override { return read().role; }
  std::string roleName() const override { return std::string(rawValue(read().role)); }
  std::string identifier() const override { return read().identifier; }
  std::string name() const override { return read().name; }
  ElementValue value() const override { return read().value; }
  bool selected() const override { return read().selected; }
  std::optional<ScreenRect> frame() const override {
    const auto& frame = read().frame;
    if (!frame || frame->width <= 0 || frame->height <= 0) return std::nullopt;
    return frame;
  }
  std::vector<Element> children() const override {
    std::vector<Element> children;
    for (const auto& child : read().children) {
      children.push_back(std::make_shared<FakeElement>(root_, child, reads_));
    }
    return children;
  }

 private:
  const ElementSpec& read() const {
    ++*reads_;
    return spec_;
  }

  std::shared_ptr<const ElementSpec> root_;
  const ElementSpec& spec_;
  std::shared_ptr<std::atomic<std::size_t>> reads_;
};

}  // namespace

bool FakeAccessibleDesktop::usable() {
  std::lock_guard guard(mutex_);
  return usable_;
}

std::vector<Element> FakeAccessibleDesktop::windows(pid_t pid) {
  std::lock_guard guard(mutex_);
  std::vector<Element> windows;
  const auto it = windows_.find(pid);
  if (!usable_ || it == windows_.end()) return windows;
  for (const auto& window : it->second) {
    windows.push_back(std::make_shared<FakeElement>(window, *window, reads_));
  }
  return windows;
}

Element FakeAccessibleDesktop::focusedWindow(pid_t pid) {
  std::lock_guard guard(mutex_);
  const auto it = windows_.find(pid);
  if (!usable_ || it == windows_.end()) return nullptr;
  for (const auto& window : it->second) {
    if (window->focused) return std::make_shared<FakeElement>(window, *window, reads_);
  }
  return nullptr;
}

void FakeAccessibleDesktop::setUsable(bool usable) {
  std::lock_guard guard(mutex_);
  usable_ = usable;
}

void FakeAccessibleDesktop::setWindows(pid_t pid, std::vector<ElementSpec> windows) {
  std::lock_guard guard(mutex_);
  auto& held = windows_[pid];
  held.clear();
  for (auto& window : windows)
    held.push_back(std::make_shared<const ElementSpec>(std::move(window)));
}

}  // namespace platform::a11y
