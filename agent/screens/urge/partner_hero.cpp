/*
 * Composes the invitation to choose a partner as one centred column. The body resolves the display
 * font from the app language once and shares it between the pictures and the title. heroPictures
 * and heroPoints build the two compound parts from the same struct. Control leaves through the
 * button, which calls the caller's onChoose; the view keeps no state of its own.
 */
#include "agent/screens/urge/partner_hero.hpp"

#include <utility>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

// Side of both the caller's picture and the ring, so the two ends of the row match.
constexpr double kHeroPicture = 56;

ui::View heroPictures(const MVPartnerHero& h, const std::string& display) {
  // The whole row is hidden from assistive technologies, the caller's picture included, so
  // anything that picture tells must also be said in the title or line.
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                    {h.ember.frame(kHeroPicture, kHeroPicture),
                     ui::Text("\u00B7\u00B7\u00B7")
                         .font(mvFont(display, 22, ui::TextStyle::title2))
                         .foregroundStyle(MVColor::text3),
                     ui::Symbol("plus")
                         .font(mvSystemFont(22, ui::FontWeight::bold))
                         .foregroundStyle(MVColor::text3)
                         .frame(kHeroPicture, kHeroPicture)
                         .overlay(ui::strokeBorder(ui::Circle(), MVColor::line, 2)
                                      .accessibilityIdentifier("hero.ring"))})
      .accessibilityHidden();
}

// Rows follow the order of `points`. An empty list still gives a card, with no rows in it.
ui::View heroPoints(const MVPartnerHero& h) {
  std::vector<ui::View> rows;
  for (std::size_t i = 0; i < h.points.size(); ++i) {
    // A divider goes before each row but the first, so three points give two dividers and none at
    // either end.
    if (i > 0) rows.push_back(MVRowDivider().accessibilityIdentifier("hero.divider"));
    rows.push_back(MVRow{.icon = MVIconTile{.systemName = h.points[i].glyph,
                                            .hue = MVIconTile::Hue::brand,
                                            .look = MVIconTile::Look::tint},
                         .title = h.points[i].text});
  }
  // The card's own padding is 0. The rows are handed their inset through mvRowBleedInset instead,
  // and the column adds 2 points above the first row and below the last.
  return MVCard{
      .look = MVCard::Look::flat,
      .radius = 24,
      .padding = 0,
      .content = mvRowBleedInset(ui::VStack({.spacing = 0}, std::move(rows)), MVRowMetrics::inset)
                     .padding(ui::Edges::vertical(), 2)};
}

}  // namespace

ui::View MVPartnerHero::body(ui::Context& ctx) const {
  const std::string display = displayFontName(ctx.environment().get<appLanguage>());
  return ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = 14},
                    {heroPictures(*this, display),
                     ui::Text(title)
                         .font(mvFont(display, 24, ui::TextStyle::title2))
                         .foregroundStyle(MVColor::text)
                         .multilineTextAlignment(ui::TextAlignment::center)
                         .accessibilityAddTraits(ui::AccessibilityTrait::header),
                     mvTextStyle(ui::Text(line), MVTextStyle::body)
                         .foregroundStyle(MVColor::text2)
                         .multilineTextAlignment(ui::TextAlignment::center),
                     heroPoints(*this),
                     ui::Button(button,
                                [onChoose = onChoose] {
                                  // Calling an empty std::function throws, so a press without a
                                  // handler does nothing. The closure holds a copy of the handler
                                  // and does not depend on this struct outliving the button.
                                  if (onChoose) onChoose();
                                })
                         .buttonStyle(MVButtonStyle::primary())
                         .disabled(!enabled),
                     locked})
      .padding(ui::Edges::only(ui::Edge::top), 12)
      .frame({.maxWidth = ui::infinity});
}

}  // namespace MarvaneUrge
