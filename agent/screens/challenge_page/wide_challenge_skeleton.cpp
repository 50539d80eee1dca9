/*
 * Draws the placeholder from a few grey shape helpers that share one skeleton fill, composed into
 * sections that body stacks from top to bottom. Only the two section titles are real words; the
 * rest is shapes of set heights, so the placeholder needs no data. The page width from the
 * environment decides whether the two columns stand side by side or one over the other. The
 * finished page is wrapped once in the shimmer and once in the delay, so all shapes shimmer and
 * appear together.
 */
#include "agent/screens/challenge_page/wide_challenge_skeleton.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/wide/wide_list_row.hpp"
#include "agent/kit/wide/wide_shimmer.hpp"
#include "agent/kit/wide/wide_surface.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

ui::View bone(double radius, double width, double height) {
  return ui::fill(ui::RoundedRectangle(radius), skeletonFill(MVLayout::wide)).frame(width, height);
}

// Takes whatever width is offered; equal least and greatest heights pin the height while the width
// stays free.
ui::View wideBone(double height) {
  return ui::fill(ui::Capsule(), skeletonFill(MVLayout::wide))
      .frame({.maxWidth = ui::infinity, .minHeight = height, .maxHeight = height});
}

ui::View dot(double side) {
  return ui::fill(ui::Circle(), skeletonFill(MVLayout::wide)).frame(side, side);
}

// The fixed 56 equals the least height of the real head row, so an ordinary head replaces this one
// without a jump. The two text bones need 26 + 10 + 12 = 48 of it.
ui::View skeletonHead() {
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 16},
                    {bone(17, 52, 52),
                     ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 10},
                                {bone(9, 360, 26), bone(6, 200, 12)})})
      .frame(std::nullopt, 56);
}

// The dots spread over the full width because the spacers between them share what is left. The
// least width is 30 × 12 for dots, 29 × 2 for gaps and 20 for padding, 438 in all.
ui::View skeletonDots() {
  std::vector<ui::View> dots;
  for (int i = 0; i < MVWideChallengeSkeleton::kDots; ++i) {
    // A spacer goes before each dot but the first, so the row begins and ends on a dot and the
    // stack's own spacing must stay 0.
    if (i > 0) dots.push_back(ui::Spacer(2));
    dots.push_back(dot(12));
  }
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 0}, std::move(dots))
      .padding(ui::Edges::horizontal(), 10)
      .frame(std::nullopt, 96)
      .padding(ui::Edges::only(ui::Edge::top), 20);
}

ui::View skeletonStats() {
  std::vector<ui::View> entries;
  for (int i = 0; i < 3; ++i) {
    // Hairlines stand only between entries: three stats give two lines. Each stat stretches to the
    // same greatest width, which splits the card evenly.
    if (i > 0) entries.push_back(ui::View(MVColor::lineSoft).frame(1, 52));
    entries.push_back(
        ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 14},
                   {bone(12, 42, 42),
                    ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 9},
                               {bone(7, 110, 22), bone(6, 140, 12)})})
            .padding(ui::Edges::horizontal(), 22)
            .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}));
  }
  // The height is set inside the surface and the top padding outside it, so the card itself is 94
  // tall and the 14 is a gap above it.
  return mvWideSurface(ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 0},
                                  std::move(entries))
                           .frame(std::nullopt, 94),
                       20)
      .padding(ui::Edges::only(ui::Edge::top), 14);
}

// The header stays outside the card, with 8 between them. Inside, the bones add up to 30 + 18 + 12
// + 22 + 70 = 152, and the padding of 22 on both sides makes the card 196 tall.
ui::View fieldColumn(const std::string& title) {
  return ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
      {ui::View(MVWideListHeader{.title = title}).padding(ui::Edges::only(ui::Edge::bottom), 8),
       mvWideSurface(
           ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                      {bone(9, 220, 30), wideBone(12).padding(ui::Edges::only(ui::Edge::top), 18),
                       ui::VStack({.spacing = 14}, {wideBone(14), wideBone(14), wideBone(14)})
                           .padding(ui::Edges::only(ui::Edge::top), 22)})
               .padding(22)
               .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
           20)});
}

// The name column takes the spare width, which holds the last bone at the right edge. The fixed 58
// sets the row pitch, since the column stacking these rows has no spacing.
ui::View rankingRow() {
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                    {bone(5, 24, 14), dot(36),
                     ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 7},
                                {bone(6, 140, 13), bone(5, 80, 10)})
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                     bone(6, 54, 14)})
      .frame(std::nullopt, 58);
}

// One wide bone of 34 with 10 under it, then three rows of 58, come to 218; the vertical padding
// of 16 twice makes 250.
ui::View rankingColumn(const std::string& title) {
  return ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
      {ui::View(MVWideListHeader{.title = title}).padding(ui::Edges::only(ui::Edge::bottom), 8),
       mvWideSurface(
           ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                      {wideBone(34).padding(ui::Edges::only(ui::Edge::bottom), 10), rankingRow(),
                       rankingRow(), rankingRow()})
               .padding(ui::EdgeInsets{.top = 16, .leading = 18, .bottom = 16, .trailing = 18})
               .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
           20)});
}

}  // namespace

ui::View MVWideChallengeSkeleton::body(ui::Context& ctx) const {
  const bool compact = ctx.environment().get<mvPageWidth>() == MVPageWidth::compact;
  // In the row both columns get an unlimited greatest width so they share it equally; stacked, the
  // cards inside already stretch by themselves. Any page width other than compact takes the row.
  ui::View columns =
      compact ? ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 20},
                           {fieldColumn(field), rankingColumn(ranking)})
              : ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 20},
                           {fieldColumn(field).frame({.maxWidth = ui::infinity}),
                            rankingColumn(ranking).frame({.maxWidth = ui::infinity})});
  ui::View page = ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                             {skeletonHead(), skeletonDots(), skeletonStats(),
                              columns.padding(ui::Edges::only(ui::Edge::top), 28)});
  // The children are ignored before the label is set, so the section titles are not read out
  // beside it.
  return mvWideAppearsAfter(mvWideShimmer(page), kAppearDelay)
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(loading);
}

}  // namespace MarvaneChallengePage
