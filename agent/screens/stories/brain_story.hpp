#pragma once

// The brain story: a narrated explainer in four beats. A heading, the narration revealed word
// by word, and a 393 × 320 stage on which the brain changes colour while the caller's mascot
// walks, leans and celebrates beside a day pill. It plays from the moment it shows or the
// beat changes, on the motion clock, and writes the caller's reading pace (on a tap and a beat
// change) and playback (whenever its play is made or changed). With reduce motion it is a
// still picture of the beat with its full texts, and writes nothing.
//
//   MVBrainStory{.beat = beat, .words = words, .dayLabel = dayWord,
//                .reading = pace.binding(), .playback = playback.binding(),
//                .ember = [&](auto look) { return kip(look); }}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/onboarding/onboarding_chrome.hpp"
#include "agent/kit/onboarding/said_timing.hpp"
#include "agent/kit/stories/story_looks.hpp"
#include "agent/screens/stories/brain_play.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneStories {

struct MVBrainStory {
  static constexpr double floorY = 312;
  // The narration's anchor above the stage's bottom: Kip's top at rest.
  static constexpr double kipFromBottom = 320 - 2112.0 / 13;

  MVBrainBeat beat = MVBrainBeat::healthy;
  std::vector<MVBrainWords> words;  // one per beat, in beat order
  std::function<std::string(int)> dayLabel;
  ui::Binding<MarvaneDesign::MVReadingPace> reading;
  ui::Binding<MarvaneDesign::MVBeatPlayback> playback;
  std::optional<MVBrainBeat> playFrom{};
  std::function<ui::View(const MarvaneDesign::stories::MVEmberLook&)> ember;
  // A fixed moment (play ms) of the opening play, drawn in place of the running story: a
  // still picture that writes nothing and plays nothing.
  std::optional<double> at{};

  // The beat's heading followed by its intro lines, joined by spaces.
  std::string spokenLabel() const;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneStories
