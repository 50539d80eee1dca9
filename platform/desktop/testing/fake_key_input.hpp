#pragma once

// Typed keys that tests read back. A chord is sent only while its target is the active window
// of the given FakeWindows, as on a real desktop. Thread-safe.

#include <mutex>
#include <utility>
#include <vector>

#include "platform/desktop/input.hpp"
#include "platform/desktop/testing/fake_windows.hpp"

namespace platform::desktop {

class FakeKeyInput final : public KeyInput {
 public:
  explicit FakeKeyInput(FakeWindows& desktop) : desktop_(desktop) {}

  KeySendOutcome sendTo(WindowId target, const KeyChord& chord) override;
  // What was sent, in order (refused chords are not here).
  std::vector<std::pair<WindowId, KeyChord>> sent() const;

 private:
  FakeWindows& desktop_;
  mutable std::mutex mutex_;
  std::vector<std::pair<WindowId, KeyChord>> sent_;
};

}  // namespace platform::desktop
