#pragma once

#include <atomic>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/a11y/accessible_desktop.hpp"

namespace platform::a11y {

// One element of a tree a test builds, with its children.
struct ElementSpec {
  Role role = Role::group;
  std::string identifier = {};
  std::string name = {};
  ElementValue value = {};
  bool selected = false;
  std::optional<ScreenRect> frame = {};
  std::vector<ElementSpec> children = {};
  // For a window: it has the keyboard focus.
  bool focused = false;
};

// A desktop whose applications' windows a test sets as plain values. Elements handed out keep
// reading the tree they came from; it counts every read of an element, so a test can see how
// much of a tree a reader walked. Thread-safe.
class FakeAccessibleDesktop final : public AccessibleDesktop {
 public:
  bool usable() override;
  std::vector<Element> windows(pid_t pid) override;
  Element focusedWindow(pid_t pid) override;

  void setUsable(bool usable);
  void setWindows(pid_t pid, std::vector<ElementSpec> windows);

  // Reads of any element's role, identifier, name, value, selection, frame or children so far.
  std::size_t reads() const { return reads_->load(); }

 private:
  mutable std::mutex mutex_;
  bool usable_ = true;
  std::map<pid_t, std::vector<std::shared_ptr<const ElementSpec>>> windows_;
  std::shared_ptr<std::atomic<std::size_t>> reads_ = std::make_shared<std::atomic<std::size_t>>(0);
};

}  // namespace platform::a11y
