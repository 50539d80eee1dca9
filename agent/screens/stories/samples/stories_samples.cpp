#include "agent/screens/stories/samples/stories_samples.hpp"

#include <string>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/stories/everywhere_moment.hpp"

namespace MarvaneStories {

namespace {

// The caller's mascot; a plain disc stands in for it here.
ui::View standInMascot() {
  return ui::fill(ui::Circle(), MarvaneDesign::MVColor::sunTint)
      .padding(28)
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity});
}

ui::View everywhereAt(double t, bool compact) {
  return ui::View(MVEverywhereMoment{.title = "Everywhere you are",
                                     .line = "Your protection follows you to every device and "
                                             "browser you use.",
                                     .ready = "Ready on this phone",
                                     .tiles = MVEverywhereTile::lineup(),
                                     .t = t,
                                     .compact = compact,
                                     .ember = standInMascot()})
      .padding(16)
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::View(MarvaneDesign::MVColor::page));
}

}  // namespace

std::vector<ui::samples::SampleView> samples() {
  std::vector<ui::samples::SampleView> all;
  for (const int t : {0, 600, 1300, 1700})
    all.push_back({"stories-everywhere-" + std::to_string(t), {390, 440}, [t] {
                     return everywhereAt(t, false);
                   }});
  all.push_back(
      {"stories-everywhere-compact", {300, 400}, [] { return everywhereAt(1700, true); }});
  return all;
}

}  // namespace MarvaneStories
