/*
 * Builds two example covers around the same drawn figure and lists them by name and canvas size.
 * One is a dark, full screen cover without rings; the other is a page cover that follows the
 * appearance and also fills in the tag, caption and corner. Their buttons have empty actions, so
 * pressing them changes nothing.
 */
#include "agent/kit/wide/tools/wide_samples.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/wide/wide_cover.hpp"

namespace MarvaneDesign::look {

namespace {

// A stand-in for the mascot: a warm disc with two eyes.
ui::View figure() {
  const auto eye = ui::fill(ui::Capsule(), MVColor::onBrand).frame(10, 18);
  // Later children lie on top: the sun disc, a coral disc inset by 26, then the eyes, raised by 6.
  // The discs have no size of their own and take whatever the cover's stage gives them.
  return ui::ZStack({ui::fill(ui::Circle(), MVColor::sun),
                     ui::fill(ui::Circle(), MVColor::coral.opacity(0.35)).padding(26),
                     ui::HStack({.spacing = 22}, {eye, eye}).offset(0, -6)});
}

// Only the first button claims the Return key.
ui::View restingCover() {
  return MVWideCover{
      .tone = MVWideCoverTone::dark,
      .size = MVWideCoverSize::screen,
      .title = "Time to rest",
      .line = "Your games are resting until 7:00 tonight.",
      .rings = false,
      .stage = figure(),
      .actions = ui::Group(
          {ui::View(MVWideMomentButton{.title = "Okay", .returnKey = true, .action = [] {}}),
           ui::View(MVWideCoverButton{.title = "Ask for ten more minutes",
                                      .kind = MVWideCoverButton::Kind::secondary,
                                      .action = [] {}})})};
}

ui::View settingsCover() {
  return MVWideCover{
      .tone = MVWideCoverTone::followsAppearance,
      .size = MVWideCoverSize::page,
      .tag =
          MVWideCoverTag{
              .label = "Protection lock", .systemImage = "lock.fill", .hue = MVWideHue::coral},
      .title = "This page stays closed",
      .line = "It could switch protection off.",
      .caption = "Your partner can open it for you from their phone.",
      .rings = true,
      .windowCorner = 26,
      .stage = figure(),
      .actions = ui::Group({ui::View(MVWideMomentButton{.title = "Go back", .action = [] {}}),
                            ui::View(MVWideCoverButton{.title = "Ask to open it",
                                                       .kind = MVWideCoverButton::Kind::ghost,
                                                       .action = [] {}})})};
}

}  // namespace

// Lists the builder functions themselves, uncalled. A name identifies its sample, so keep the
// names distinct.
std::vector<ui::samples::SampleView> wideSamples() {
  return {
      {"wide-cover", {1000, 700}, restingCover},
      {"wide-cover-page", {760, 620}, settingsCover},
  };
}

}  // namespace MarvaneDesign::look
