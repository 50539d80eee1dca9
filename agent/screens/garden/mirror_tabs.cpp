/*
 * Builds one row of buttons and offers it twice, plain and inside a sideways scroller, so that the
 * bar scrolls only when it must. The choice comes in as an index and goes out through a callback;
 * what is kept between builds is the scroll position. A tab's index is also its scroll target,
 * which is how a new choice finds its tab.
 */
#include "agent/screens/garden/mirror_tabs.hpp"

#include <cstdint>
#include <memory>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/scrolling.hpp"

namespace MarvaneGarden {

namespace {

using namespace MarvaneDesign;

// The index must lie within the titles, as it is used unchecked; the row's loop passes no other.
ui::View mirrorTab(const MVMirrorTabs& tabs, int index) {
  const bool chosen = index == tabs.selected;
  const ui::View title = ui::Text(tabs.titles[static_cast<std::size_t>(index)])
                             .font(mvFont(MVFace::nunitoExtraBold, 15, ui::TextStyle::subheadline))
                             .foregroundStyle(chosen ? MVColor::text : MVColor::text3)
                             .fixedSize()
                             .padding({.top = 10, .bottom = 11});
  const ui::View underline =
      ui::fill(ui::Rectangle(), chosen ? MVColor::ink : ui::Color::clear()).frame(std::nullopt, 3);
  // The button keeps its own copy of the callback and index, so a later tap does not depend on the
  // tabs value. An empty callback makes the tap do nothing.
  ui::View tab =
      ui::Button(title.overlay(underline, ui::Alignment::bottom()), [action = tabs.action, index] {
        if (action) action(index);
      }).modifier(ui::scrollTarget(static_cast<std::uint64_t>(index)));
  if (chosen) {
    tab = tab.accessibilityAddTraits(ui::AccessibilityTrait::selected |
                                     ui::AccessibilityTrait::header);
  }
  return tab;
}

ui::View mirrorTabRow(const MVMirrorTabs& tabs) {
  std::vector<ui::View> row;
  for (std::size_t i = 0; i < tabs.titles.size(); ++i) {
    row.push_back(mirrorTab(tabs, static_cast<int>(i)));
  }
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 20}, std::move(row))
      .padding({.top = 6, .leading = 18, .trailing = 18});
}

}  // namespace

ui::View MVMirrorTabs::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<std::shared_ptr<ui::ScrollPosition>> kMirrorTabsScroll{
      "mirrorTabsScroll"};
  // Held in state so that the scroller and the change handler share one position across rebuilds.
  const auto position = ctx.state(kMirrorTabsScroll, std::make_shared<ui::ScrollPosition>()).get();
  const ui::View row = mirrorTabRow(*this);
  const auto count = static_cast<int>(titles.size());
  const ui::View scrolling =
      ui::ScrollView(row, ui::Axis::horizontal)
          .modifier(ui::scrollIndicators(ui::ScrollIndicatorVisibility::hidden))
          .modifier(ui::scrollPosition(position))
          .modifier(ui::onChange(selected, [position, count](int, int now) {
            // With three titles, 0 to 2 scroll; −1 or 3 has no target and leaves the row where it
            // is.
            if (now >= 0 && now < count) {
              position->scrollTo(static_cast<std::uint64_t>(now), ui::UnitPoint::center(),
                                 MVMotion::quickSpring);
            }
          }));
  // Given to both candidates, so that the tabs start at the leading edge whichever is used.
  const auto wide = [](const ui::View& v) {
    return v.frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
  };
  // The plain row stands first because the first candidate that fits is taken. Height is left out
  // of the test, so a low bar does not bring in the scroller.
  return ui::ViewThatFits({wide(row), wide(scrolling)}, {.horizontal = true, .vertical = false})
      .overlay(ui::fill(ui::Rectangle(), MVColor::line).frame(std::nullopt, 1),
               ui::Alignment::bottom())
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, selected));
}

}  // namespace MarvaneGarden
