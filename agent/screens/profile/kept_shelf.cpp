/*
 * Draws the kept streaks as three stacked bands, flames, board and day counts, with the caption
 * under them. The flames and the counts are separate rows that walk the same five indexes with
 * equal-width slots, which is what keeps each number under its own flame. The finished stack then
 * goes through one of four wrappings, chosen by phone or wide layout and by whether `onOpen` is
 * set. Nothing is kept between builds: it all comes from the struct's fields and the environment.
 */
#include "agent/screens/profile/kept_shelf.hpp"

#include <algorithm>

#include "agent/core/ember_stage.hpp"
#include "agent/kit/design/art/stage_flame.hpp"
#include "agent/kit/design/content/card_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/design/tokens/profile_colors.hpp"
#include "agent/kit/wide/wide_surface.hpp"
#include "agent/screens/profile/me_card.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {

constexpr double kShelfSlotHeight = 86;
constexpr double kShelfFlame = 48;
constexpr double kShelfGap = 4;
constexpr double kShelfRowGap = 6;
constexpr double kShelfBoard = 8;
constexpr double kShelfBoardInset = 2;
// Shared by the board, the counts, the caption and the caption's negative bottom padding, so
// changing it moves all of them together and the gaps between them hold.
constexpr double kShelfRaise = 8;
constexpr double kShelfCrown = 11;
constexpr double kShelfCount = 17;
constexpr double kShelfUnit = 12;
constexpr double kShelfCaption = 14;
constexpr double kShelfCaptionSpacing = 2;
constexpr double kShelfCrownGap = 3;
constexpr double kShelfStackGap = 12;
constexpr double kShelfPhoneInset = 14;
constexpr double kShelfRadius = 24;
constexpr double kShelfWideRadius = 20;
constexpr double kShelfWideInsetX = 20;
constexpr double kShelfWideTop = 14;
constexpr double kShelfWideBottom = 16;

// Gives null past the end, which the callers draw as a blank slot. The pointer leads into the
// shelf's own vector, so it must not outlive the shelf.
const MVKeptStreak* slotStreak(const MVKeptShelf& shelf, std::size_t i) {
  return i < shelf.streaks.size() ? &shelf.streaks[i] : nullptr;
}

ui::View slot(ui::View content) { return content.frame({.maxWidth = ui::infinity}); }

ui::View flames(const MVKeptShelf& shelf) {
  std::vector<ui::View> slots;
  for (std::size_t i = 0; i < MVKeptShelf::kSlots; ++i) {
    const MVKeptStreak* s = slotStreak(shelf, i);
    // A clear colour stands in for a missing streak so the slot still takes its share of the
    // width: with two streaks, the last three slots stay blank and the first two don't spread out.
    ui::View v = ui::View(ui::Color::clear());
    // The stage is asked for day 1 at the least, so a streak of 0 days still gets a flame, while
    // the spoken label receives the unclamped count.
    if (s)
      v = ui::View(MVStageFlame{.stage = MarvaneCore::emberStageForDay(std::max(1LL, s->days)),
                                .size = kShelfFlame})
              .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
              .accessibilityLabel(shelf.flameLabel ? shelf.flameLabel(s->days) : std::string());
    // Equal minimum and maximum pin each slot to 86 high, and bottom alignment stands the flames
    // on one line whatever their drawn height.
    slots.push_back(v.frame({.maxWidth = ui::infinity,
                             .minHeight = kShelfSlotHeight,
                             .maxHeight = kShelfSlotHeight,
                             .alignment = ui::Alignment::bottom()})
                        .id(i));
  }
  return ui::HStack({.spacing = kShelfGap}, std::move(slots));
}

ui::View count(const MVKeptStreak& s, const MVKeptShelf& shelf, const ui::EnvironmentValues& env) {
  std::vector<ui::View> number;
  if (s.best)
    number.push_back(ui::Symbol("crown.fill")
                         .font(mvSystemFont(kShelfCrown, ui::FontWeight::bold))
                         .foregroundStyle(MVColor::sunInk));
  number.push_back(
      ui::Text(std::to_string(s.days))
          .font(mvFont(displayFace(env.get<appLanguage>()), kShelfCount, ui::TextStyle::headline))
          .foregroundStyle(s.best ? MVColor::sunInk : MVColor::text)
          .lineLimit(1));
  return ui::VStack({.spacing = 0},
                    {ui::HStack({.spacing = kShelfCrownGap}, std::move(number)),
                     ui::Text(shelf.unit ? shelf.unit(s.days) : std::string())
                         .font(mvFont(MVFace::nunitoExtraBold, kShelfUnit, ui::TextStyle::caption))
                         .foregroundStyle(MVColor::text3)
                         .lineLimit(1)});
}

// Hidden from accessibility because each flame already speaks its day count through `flameLabel`.
// Top alignment keeps the numbers level.
ui::View counts(const MVKeptShelf& shelf, const ui::EnvironmentValues& env) {
  std::vector<ui::View> slots;
  for (std::size_t i = 0; i < MVKeptShelf::kSlots; ++i) {
    const MVKeptStreak* s = slotStreak(shelf, i);
    slots.push_back(slot(s ? count(*s, shelf, env) : ui::EmptyView()).id(i));
  }
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = kShelfGap},
                    std::move(slots))
      .offset(0, -kShelfRaise)
      .accessibilityHidden();
}

ui::View shelfStack(const MVKeptShelf& shelf, const ui::EnvironmentValues& env) {
  // The row gap would put the board 6 below the flame slots; raised by 8 it overlaps their bottom
  // edge by 2, so the flames stand on it. The offset moves only the drawing, which is why the
  // counts and caption are raised by the same 8.
  ui::View board = ui::fill(ui::Capsule(), MVProfileColor::shelf)
                       .frame(std::nullopt, kShelfBoard)
                       .padding(ui::Edges::horizontal(), kShelfBoardInset)
                       .offset(0, -kShelfRaise)
                       .accessibilityIdentifier("shelf-board");
  ui::View proper =
      ui::VStack({.spacing = kShelfRowGap}, {flames(shelf), board, counts(shelf, env)});
  // The caption is drawn 8 higher than it is laid out, and the padding of -8 takes the same amount
  // off the bottom, so no empty strip is left under the text.
  ui::View caption =
      ui::Text(shelf.caption)
          .font(mvFont(MVFace::nunitoBold, kShelfCaption, ui::TextStyle::subheadline))
          .lineSpacing(kShelfCaptionSpacing)
          .foregroundStyle(MVColor::text2)
          .offset(0, -kShelfRaise)
          .padding(ui::Edges::only(ui::Edge::bottom), -kShelfRaise);
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = kShelfStackGap},
                    {proper, caption});
}

ui::View asButton(ui::View label, const std::function<void()>& open, ui::ButtonStyle style) {
  return ui::Button(label.accessibilityElement(ui::AccessibilityChildBehavior::combine), open)
      .buttonStyle(std::move(style))
      .accessibilityAddTraits(ui::AccessibilityTrait::button);
}

}  // namespace

ui::View MVKeptShelf::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  ui::View stack = shelfStack(*this, env);
  if (env.get<mvLayout>() == MVLayout::phone) {
    // The stack is the card's only child, so the spacing passed here separates nothing. The button
    // below uses the same inset, and its radius of 24 equals the one MVMeCard uses, so both forms
    // match.
    if (!onOpen)
      return MVMeCard{.padding = kShelfPhoneInset, .spacing = kShelfStackGap, .content = {stack}};
    return asButton(stack.padding(kShelfPhoneInset), onOpen, MVCardPress{.radius = kShelfRadius});
  }
  ui::View padded = stack.padding(ui::Edges::horizontal(), kShelfWideInsetX)
                        .padding(ui::Edges::only(ui::Edge::top), kShelfWideTop)
                        .padding(ui::Edges::only(ui::Edge::bottom), kShelfWideBottom);
  // Both wide forms fill the offered height and keep the shelf at the bottom. Only the plain one
  // also asks for the full width here, aligned to the leading edge.
  if (!onOpen)
    return mvWideSurface(padded.frame({.maxWidth = ui::infinity,
                                       .maxHeight = ui::infinity,
                                       .alignment = ui::Alignment::bottomLeading()}),
                         kShelfWideRadius);
  return asButton(padded.frame({.maxHeight = ui::infinity, .alignment = ui::Alignment::bottom()}),
                  onOpen, MVWideCardButtonStyle{.radius = kShelfWideRadius});
}

}  // namespace MarvaneProfile
