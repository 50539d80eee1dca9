/*
 * Collects up to two number columns and a dividing line into one bordered card, then starts a task
 * that wakes once to show the badge. The badge's look depends on a single stored flag, which
 * starts false and is set true after the delay; the change redraws the badge from small and clear
 * to full size. The numbers themselves come straight from the caller at each build.
 */
#include "agent/screens/challenge_page/wide_count_card.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/transaction.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

constexpr double kCountCardRadius = 14;
constexpr double kCountBadgeHeight = 22;

ui::View countCaption(const std::string& words) {
  return mvLineBox(ui::Text(words), MVLineBox::weighted(MVWeight::extraBold, 12.5, std::nullopt,
                                                        ui::TextStyle::caption))
      .foregroundStyle(MVColor::text3);
}

ui::View countFigure(const std::string& words) {
  return mvLineBoxFaced(ui::Text(words), {.size = 28, .relativeTo = ui::TextStyle::title})
      .foregroundStyle(MVColor::text);
}

// Caption and figure are combined into one spoken element. The stretching frame lets two columns
// share the card equally and a single one fill it.
ui::View countColumn(ui::View caption, ui::View figure) {
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 4},
                    {std::move(caption), std::move(figure)})
      .padding(ui::Edges::horizontal(), 18)
      .padding(ui::Edges::vertical(), 14)
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

// The badge is laid out even while hidden: scale and opacity change only the drawing, so the
// figure beside it does not shift when it pops. It is kept from screen readers, which get the full
// count instead.
ui::View plusOne(bool popped) {
  return mvLineBox(ui::Text("+1"),
                   MVLineBox::weighted(MVWeight::black, 12.5, std::nullopt, ui::TextStyle::caption))
      .foregroundStyle(MVColor::leafInk)
      .padding(ui::Edges::horizontal(), 8)
      .frame(std::nullopt, kCountBadgeHeight)
      .background(ui::fill(ui::Capsule(), MVColor::leafTint))
      .scaleEffect(popped ? 1 : 0.2, popped ? 1 : 0.2)
      .opacity(popped ? 1 : 0)
      .accessibilityHidden();
}

}  // namespace

ui::View MVWideCountCard::body(ui::Context& ctx) const {
  // The optionals are tested for presence, not value, so a count of 0 still shows its column.
  if (!beaten && !day) return ui::EmptyView();
  static constexpr ui::StateKey<bool> kPopped{"popped"};
  auto popped = ctx.state(kPopped, false);
  std::vector<ui::View> parts;
  if (beaten)
    parts.push_back(
        countColumn(countCaption(beatenLabel),
                    ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 8},
                               {countFigure(std::to_string(*beaten)), plusOne(popped.get())})));
  // The line has a width but no height, so it stretches to the row. That relies on the vertical
  // fixedSize below, which holds the row to its content's height rather than the height offered.
  if (beaten && day) parts.push_back(ui::View(MVColor::lineSoft).frame(1, std::nullopt));
  // Without a dayLabel the bare number is shown, 12 as "12"; calling an empty std::function would
  // throw.
  if (day)
    parts.push_back(
        countColumn(countCaption(growing),
                    countFigure(dayLabel ? dayLabel(*day) : std::to_string(*day)).lineLimit(1)));
  const ui::Shape shape = ui::RoundedRectangle(kCountCardRadius);
  // Taken here and captured by value, because the sleep's callback runs after body has returned.
  auto tx = ctx.transactions();
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 0}, std::move(parts))
      .fixedSize({.horizontal = false, .vertical = true})
      .background(ui::fill(shape, MVColor::surface))
      .overlay(ui::strokeBorder(shape, MVColor::lineSoft, 1))
      // Only the view's own sleep: a card gone before it wakes writes nothing.
      .modifier(ui::task([popped, tx](ui::TaskToken t) {
        // Setting the flag inside withAnimation is what makes the badge spring from 0.2 to 1. With
        // no transactions it is still set, so the badge appears, only without the spring.
        t.sleep(kPopDelay, [popped, tx] {
          if (tx)
            tx->withAnimation(MVMotion::popSpring, [&] { popped.set(true); });
          else
            popped.set(true);
        });
      }));
}

}  // namespace MarvaneChallengePage
