#include "agent/screens/stories/samples/stories_samples.hpp"

#include <string>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/stories/everywhere_moment.hpp"
#include "agent/screens/stories/help_browser.hpp"
#include "agent/screens/stories/help_day_pill.hpp"
#include "agent/screens/stories/help_frame.hpp"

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

MVHelpPage helpPage() {
  return {.blocked = "Page blocked", .day = [](int n) { return "Day " + std::to_string(n); }};
}

// The block beat's browser at a keyframe time, as the story places it.
ui::View helpBrowserAt(double t) {
  const MVHelpFrame f = MVHelpFrame::block(t, true);
  return ui::View(MVHelpBrowser{.frame = f,
                                .page = helpPage(),
                                .typed = MVHelpBrowser::typedPart(f.typed),
                                .caret = f.caret})
      .scaleEffect(f.browserScale, f.browserScale, ui::UnitPoint::bottom())
      .offset(f.knock, f.browserY)
      .opacity(f.browser)
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .background(ui::View(MarvaneDesign::MVColor::page));
}

// The grow beat's day pill at a keyframe time.
ui::View helpPillAt(double t) {
  return ui::View(MVHelpDayPill{.frame = MVHelpFrame::growAt(t), .label = helpPage().day})
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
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
  for (const int t : {0, 740, 1340, 2000, 2650})
    all.push_back({"stories-help-browser-" + std::to_string(t), {240, 300}, [t] {
                     return helpBrowserAt(t);
                   }});
  for (const int t : {800, 1500, 2950})
    all.push_back(
        {"stories-help-pill-" + std::to_string(t), {180, 70}, [t] { return helpPillAt(t); }});
  return all;
}

}  // namespace MarvaneStories
