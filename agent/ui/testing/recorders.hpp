#pragma once

#include <string>
#include <utility>
#include <vector>

#include "agent/ui/recorders.hpp"
#include "agent/ui/testing/fixed_text_measurer.hpp"
#include "agent/ui/view_host.hpp"

namespace ui::testkit {

class RecordingHaptics final : public HapticPlayer {
 public:
  void play(HapticFeedback f) override { played.push_back(f); }
  std::vector<HapticFeedback> played;
};

class RecordingSounds final : public SoundPlayer {
 public:
  void play(const std::string& name) override { played.push_back(name); }
  std::vector<std::string> played;
};

class RecordingAnnouncer final : public Announcer {
 public:
  void announce(const std::string& text, AnnouncementPriority p) override {
    announced.emplace_back(text, p);
  }
  std::vector<std::pair<std::string, AnnouncementPriority>> announced;
};

// Time that moves only when a test says so.
class ManualMotionClock final : public MotionClock {
 public:
  double now() const override { return now_; }
  void advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 0;
};

// Everything a view test needs, wired into host options.
struct Fixture {
  FixedTextMeasurer text;
  RecordingHaptics haptics;
  RecordingSounds sounds;
  RecordingAnnouncer announcer;
  ManualMotionClock clock;

  HostOptions options(Size size, EnvironmentValues env = {}) {
    return {.size = size,
            .environment = std::move(env),
            .text = &text,
            .haptics = &haptics,
            .sounds = &sounds,
            .announcer = &announcer,
            .clock = &clock};
  }
};

}  // namespace ui::testkit
