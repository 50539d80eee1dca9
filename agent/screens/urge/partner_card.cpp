/*
 * Gathers the partner's details as a column of rows and wraps them in a standard card. The body
 * reads the app language from the environment to choose the display font, has partnerHead build
 * the first row with it, then adds the remaining rows in reading order. Optional details add a
 * view only when present, which is why rows and texts are collected in vectors.
 */
#include "agent/screens/urge/partner_card.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/screens/urge/note_line.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

// The display font is passed in because this helper has no context to read the language from; only
// the name uses it.
ui::View partnerHead(const MVPartnerCard& c, const std::string& display) {
  std::vector<ui::View> texts{ui::Text(c.name)
                                  .font(mvFont(display, 20, ui::TextStyle::title3))
                                  .foregroundStyle(MVColor::text)
                                  .lineLimit(2)};
  // The optional is tested before it is dereferenced. An empty address would otherwise add a blank
  // second line under the name.
  if (c.email && !c.email->empty())
    texts.push_back(ui::Text(*c.email)
                        .font(mvFont(MVFace::nunitoBold, 14, ui::TextStyle::subheadline))
                        .foregroundStyle(MVColor::text3)
                        .lineLimit(1)
                        .truncationMode(ui::TruncationMode::middle));
  // The face is hidden before the children are combined, so the head is read as the name and
  // address without the face's letter.
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 14},
                    {ui::View(c.face).accessibilityHidden(),
                     ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                                std::move(texts))
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine)
      .accessibilityIdentifier("partner.head");
}

}  // namespace

ui::View MVPartnerCard::body(ui::Context& ctx) const {
  const std::string display = displayFontName(ctx.environment().get<appLanguage>());
  std::vector<ui::View> rows{partnerHead(*this, display)};
  // Unlike the address, this is tested for presence only, so a caller with nothing to say must
  // pass no value rather than an empty string.
  if (since)
    rows.push_back(mvTextStyle(ui::Text(*since), MVTextStyle::caption)
                       .foregroundStyle(MVColor::text3)
                       .accessibilityIdentifier("partner.since"));
  rows.push_back(ui::View(MVNoteLine{.glyph = noteGlyph, .text = note})
                     .accessibilityIdentifier("partner.note"));
  // The caller's slot goes last, and is added even when it is the default empty view.
  rows.push_back(key);
  return MVCard{
      .look = MVCard::Look::standard,
      .radius = 24,
      .padding = 16,
      .content = ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 12},
                            std::move(rows))};
}

}  // namespace MarvaneUrge
