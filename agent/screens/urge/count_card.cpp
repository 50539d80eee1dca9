/*
 * Lays the beaten count and the day count side by side on the night card and pops the badge after
 * a delay. The body leaves out a missing side, and the divider with it, and reads the popped state
 * to draw the badge. A task attached to the card waits through afterWait and then sets that state,
 * which brings the badge to full size and opacity.
 */
#include "agent/screens/urge/count_card.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/screens/urge/internal/after_wait.hpp"
#include "agent/screens/urge/night_card_background.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/transaction.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

constexpr double kBadgeHeight = 28;
constexpr double kBadgeRestScale = 0.2;
constexpr double kDayBlockMinWidth = 112;
constexpr double kCountDividerWidth = 2;

ui::View popBadge(const std::string& display, bool popped) {
  // The badge is part of the row in both states and only its scale and opacity change, so the pop
  // is an animation of a view already there and not the insertion of a new one.
  const double scale = popped ? 1 : kBadgeRestScale;
  return ui::Text("+1")
      .font(mvFont(display, 17, ui::TextStyle::headline))
      .foregroundStyle(MVColor::night950)
      .padding(ui::Edges::horizontal(), 10)
      .frame(std::nullopt, kBadgeHeight)
      .background(ui::fill(ui::Capsule(), MVColor::moon))
      .scaleEffect(scale, scale)
      .opacity(popped ? 1 : 0)
      .accessibilityIdentifier("count.badge")
      .accessibilityHidden();
}

// Label and number are combined into one accessibility element. The badge hides itself from
// accessibility, so the count is read without its "+1".
ui::View beatenBlock(const MVCountCard& card, int beaten, const std::string& display, bool popped) {
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
             {mvTextStyle(ui::Text(card.beatenLabel), MVTextStyle::overline)
                  .foregroundStyle(MVColor::night300),
              ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 10},
                         {ui::Text(std::to_string(beaten))
                              .font(mvFont(MVFace::fredokaSemiBold, 46, ui::TextStyle::largeTitle))
                              .monospacedDigit()
                              .foregroundStyle(ui::Color::white()),
                          popBadge(display, popped)})})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine)
      .accessibilityIdentifier("count.beaten");
}

ui::View dayBlock(const MVCountCard& card, int day, const std::string& display) {
  // Calling an empty std::function throws, so a card without dayLabel gets empty words here and
  // still shows its flame and growing line.
  const std::string words = card.dayLabel ? card.dayLabel(day) : std::string();
  // Alone on the card, the day block stretches across it. Beside the beaten block it gets no
  // maximum, and the beaten block, whose own maximum is infinite, takes the spare width.
  std::optional<double> maxWidth;
  if (!card.beaten) maxWidth = ui::infinity;
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = 4},
             {ui::HStack(
                  {.alignment = ui::VerticalAlignment::center(), .spacing = 6},
                  {ui::Symbol("flame").font(mvSystemFont(17, ui::FontWeight::semibold)),
                   ui::Text(words).font(mvFont(display, 20, ui::TextStyle::title3)).lineLimit(1)})
                  .foregroundStyle(MVPalette::leaf300),
              ui::Text(card.growing)
                  .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::caption))
                  .foregroundStyle(MVColor::night300)
                  .lineLimit(std::nullopt)
                  .fixedSize({.horizontal = false, .vertical = true})})
      .frame({.minWidth = kDayBlockMinWidth,
              .maxWidth = maxWidth,
              .alignment = ui::Alignment::leading()})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine)
      .accessibilityIdentifier("count.day");
}

// Only the width is fixed, so the divider takes its height from the row; the row's vertical
// fixedSize in the body keeps that height to what the texts need.
ui::View countDivider() {
  return ui::fill(ui::RoundedRectangle(2), MVColor::night700)
      .frame(kCountDividerWidth, std::nullopt)
      .accessibilityIdentifier("count.divider")
      .accessibilityHidden();
}

}  // namespace

ui::View MVCountCard::body(ui::Context& ctx) const {
  // This return comes before the state and the task are set up, so a card with neither side starts
  // no wait.
  if (!beaten && !day) return ui::EmptyView();
  static constexpr ui::StateKey<bool> kPopped{"popped"};
  auto popped = ctx.state(kPopped, false);
  const std::string display = displayFontName(ctx.environment().get<appLanguage>());
  std::vector<ui::View> row;
  if (beaten) row.push_back(beatenBlock(*this, *beaten, display, popped.get()));
  if (beaten && day) row.push_back(countDivider());
  if (day) row.push_back(dayBlock(*this, *day, display));
  // The task outlives this build, so it captures the transactions handle and the state by value
  // and not through the context.
  auto tx = ctx.transactions();
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 16}, std::move(row))
      .fixedSize({.horizontal = false, .vertical = true})
      .padding({.top = 14, .leading = 18, .bottom = 14, .trailing = 18})
      .background(MVNightCardBackground{})
      .modifier(ui::task([popped, tx](ui::TaskToken token) {
        internal::afterWait(token, kPopDelay, [popped, tx] {
          // With no transactions to animate through, the badge still appears, in a single step.
          if (!tx) return popped.set(true);
          tx->withAnimation(MVMotion::pop, [&] { popped.set(true); });
        });
      }));
}

}  // namespace MarvaneUrge
