#include "agent/screens/widgets/sos_circular.hpp"

#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/widgets/widget_glyph.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;

namespace {
constexpr double kSosRoundWind = 26;
constexpr double kSosRoundHand = 22;
constexpr double kSosRoundWord = 11;
}  // namespace

ui::View MVSOSCircular::body(ui::Context&) const {
  const bool discreet = look == MarvaneCore::WidgetLook::discreet;
  ui::View mark =
      discreet ? ui::View(MVWidgetGlyph{.kind = MVWidgetGlyph::Kind::wind, .color = ink})
                     .frame(kSosRoundWind, kSosRoundWind)
               : ui::VStack(
                     {.alignment = ui::HorizontalAlignment::center(), .spacing = 0},
                     {ui::View(MVWidgetGlyph{.kind = MVWidgetGlyph::Kind::handHeart, .color = ink})
                          .frame(kSosRoundHand, kSosRoundHand),
                      ui::Text(words.sos())
                          .font(mvSystemFont(kSosRoundWord, ui::FontWeight::heavy))
                          .foregroundStyle(ink)});
  return ui::ZStack({mark})
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(discreet ? words.breathe() : words.sos());
}

}  // namespace MarvaneWidgets
