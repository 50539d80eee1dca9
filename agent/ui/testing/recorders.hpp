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
  void play(HapticFeedback f, double intensity = 1) override {
    played.push_back(f);
    feedback.push_back({f, intensity});
  }
  std::vector<HapticFeedback> played;     // what played, in order
  std::vector<SensoryFeedback> feedback;  // the same with the intensity of each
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

// Time that moves only when a test says so: advance moves the motion clock and the wall
// clock together; jumpWall sets the wall clock alone, as a person or the network does.
class ManualMotionClock final : public MotionClock {
 public:
  double now() const override { return now_; }
  platform::Date wallDate() const override { return wall_; }
  void advance(double seconds) {
    now_ += seconds;
    wall_ = wall_.adding(seconds);
  }
  void jumpWall(double seconds) { wall_ = wall_.adding(seconds); }

 private:
  double now_ = 0;
  platform::Date wall_{1'700'000'000.0};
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
