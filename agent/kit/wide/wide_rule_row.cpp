/*
 * Builds the wide row of a rule and its remove key. The row's body joins a lead tile, the title
 * with its pill and a trailing zone; tile and pill take their colours from one tone table. Two
 * pieces of state, hover over the row and focus on the remove key, decide whether that key can be
 * seen. Selection mode changes the structure: a check box comes first, the trailing content and
 * remove key go away, and the whole row becomes one toggle button.
 */
#include "agent/kit/wide/wide_rule_row.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/wide/wide_hover.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/kit/wide/wide_plain_style.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/presentation.hpp"

namespace MarvaneDesign {

namespace {

// Holds references, so a new tone must name colours that outlive the struct; a temporary would
// leave a dangling reference.
struct ToneColours {
  const ui::Color& tile;
  const ui::Color& pillText;
  const ui::Color& pill;
};

ToneColours toneColours(MVWideRuleTone tone) {
  switch (tone) {
    case MVWideRuleTone::fresh:
      return {MVColor::leafTint, MVColor::leafInk, MVColor::leafTint};
    case MVWideRuleTone::waiting:
      return {MVColor::sunken, MVColor::sunInk, MVColor::sunTint};
    case MVWideRuleTone::quiet:
      // Leaves the switch for the return below, which also gives any value outside the enumerators
      // the quiet colours.
      break;
  }
  return {MVColor::sunken, MVColor::text3, MVColor::sunken};
}

ui::View checkBox(bool selected) {
  const ui::Shape box = ui::RoundedRectangle(6);
  ui::View v = selected ? ui::fill(box, MVColor::brand)
                              .overlay(ui::Symbol("checkmark")
                                           .font(mvSystemFont(11, ui::FontWeight::black))
                                           .foregroundStyle(MVColor::onBrand))
                        : ui::strokeBorder(box, MVColor::faint, 2);
  // The side of 20 is counted in dividerInsetSelecting; changing it here alone would move the
  // title away from the start of the divider.
  return v.frame(20, 20).accessibilityHidden();
}

ui::View leadTile(const MVWideRuleRow& row, const std::string& displayFace) {
  ui::View mark;
  // The fresh tone wins over the row's own lead: its check mark replaces a letter or a symbol
  // alike, and lead.text is not read.
  if (row.tone == MVWideRuleTone::fresh) {
    mark = ui::Symbol("checkmark")
               .font(mvSystemFont(14, ui::FontWeight::black))
               .foregroundStyle(MVColor::leafInk);
  } else if (row.lead.kind == MVWideRuleLead::Kind::glyph) {
    mark = ui::Symbol(row.lead.text)
               .font(mvSystemFont(14, ui::FontWeight::bold))
               .foregroundStyle(MVColor::text2);
  } else {
    mark = ui::Text(row.lead.text)
               .font(mvFont(displayFace, 15, ui::TextStyle::body))
               .foregroundStyle(MVColor::text2);
  }
  const ui::Shape tile = ui::RoundedRectangle(9);
  const double side = MVWideRuleRowMetrics::leadSize;
  return mark.frame(side, side)
      .background(ui::fill(tile, toneColours(row.tone).tile))
      .overlay(ui::strokeBorder(tile, MVColor::hairline, 1))
      .accessibilityHidden();
}

ui::View pillView(const MVWideRuleRow& row) {
  const ToneColours c = toneColours(row.tone);
  // The fixed size at the end keeps the pill at its natural width, so in a narrow row it is the
  // title that gives way and is shortened in the middle.
  return mvLineBox(ui::Text(row.pill), {.face = faceName(MVFace::nunitoBlack),
                                        .size = 12,
                                        .relativeTo = ui::TextStyle::footnote})
      .lineLimit(1)
      .foregroundStyle(c.pillText)
      .padding({.leading = 10, .trailing = 10})
      .frame(std::nullopt, 26)
      .background(ui::fill(ui::Capsule(), c.pill))
      .fixedSize();
}

}  // namespace

// Title "example.com" with pill "Blocked" gives "example.com, Blocked". A spoken value that is set
// replaces the title, even when it is empty.
std::string MVWideRuleRow::spokenLabel() const { return spoken.value_or(title) + ", " + pill; }

ui::View MVWideRuleRow::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kHovering{"hovering"};
  auto hovering = ctx.state(kHovering, false);
  static constexpr ui::StateKey<bool> kRemoveFocused{"removeFocused"};
  auto removeFocused = ctx.state(kRemoveFocused, false);
  const std::string displayFace = displayFontName(ctx.environment().get<appLanguage>());

  ui::View titleView =
      mvLineBox(
          ui::Text(title),
          {.face = faceName(MVFace::nunitoBlack), .size = 15, .relativeTo = ui::TextStyle::body})
          .foregroundStyle(MVColor::text)
          .tracking(hidden ? 1 : 0)
          .lineLimit(1)
          .truncationMode(ui::TruncationMode::middle)
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
  // The two texts are read as one label. The remove action is attached to this element because the
  // key itself is hidden from accessibility further down.
  ui::View words = ui::HStack({.spacing = 12}, {titleView, pillView(*this)})
                       .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
                       .accessibilityLabel(spokenLabel());
  if (onRemove && !selecting) words = words.accessibilityAction(removeLabel, onRemove);

  std::vector<ui::View> zone;
  if (!selecting) {
    zone.push_back(trail);
    if (onRemove) {
      // Focus counts as well as hover, so someone who reaches the key from the keyboard can see
      // it. The key stays in the tree at opacity 0 instead of being left out, since a view that is
      // not there could not take focus.
      const bool shown = hovering.get() || removeFocused.get();
      zone.push_back(ui::View(MVWideRuleRemove{removeLabel, onRemove})
                         .modifier(ui::focused(removeFocused.binding()))
                         .opacity(shown ? 1 : 0)
                         .animation(MVMotion::snapSpring, hovering.get())
                         .accessibilityHidden());
    }
  }
  // The remove key lies over the caller's content at the trailing edge. In selection mode the zone
  // is empty but still takes its minimum width of 84, so the title does not spread into it.
  ui::View trailZone = ui::ZStack(ui::Alignment::trailing(), std::move(zone))
                           .frame({.minWidth = MVWideRuleRowMetrics::trailWidth,
                                   .alignment = ui::Alignment::trailing()});

  std::vector<ui::View> parts;
  if (selecting) parts.push_back(checkBox(selected));
  parts.push_back(leadTile(*this, displayFace));
  parts.push_back(words);
  parts.push_back(trailZone);

  // The check box and its gap push the title 20 + 12 = 32 points along, from 54 to 86, and the
  // divider's start follows it.
  const double inset =
      selecting ? MVWideRuleRowMetrics::dividerInsetSelecting : MVWideRuleRowMetrics::dividerInset;
  ui::View content =
      ui::HStack({.spacing = 12}, std::move(parts))
          .padding({.leading = 10, .trailing = 10})
          .frame({.minHeight = MVWideRuleRowMetrics::rowHeight})
          .background(selected ? ui::fill(ui::RoundedRectangle(12), MVColor::wash) : ui::View())
          .overlay(divider ? ui::fill(ui::Rectangle(), MVColor::hairline)
                                 .frame(std::nullopt, 1)
                                 .padding({.leading = inset, .trailing = 10})
                                 .accessibilityHidden()
                           : ui::View(),
                   ui::Alignment::top())
          .contentShape(ui::Rectangle());

  // The button wraps the finished row, so a click on any part of it toggles. It ignores its
  // children for accessibility, which silences the label set on the words, so the same label is
  // given again here.
  if (selecting) {
    ui::AccessibilityTrait traits = ui::AccessibilityTrait::button;
    if (selected) traits = traits | ui::AccessibilityTrait::selected;
    content = ui::Button(content, onToggle)
                  .buttonStyle(mvWidePlain)
                  .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
                  .accessibilityLabel(spokenLabel())
                  .accessibilityAddTraits(traits);
  }
  // The state handle is captured by value because the callback runs after this body has returned.
  return mvWideHover(content, 12, 0, MVWideHoverWash::quiet).onHover([hovering](bool inside) {
    hovering.set(inside);
  });
}

ui::View MVWideRuleRemove::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kHovering{"hovering"};
  // Set by the button's own onHover below, so the coral look follows the pointer over the key and
  // not over the whole row.
  auto hovering = ctx.state(kHovering, false);
  const bool on = hovering.get();
  ui::View face = ui::Symbol("xmark")
                      .font(mvSystemFont(12, ui::FontWeight::black))
                      .foregroundStyle(on ? MVColor::coralInk : MVColor::text3)
                      .frame(30, 30)
                      .background(ui::fill(ui::RoundedRectangle(8),
                                           on ? MVColor::coralTint : ui::Color::clear()))
                      .contentShape(ui::Rectangle())
                      .modifier(ui::focusable());  // inside the button, so Return presses it
  return ui::Button(face, action)
      .buttonStyle(mvWidePlain)
      .modifier(ui::help(label))
      .onHover([hovering](bool inside) { hovering.set(inside); });
}

}  // namespace MarvaneDesign
