#pragma once

#include <string>

namespace ui {

// Requests that leave the view tree for the machine's feedback devices. The window host
// plays them; tests keep them in a list.
enum class HapticFeedback {
  selection,
  success,
  warning,
  error,
  impactLight,
  impactMedium,
  impactHeavy,
  alignment,
  levelChange
};

class HapticPlayer {
 public:
  virtual ~HapticPlayer() = default;
  virtual void play(HapticFeedback feedback) = 0;
};

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void play(const std::string& name) = 0;
};

enum class AnnouncementPriority { low, normal, high };

// Spoken notices for assistive technologies ("Saved", "3 new messages").
class Announcer {
 public:
  virtual ~Announcer() = default;
  virtual void announce(const std::string& text, AnnouncementPriority priority) = 0;
};

// Time for views: animations, tasks that wait. The window host drives it from frames;
// tests drive a manual one.
class MotionClock {
 public:
  virtual ~MotionClock() = default;
  virtual double now() const = 0;  // seconds, monotonic
};

}  // namespace ui
