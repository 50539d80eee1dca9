#pragma once

#include <string>

#include "platform/core/date.hpp"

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

// A feedback to play and how strongly: its intensity runs from 0 to 1 (full strength).
//
//   ui::SensoryFeedback::impact(ui::HapticFeedback::impactLight, 0.7)   // "light impact at 0.7"
struct SensoryFeedback {
  HapticFeedback feedback = HapticFeedback::selection;
  double intensity = 1;
  SensoryFeedback() = default;
  SensoryFeedback(HapticFeedback f, double intensity = 1)  // NOLINT(google-explicit-constructor)
      : feedback(f), intensity(intensity) {}
  static SensoryFeedback impact(HapticFeedback weight, double intensity) {
    return {weight, intensity};
  }
  friend bool operator==(const SensoryFeedback&, const SensoryFeedback&) = default;
};

class HapticPlayer {
 public:
  virtual ~HapticPlayer() = default;
  // `intensity` within [0, 1]; players that cannot vary the strength play it at full.
  virtual void play(HapticFeedback feedback, double intensity = 1) = 0;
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

// Time for views: animations, timelines, tasks that wait. The window host drives it from
// frames; tests drive a manual one. Motion runs on the continuous clock, so that setting the
// wall clock neither freezes nor skips a page; only a view that shows the wall's time (the
// time of day, how long since a date) reads the wall date.
class MotionClock {
 public:
  virtual ~MotionClock() = default;
  virtual double now() const = 0;  // seconds, monotonic
  // The wall clock now; it jumps when the time is set.
  virtual platform::Date wallDate() const = 0;
};

}  // namespace ui
