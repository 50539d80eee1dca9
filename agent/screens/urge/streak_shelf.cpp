/*
 * Stacks a heading over a row of streak columns and lays the caller's picture over the lower right
 * corner. The row is built from the front of the list, one column per streak, and each column
 * turns its day count into a flame stage and a caption. The text layer and the picture share a
 * ZStack and don't make room for each other, so the row's trailing padding is what keeps them
 * apart.
 */
#include "agent/screens/urge/streak_shelf.hpp"

#include <algorithm>
#include <utility>

#include "agent/core/ember_stage.hpp"
#include "agent/kit/design/art/stage_flame.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

constexpr double kShelfMinHeight = 190;
constexpr double kShelfAvatarWidth = 104;
// Together with the 14 of padding round the texts this keeps 126 free on the right. The picture
// takes 114, its width of 104 plus 10 of trailing padding, so 12 remain between them; a wider
// picture needs a larger value here.
constexpr double kShelfRowTrailing = 112;
constexpr double kShelfFlameFrame = 52;
constexpr double kShelfPlankWidth = 40;
constexpr double kShelfPlankHeight = 6;
constexpr double kShelfRadius = 24;

ui::View shelfHeading(const std::string& title) {
  return ui::HStack({.spacing = 4}, {ui::Symbol("flame"), ui::Text(title)})
      .font(mvFont(MVFace::nunitoBlack, 12, ui::TextStyle::caption))
      .tracking(0.96)
      .textCase(ui::TextCase::uppercase)
      .foregroundStyle(MVColor::ink);
}

ui::View shelfColumn(const MVStreakShelf& shelf, const MVShelfStreak& streak) {
  std::vector<ui::View> column;
  if (streak.fresh)
    column.push_back(ui::Text(shelf.newLabel)
                         .font(mvFont(MVFace::nunitoBlack, 11, ui::TextStyle::footnote))
                         .foregroundStyle(MVColor::ink));
  // Both flame sizes, 50 and 42, stand at the bottom of the same 52 frame, so they share a base
  // line and a column's width doesn't depend on the flame. The plank is a background, which adds
  // no height: moved down by half its 6, it reaches 3 below the frame.
  const ui::View flame = ui::View(MVStageFlame{.stage = MarvaneCore::emberStageForDay(streak.days),
                                               .size = streak.fresh ? 50.0 : 42.0})
                             .accessibilityIdentifier("shelf.flame")
                             .frame(kShelfFlameFrame, kShelfFlameFrame, ui::Alignment::bottom())
                             .background(ui::fill(ui::Capsule(), MVColor::line)
                                             .frame(kShelfPlankWidth, kShelfPlankHeight)
                                             .offset(0, kShelfPlankHeight / 2)
                                             .accessibilityIdentifier("shelf.plank"),
                                         ui::Alignment::bottom());
  column.push_back(flame);
  // Calling an empty std::function would throw, so without a dayLabel the caption is an empty
  // text.
  column.push_back(ui::Text(shelf.dayLabel ? shelf.dayLabel(streak.days) : std::string())
                       .font(mvFont(MVFace::nunitoBlack, 12, ui::TextStyle::footnote))
                       .foregroundStyle(MVColor::text2));
  return ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = 2},
                    std::move(column));
}

ui::View shelfRow(const MVStreakShelf& shelf) {
  std::vector<ui::View> columns;
  // Six streaks give the first four columns, and an empty list gives an empty row under the
  // heading.
  const std::size_t n = std::min(shelf.streaks.size(), MVStreakShelf::kShown);
  for (std::size_t i = 0; i < n; ++i) columns.push_back(shelfColumn(shelf, shelf.streaks[i]));
  // Aligned at the bottom, a column made taller by the new label grows upwards, and the flames
  // stay level as long as the captions are equally tall.
  return ui::HStack({.alignment = ui::VerticalAlignment::bottom(), .spacing = 8},
                    std::move(columns))
      .padding(ui::Edges::only(ui::Edge::trailing), kShelfRowTrailing);
}

}  // namespace

ui::View MVStreakShelf::body(ui::Context&) const {
  const ui::View texts = ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                                    {shelfHeading(title), ui::Spacer(16), shelfRow(*this)})
                             .padding(14)
                             .frame({.maxWidth = ui::infinity,
                                     .minHeight = kShelfMinHeight,
                                     .alignment = ui::Alignment::topLeading()});
  const ui::View picture = avatar.frame(kShelfAvatarWidth, std::nullopt)
                               .padding({.top = 0, .leading = 0, .bottom = 8, .trailing = 10})
                               .accessibilityIdentifier("shelf.avatar");
  // Clipping comes after the background, so it rounds the gradient and also cuts off any part of
  // the picture outside the card. The children are ignored by assistive technologies, so an empty
  // description leaves the card without a spoken label.
  return ui::ZStack(ui::Alignment::bottomTrailing(), {texts, picture})
      .background(ui::fill(
          ui::Rectangle(),
          ui::LinearGradient::of({MVColor::wash1, MVColor::surface}, ui::UnitPoint::topLeading(),
                                 ui::UnitPoint::bottomTrailing())))
      .clipShape(ui::RoundedRectangle(kShelfRadius))
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(description);
}

}  // namespace MarvaneUrge
