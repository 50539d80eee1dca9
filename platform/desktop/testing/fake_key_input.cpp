/*
 * Compares a chord's target with the desktop's active window and records the chord when they
 * match.
 */
#include "platform/desktop/testing/fake_key_input.hpp"

namespace platform::desktop {

KeySendOutcome FakeKeyInput::sendTo(WindowId target, const KeyChord& chord) {
  // Asked before mutex_ is taken, so the two fakes' locks are not nested.
  if (desktop_.activeWindow() != target) return KeySendOutcome::notActive;
  std::lock_guard lock(mutex_);
  sent_.emplace_back(target, chord);
  return KeySendOutcome::sent;
}

std::vector<std::pair<WindowId, KeyChord>> FakeKeyInput::sent() const {
  std::lock_guard lock(mutex_);
  return sent_;
}

}  // namespace platform::desktop
