/*
 * Builds a button from a figure, a caption and two side views. The selected flag sets the figure's
 * ink, the key's face and the spoken trait together. The tab keeps no state of its own: a tap only
 * runs the action, and the caller must build the tab again for its look or figure to change.
 */
#include "agent/screens/challenge_page/page_tab.hpp"

#include <cmath>

#include "agent/kit/design/controls/lip_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/challenge_page/rolling_number.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

constexpr double kPageTabMinHeight = 58;

ui::View tabFigure(const MVPageTab& tab) {
  const ui::Font font = mvNumber(22, ui::TextStyle::title2);
  const ui::Color ink = tab.selected ? MVColor::text : MVColor::text2;
  // Rolls only while p is finite and below 1. At 1, above it or at NaN the plain text is drawn, so
  // a finished or broken progress settles on the new figure.
  if (tab.roll && std::isfinite(tab.roll->p) && tab.roll->p < 1)
    return MVRollingNumber{
        .from = tab.roll->from, .to = tab.big, .p = tab.roll->p, .font = font, .color = ink};
  return ui::Text(tab.big).font(font).monospacedDigit().foregroundStyle(ink).lineLimit(1).modifier(
      ui::minimumScaleFactor(0.7));
}

LipPress tabPress(bool selected) {
  if (selected)
    return {.face = MVColor::surface,
            .lip = MVColor::brandLip,
            .radius = 16,
            .border = MVColor::brand,
            .depth = 4,
            .ticks = true};
  // Face, lip and border share one colour and the depth is 0, which is what makes the key look
  // flat.
  return {.face = MVColor::well,
          .lip = MVColor::well,
          .radius = 16,
          .border = MVColor::well,
          .depth = 0,
          .ticks = true};
}

}  // namespace

ui::View MVPageTab::body(ui::Context&) const {
  ui::View texts =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                 {ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 4},
                             {lead, tabFigure(*this)}),
                  ui::Text(small)
                      .font(mvFont(MVFace::nunitoExtraBold, 12.5, ui::TextStyle::caption))
                      .foregroundStyle(MVColor::text3)
                      .lineLimit(1)
                      .modifier(ui::minimumScaleFactor(0.8))});
  // The children are ignored below, so the label and these traits are what is spoken, and
  // selection has to be stated here.
  ui::AccessibilityTrait traits = ui::AccessibilityTrait::button;
  if (selected) traits = traits | ui::AccessibilityTrait::selected;
  // The 4 points under the button equal the raised key's depth and are kept for flat tabs too. The
  // feedback fires only when selected turns true, so the tab being left stays silent.
  return ui::Button(ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 6},
                               {texts, ui::Spacer(), trail})
                        .padding(ui::Edges::horizontal(), 12)
                        .frame({.maxWidth = ui::infinity, .minHeight = kPageTabMinHeight}),
                    action)
      .buttonStyle(tabPress(selected))
      .padding(ui::Edges::only(ui::Edge::bottom), 4)
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, selected,
                                    [](const bool&, const bool& now) { return now; }))
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(label)
      .accessibilityAddTraits(traits);
}

}  // namespace MarvaneChallengePage
