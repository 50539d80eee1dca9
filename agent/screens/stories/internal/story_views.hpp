#pragma once

// What the two story players share: the fonts of their heading and lines, the heading and the
// spoken lines with the leaving ones fading out under the new, the idle breath, the rumble
// key and the rumble's start on the motion clock.

#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/moments/rumble.hpp"
#include "agent/kit/onboarding/said_text.hpp"
#include "agent/kit/onboarding/scene_kit.hpp"
#include "agent/screens/stories/internal/story_math.hpp"
#include "agent/screens/stories/shown_words.hpp"
#include "agent/ui/layout.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneStories::internal {

inline ui::Font storyHeadingFont(const std::string& language) {
  return MarvaneDesign::mvFont(MarvaneDesign::displayFace(language), 32, ui::TextStyle::title);
}
inline ui::Font storyLinesFont(const std::string& language) {
  return MarvaneDesign::mvFont(MarvaneDesign::displayFace(language), 30, ui::TextStyle::title);
}

// What was on screen when a play began fades out over its first 200 ms.
inline double leavingAlpha(double t) { return 1 - ease(0.4, 0, 0.2, 1, clamp01(t / 200)); }

// A double in its shortest form, for keys that change with the value.
inline std::string shortestNumber(double v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// The rumble task's key: the play's start and skip, or "none".
inline std::string storyRumbleKey(std::optional<std::pair<double, double>> startAndSkip) {
  if (!startAndSkip) return "none";
  return shortestNumber(startAndSkip->first) + "/" + shortestNumber(startAndSkip->second);
}

// One rise and fall every 3.2 s of the wall clock, 0 to 1 and back.
inline double idleBreath(double wall) {
  const double p = std::fmod(std::fmod(wall, 3200) + 3200, 3200) / 3200;
  return p < 0.5 ? ease(0.42, 0, 0.58, 1, 2 * p) : 1 - ease(0.42, 0, 0.58, 1, 2 * p - 1);
}

struct StoryWordsStyle {
  std::string language;
  std::vector<std::string> headings;  // every beat's, so the heading keeps one height
  double grow = 1;
  bool atTop = false;
};

// The heading, the leaving one fading out under the current one (drawn at `currentAlpha`).
inline ui::View storyHeading(const std::optional<MVShownWords>& leaving,
                             const MarvaneDesign::MVSaid& heading, std::optional<double> headT,
                             double t, const StoryWordsStyle& w, double currentAlpha = 1) {
  std::vector<ui::View> layers;
  if (leaving)
    layers.push_back(ui::View(MarvaneDesign::MVSaidLines{.said = {leaving->heading},
                                                         .time = leaving->headT,
                                                         .font = storyHeadingFont(w.language),
                                                         .color = MarvaneDesign::MVColor::text,
                                                         .reserve = w.headings})
                         .opacity(leavingAlpha(t)));
  layers.push_back(ui::View(MarvaneDesign::MVSaidLines{.said = {heading},
                                                       .time = headT,
                                                       .font = storyHeadingFont(w.language),
                                                       .color = MarvaneDesign::MVColor::text,
                                                       .reserve = w.headings})
                       .opacity(currentAlpha));
  return ui::ZStack(std::move(layers))
      .padding(ui::Edges::horizontal(), 24)
      .padding(ui::Edges::vertical(), 4);
}

// The spoken lines over the stage, above the mascot, the leaving ones fading out.
inline ui::View storySpoken(const std::optional<MVShownWords>& leaving,
                            const std::vector<MarvaneDesign::MVSaid>& said, double t,
                            double kipFromBottom, double designWidth, const StoryWordsStyle& w) {
  std::vector<ui::View> layers;
  if (leaving && !leaving->said.empty())
    layers.push_back(ui::View(MarvaneDesign::MVSaidLines{.said = leaving->said,
                                                         .time = leaving->saidT,
                                                         .font = storyLinesFont(w.language),
                                                         .color = MarvaneDesign::MVColor::text})
                         .opacity(leavingAlpha(t)));
  if (!said.empty())
    layers.push_back(MarvaneDesign::MVSaidLines{.said = said,
                                                .time = t,
                                                .font = storyLinesFont(w.language),
                                                .color = MarvaneDesign::MVColor::text});
  const ui::View lines = ui::ZStack(std::move(layers))
                             .modifier(ui::minimumScaleFactor(0.7))
                             .padding(ui::Edges::horizontal(), 28);
  return ui::LayoutView(std::make_shared<MarvaneDesign::MVSaidOverLayout>(
                            kipFromBottom, designWidth, w.grow, w.atTop),
                        {lines});
}

// A story reads as one heading: its beat's heading and intro lines.
inline ui::View storyElement(ui::View story, std::string label) {
  return story.accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(std::move(label))
      .accessibilityAddTraits(ui::AccessibilityTrait::header);
}

// Plays a rumble that starts `delay` ms from now: later by a sleep on the motion clock, now
// when it is due within the last 50 ms, never when it is older than that.
inline void startRumble(const std::shared_ptr<MarvaneDesign::MVRumblePlayer>& player,
                        const MarvaneDesign::MVRumble& rumble, double delay,
                        const ui::TaskToken& token) {
  if (delay > 0) {
    player->stop();
    token.sleep(std::floor(delay) / 1000, [player, rumble] { player->play(rumble); });
  } else if (delay >= -50) {
    player->play(rumble);
  }
}

}  // namespace MarvaneStories::internal
