/*
 * Builds the goal card from the values the caller passes: body stacks the eyebrow, heading, bar
 * and words, and two helpers make the last two. The bar has to measure the width it gets before it
 * can size its fill, while the words are pushed apart by a spacer. Nothing is kept between calls,
 * so the bar stands wherever the current progress puts it.
 */
#include "agent/screens/garden/garden_goal.hpp"

#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/screens/garden/garden_eyebrow.hpp"
#include "agent/screens/garden/internal/raised_card.hpp"

namespace MarvaneGarden {

namespace {

using namespace MarvaneDesign;

ui::View goalBar(double progress) {
  // The sun fill is a share of the measured width: on a 300-point track a share of 0.62 gives 186
  // points. The bar is hidden from accessibility, so the goal's progress is spoken only through
  // the caller's words.
  return ui::GeometryReader([progress](const ui::GeometryProxy& g) {
           return ui::ZStack(
               ui::Alignment::leading(),
               {ui::fill(ui::Capsule(), MVColor::sunk),
                ui::fill(ui::Capsule(), MVPalette::sun)
                    .frame(g.size.width * internal::barShare(progress), std::nullopt)});
         })
      .frame(std::nullopt, 12)
      .accessibilityHidden();
}

ui::View goalWords(const MVGardenGoal& goal) {
  const auto words = [](const std::string& text) {
    return ui::Text(text)
        .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote))
        .foregroundStyle(MVColor::text3);
  };
  std::vector<ui::View> parts{words(goal.left), ui::Spacer(8)};
  // Without a right text the spacer stays as the last part and keeps the left text at the leading
  // edge.
  if (goal.right) {
    parts.push_back(words(*goal.right).multilineTextAlignment(ui::TextAlignment::trailing));
  }
  return ui::HStack({.alignment = ui::VerticalAlignment::top()}, std::move(parts));
}

}  // namespace

ui::View MVGardenGoal::body(ui::Context& ctx) const {
  const std::string face = MVFonts::display(ctx.environment().get<appLanguage>());
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                    {MVGardenEyebrow{.text = eyebrow, .color = MVColor::text3},
                     ui::Text(title)
                         .font(mvFont(face, 20, ui::TextStyle::title3))
                         .foregroundStyle(MVColor::text)
                         .accessibilityAddTraits(ui::AccessibilityTrait::header),
                     goalBar(progress), goalWords(*this)})
      .padding(16)
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .background(internal::raisedCardShape())
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneGarden
