#pragma once

// The help story: a narrated explainer in two beats on a 360 × 356 stage fitted to the room it
// is given: a heading, the mascot beside a mock browser whose visit is stopped by a shield,
// then a garden and a day pill counting the streak while the mascot grows, and the spoken
// lines over the stage. It plays the beat from the moment it shows or the beat changes, on
// the motion clock, and writes the caller's reading pace (on a tap and a beat change) and
// playback (whenever its play is made or changed). With reduce motion it is a still picture
// with its full texts, and writes nothing.
//
//   MVHelpStory{.beat = beat, .words = words, .page = page, .reading = pace.binding(),
//               .playback = playback.binding(), .ember = [&](auto look) { return kip(look); }}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/onboarding/onboarding_chrome.hpp"
#include "agent/kit/onboarding/said_timing.hpp"
#include "agent/kit/stories/story_looks.hpp"
#include "agent/screens/stories/help_page.hpp"
#include "agent/screens/stories/help_play.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneStories {

struct MVHelpStory {
  static constexpr double designWidth = 360;
  static constexpr double stageTop = 18;
  static constexpr double stageHeight = 338;
  static constexpr double boxHeight = 356;
  // The spoken lines' anchor above the box's bottom.
  static constexpr double kipFromBottom = 500.0 / 3;

  MVHelpBeat beat = MVHelpBeat::block;
  std::vector<MVHelpWords> words;  // one per beat, in beat order
  MVHelpPage page;
  ui::Binding<MarvaneDesign::MVReadingPace> reading;
  ui::Binding<MarvaneDesign::MVBeatPlayback> playback;
  std::optional<MVHelpBeat> playFrom{};
  std::function<ui::View(const MarvaneDesign::stories::MVEmberLook&)> ember;
  // A fixed moment (play ms) of the opening play, drawn in place of the running story: a
  // still picture that writes nothing and plays nothing.
  std::optional<double> at{};

  // What restarts the rumble: the play's start and skip, or "none" without a play.
  static std::string rumbleKey(const std::optional<MVHelpPlay>& play);
  // Whether the caret shows at play time t when the frame asks for one: 530 ms on, 530 off.
  static bool caretShown(bool asked, double t);
  // The beat's title followed by its intro lines, joined by spaces.
  std::string spokenLabel() const;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneStories
