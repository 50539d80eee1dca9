#include "agent/screens/widgets/sos_widget.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/widgets/internal/widget_measures.hpp"
#include "agent/screens/widgets/widget_glyph.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;

namespace {

constexpr double kSosWind = 0.42;
constexpr double kSosHand = 0.36;
constexpr double kSosGap = 0.03;
constexpr double kSosWord = 0.15;
constexpr double kSosTracking = 0.006;
constexpr double kSosFoot = 4;

ui::View sosMark(const MVSOSWidget& face, double u) {
  if (face.look == MarvaneCore::WidgetLook::discreet)
    return ui::View(MVWidgetGlyph{.kind = MVWidgetGlyph::Kind::wind, .color = MVColor::text2})
        .frame(kSosWind * u, kSosWind * u);
  return ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = kSosGap * u},
                    {ui::View(MVWidgetGlyph{.kind = MVWidgetGlyph::Kind::handHeart,
                                            .color = ui::Color::white()})
                         .frame(kSosHand * u, kSosHand * u),
                     ui::Text(face.words.sos())
                         .font(mvSystemFont(kSosWord * u, ui::FontWeight::heavy))
                         .tracking(kSosTracking * u)
                         .foregroundStyle(ui::Color::white())})
      .padding(ui::Edges::only(ui::Edge::bottom), kSosFoot);
}

}  // namespace

ui::View MVSOSWidget::body(ui::Context&) const {
  const MVSOSWidget face = *this;
  const bool discreet = look == MarvaneCore::WidgetLook::discreet;
  return ui::GeometryReader([face](const ui::GeometryProxy& g) {
           const double u = internal::nonNegative(std::min(g.size.width, g.size.height));
           return sosMark(face, u).frame(g.size.width, g.size.height);
         })
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(discreet ? words.breathe() : words.sos())
      .accessibilityAddTraits(ui::AccessibilityTrait::button);
}

}  // namespace MarvaneWidgets
