/*
 * Builds a capsule from a tone, a word and perhaps a glyph. The tone is turned into a pair of
 * colours once, and the glyph and the word share the same ink, so they cannot drift apart.
 */
#include "agent/screens/challenge_page/wide_status_pill.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/wide/wide_line_box.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

constexpr double kStatusPillHeight = 40;
constexpr double kStatusPillInset = 16;

}  // namespace

// Brand leaves the switch and takes the last return, which also gives a value outside the enum a
// usable pair.
MVWideStatusPill::Inks MVWideStatusPill::inks(Tone tone) {
  switch (tone) {
    case Tone::leaf:
      return {MVColor::leafTint, MVColor::leafInk};
    case Tone::sun:
      return {MVColor::sunTint, MVColor::sunInk};
    case Tone::brand:
      break;
  }
  return {MVColor::brandTint, MVColor::ink};
}

ui::View MVWideStatusPill::body(ui::Context&) const {
  const Inks colours = inks(tone);
  // Parts are collected first so that a pill without an icon has no empty slot and no 8-point gap
  // before its word.
  std::vector<ui::View> parts;
  if (icon)
    parts.push_back(
        MVChallengeGlyph{.icon = *icon, .size = 17, .stroke = 2.6, .color = colours.ink});
  parts.push_back(mvLineBox(ui::Text(text), MVLineBox::weighted(MVWeight::black, 15, std::nullopt,
                                                                ui::TextStyle::headline))
                      .foregroundStyle(colours.ink)
                      .lineLimit(1));
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 8}, std::move(parts))
      .padding(ui::Edges::horizontal(), kStatusPillInset)
      .frame(std::nullopt, kStatusPillHeight)
      .background(ui::fill(ui::Capsule(), colours.fill))
      .fixedSize()
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneChallengePage
