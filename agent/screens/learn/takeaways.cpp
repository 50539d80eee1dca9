/*
 * Lays out a heading and below it one row per key point, each with its number beside the wrapping
 * text. The body walks the items in order and passes the environment to each row, which needs it
 * for the user's digits and the display font.
 */
#include "agent/screens/learn/takeaways.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/screens/learn/internal/learn_text.hpp"

namespace MarvaneLearn {

using namespace MarvaneDesign;

namespace {

constexpr double kTakeawaysGap = 14;
constexpr double kTakeawayNumberGap = 16;
constexpr double kTakeawayNumberSize = 19;
// Used as a minimum, so a wider number pushes its own text along instead of being cut.
constexpr double kTakeawayNumberWidth = 16;
constexpr double kTakeawayItemSize = 17;
constexpr double kTakeawayLineSpacing = 5;

// The index counts from zero and the shown number from one. Baseline alignment keeps the larger
// number level with the first line when the text wraps.
ui::View takeawayRow(const ui::EnvironmentValues& env, std::size_t index, const std::string& item) {
  return ui::HStack(
      {.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = kTakeawayNumberGap},
      {ui::Text(internal::localInteger(env, static_cast<long long>(index) + 1))
           .font(internal::displayFont(env, kTakeawayNumberSize, ui::TextStyle::headline))
           .foregroundStyle(MVColor::ink)
           .frame({.minWidth = kTakeawayNumberWidth, .alignment = ui::Alignment::leading()})
           .accessibilityHidden(),
       ui::Text(item)
           .font(mvFont(MVFace::nunitoExtraBold, kTakeawayItemSize, ui::TextStyle::body))
           .foregroundStyle(MVColor::text)
           .lineSpacing(kTakeawayLineSpacing)
           .fixedSize({.horizontal = false, .vertical = true})
           .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})});
}

}  // namespace

ui::View MVTakeaways::body(ui::Context& ctx) const {
  std::vector<ui::View> rows{mvTextStyle(ui::Text(eyebrow), MVTextStyle::overline)
                                 .foregroundStyle(MVColor::text2)
                                 .accessibilityAddTraits(ui::AccessibilityTrait::header)};
  // Rows are identified by position, so two points with the same text stay distinct. No items
  // leaves just the heading.
  for (std::size_t i = 0; i < items.size(); ++i)
    rows.push_back(takeawayRow(ctx.environment(), i, items[i]).id(i));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = kTakeawaysGap},
                    std::move(rows))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

}  // namespace MarvaneLearn
