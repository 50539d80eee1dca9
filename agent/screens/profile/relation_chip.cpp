/*
 * Lays out a symbol and a word on a capsule, with one tone test choosing both ink and tint so that
 * they stay a pair. It is a plain label without an action, combined into a single accessibility
 * element.
 */
#include "agent/screens/profile/relation_chip.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {
constexpr double kRelationSymbol = 12;
constexpr double kRelationText = 13;
constexpr double kRelationGap = 5;
constexpr double kRelationLeading = 9;
// The word's side gets 2 more than the symbol's side.
constexpr double kRelationTrailing = 11;
// A minimum and not a fixed height: the capsule is drawn behind this frame, so it grows with the
// text when larger type needs more than 26.
constexpr double kRelationHeight = 26;
}  // namespace

ui::View MVRelationChip::body(ui::Context&) const {
  const bool leaf = tone == Tone::leaf;
  return ui::HStack(
             {.spacing = kRelationGap},
             {ui::Symbol(systemImage)
                  .font(mvSystemFont(kRelationSymbol, ui::FontWeight::bold))
                  .accessibilityHidden(),
              ui::Text(text)
                  .font(mvFont(MVFace::nunitoExtraBold, kRelationText, ui::TextStyle::footnote))
                  .lineLimit(1)})
      .foregroundStyle(leaf ? MVColor::leafInk : MVColor::ink)
      .padding(ui::Edges::only(ui::Edge::leading), kRelationLeading)
      .padding(ui::Edges::only(ui::Edge::trailing), kRelationTrailing)
      .frame({.minHeight = kRelationHeight})
      .background(ui::fill(ui::Capsule(), leaf ? MVColor::leafTint : MVColor::brandTint)
                      .accessibilityIdentifier("relation-chip"))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneProfile
