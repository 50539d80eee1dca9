/*
 * Lays a fixed-size badge beside a title that takes the rest of the width. The presence of a
 * number decides both the badge's mark and its colours.
 */
#include "agent/screens/learn/outline_row.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/learn/internal/learn_text.hpp"

namespace MarvaneLearn {

using namespace MarvaneDesign;

namespace {

constexpr double kOutlineGap = 12;
constexpr double kOutlineMinHeight = 40;
constexpr double kOutlineInset = 4;
constexpr double kOutlineBadge = 28;
constexpr double kOutlineNumberSize = 14;
constexpr double kOutlineMarkSize = 13;
constexpr double kOutlineTitleSize = 16;

// The test is for presence, not value, so an item numbered 0 still shows its number.
ui::View badge(const MVOutlineRow& row, const ui::EnvironmentValues& env) {
  ui::View mark =
      row.number
          ? ui::Text(internal::localInteger(env, *row.number))
                .font(internal::displayFont(env, kOutlineNumberSize, ui::TextStyle::headline))
                .foregroundStyle(MVColor::text2)
          : ui::Symbol("questionmark")
                .font(mvSystemFont(kOutlineMarkSize, ui::FontWeight::black))
                .foregroundStyle(MVColor::skyInk);
  // The frame is the same for a digit, a longer number and the question mark, so the titles of
  // stacked rows start at the same place.
  return mark.frame(kOutlineBadge, kOutlineBadge)
      .background(ui::fill(ui::Circle(), row.number ? MVColor::well : MVColor::skyTint)
                      .accessibilityIdentifier("outline-badge"))
      .accessibilityHidden();
}

}  // namespace

// The minimum height applies before the padding, so a row is at least 40 + 2 × 4 = 48 high. The
// leading frame makes a short title fill the width and stay beside its badge.
ui::View MVOutlineRow::body(ui::Context& ctx) const {
  return ui::HStack(
             {.spacing = kOutlineGap},
             {badge(*this, ctx.environment()),
              ui::Text(title)
                  .font(mvFont(MVFace::nunitoExtraBold, kOutlineTitleSize, ui::TextStyle::body))
                  .foregroundStyle(MVColor::text)
                  .lineLimit(2)
                  .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})
      .frame({.minHeight = kOutlineMinHeight})
      .padding(ui::Edges::vertical(), kOutlineInset)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneLearn
