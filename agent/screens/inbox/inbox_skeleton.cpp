#include "agent/screens/inbox/inbox_skeleton.hpp"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "agent/kit/design/effects/loading_pulse.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/inbox/inbox_card.hpp"
#include "agent/screens/inbox/inbox_row.hpp"

namespace MarvaneInbox {

using namespace MarvaneDesign;

namespace {

constexpr std::array<double, 4> kFirstBarShares{0.72, 0.5, 0.64, 0.46};
constexpr double kSecondBarShare = 0.42;

// A bar of height h taking `share` of the width offered, from the leading edge.
ui::View placeholderBar(double height, double share) {
  // The clear view claims the offered width at a fixed height, and the reader in its overlay
  // measures that width. With 200 points offered, a share of 0.72 draws a bar 144 points long.
  return ui::View(ui::Color::clear())
      .frame({.maxWidth = ui::infinity, .minHeight = height, .maxHeight = height})
      .overlay(ui::GeometryReader([height, share](const ui::GeometryProxy& g) {
                 return ui::fill(ui::RoundedRectangle(height / 2), MVColor::sunk)
                     .frame(g.size.width * share, height)
                     .accessibilityIdentifier("skeleton-bar");
               }),
               ui::Alignment::leading());
}

// The 12-point bar with 6 points above and below fills the 24-point minimum exactly; the 8 points
// under it separate it from the card.
ui::View headingBar() {
  return mvBreathing(ui::fill(ui::RoundedRectangle(6), MVColor::divider)
                         .frame(64, 12)
                         .accessibilityIdentifier("skeleton-heading"))
      .padding(ui::Edges::vertical(), 6)
      .frame({.minHeight = 24})
      .padding(ui::Edges::only(ui::Edge::bottom), 8);
}

ui::View placeholderRow(int index) {
  ui::View lead = ui::fill(ui::RoundedRectangle(14), MVColor::sunk)
                      .frame(44, 44)
                      .accessibilityIdentifier("skeleton-lead");
  ui::View bars = ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                             {placeholderBar(14, MVInboxSkeleton::firstBarShare(index)),
                              placeholderBar(10, kSecondBarShare)});
  ui::View time = ui::fill(ui::RoundedRectangle(5), MVColor::sunk)
                      .frame(34, 10)
                      .padding(ui::Edges::only(ui::Edge::top), 3)
                      .frame({.maxHeight = ui::infinity, .alignment = ui::Alignment::top()});
  // The time block stretches to any height, so the vertical fixed size holds the row to its
  // natural height. That is the lead's 44, as the bars need only 14 + 8 + 10 = 32. With 12 points
  // of padding above and below it makes 68, the least height of a real row.
  return mvBreathing(ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                                {std::move(lead), std::move(bars), std::move(time)})
                         .fixedSize({.horizontal = false, .vertical = true}))
      .padding(ui::Edges::horizontal(), MVInboxRow::inset)
      .padding(ui::Edges::vertical(), 12);
}

}  // namespace

double MVInboxSkeleton::firstBarShare(int index) {
  // In C++ the remainder takes the sign of the dividend, so adding 4 and reducing again keeps the
  // result in 0 to 3. Index 5 gives 1 (0.5), and index -1 gives 3 (0.46).
  const int turn = ((index % 4) + 4) % 4;
  return kFirstBarShares[static_cast<std::size_t>(turn)];
}

ui::View MVInboxSkeleton::body(ui::Context&) const {
  // A zero or negative number of rows still draws one.
  const int count = std::max(rows, 1);
  std::vector<ui::View> content;
  for (int i = 0; i < count; ++i) {
    content.push_back(placeholderRow(i).id(i));
    // Dividers go between rows only, so three rows get two and the last has none below it.
    if (i + 1 < count) content.push_back(MVInboxDivider());
  }
  std::vector<ui::View> parts;
  if (heading) parts.push_back(headingBar());
  parts.push_back(MVInboxCard{std::move(content)});
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    std::move(parts))
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(label);
}

}  // namespace MarvaneInbox
