/*
 * Shows either a row of look buttons or the sky line, inside one capsule. `body` builds the row
 * twice, with all names and with only the chosen one, and lets the layout take the one that fits.
 * A tap goes out through `onLook`; the highlight, the animation and the haptic follow `look`, so
 * they change when the caller passes a new value in.
 */
#include "agent/screens/widgets/widget_look_menu.hpp"

#include "agent/kit/design/controls/plain_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/widget_page_colors.hpp"
#include "agent/screens/widgets/look_swatch.hpp"
#include "agent/screens/widgets/sky_dots.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;
using MarvaneCore::WidgetLook;

namespace {

constexpr double kLookMenuTurn = 0.18;
constexpr double kLookMenuShrink = 0.7;
constexpr double kLookMenuText = 13.5;

// Whether the entries that aren't chosen show their names; the chosen entry shows its name in both
// rows.
enum class LookRow : bool { compact, full };

ui::View lookEntry(const MVWidgetLookMenu& menu, const MVWidgetLookOption& option, LookRow row,
                   bool still) {
  const bool selected = option.look == menu.look;
  const bool showName = row == LookRow::full || selected;
  std::vector<ui::View> label{MVLookSwatch{.look = option.look, .on = selected}};
  // The name keeps its natural width and neither shrinks nor wraps. The full row therefore asks
  // for its true width, which is what the choice between the rows relies on.
  if (showName)
    label.push_back(ui::Text(option.name)
                        .font(mvFont(MVFace::nunitoBlack, kLookMenuText, ui::TextStyle::footnote))
                        .foregroundStyle(selected ? MVColor::onBrand : MVColor::text2)
                        .lineLimit(1)
                        .fixedSize());
  // With a name the right side gets 12 points, and without one 7 on both sides, so a lone swatch
  // sits centred. The content shape makes the whole capsule tappable, also where its fill is
  // clear.
  const ui::View face =
      ui::HStack({.spacing = 6}, std::move(label))
          .padding({.leading = 7, .trailing = showName ? 12.0 : 7.0})
          .frame(std::nullopt, MVWidgetLookMenu::kEntryHeight)
          .background(ui::fill(ui::Capsule(), selected ? MVColor::brand : ui::Color::clear())
                          .accessibilityIdentifier("look.capsule"))
          .contentShape(ui::Capsule());
  // The button's children are hidden from assistive technology and replaced by the name and these
  // traits, so an entry in the compact row is still announced by name.
  ui::AccessibilityTrait traits = ui::AccessibilityTrait::button;
  if (selected) traits = traits | ui::AccessibilityTrait::selected;
  // The callback and the look are copied into the action, which therefore needs neither the menu
  // nor the option to outlive this call.
  return ui::Button(face,
                    [pick = menu.onLook, look = option.look] {
                      // The callback may be empty, and calling an empty `std::function` would
                      // throw.
                      if (pick) pick(look);
                    })
      .buttonStyle(plainPress)
      .animation(still ? std::nullopt : std::optional(ui::Animation::easeOut(kLookMenuTurn)),
                 selected)
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(option.name)
      .accessibilityAddTraits(traits);
}

// Each entry's identity is the hash of its look's raw text, not its position, so it stays the same
// when the list is reordered. A look listed twice would give two entries the same identity.
ui::View lookRow(const MVWidgetLookMenu& menu, LookRow row, bool still) {
  std::vector<std::pair<std::size_t, ui::View>> entries;
  for (const MVWidgetLookOption& option : menu.looks)
    entries.emplace_back(std::hash<std::string_view>{}(option.id()),
                         lookEntry(menu, option, row, still));
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 2},
                    {ui::ForEachErased(std::move(entries))});
}

// Takes the same height as an entry, so the capsule is equally tall in both forms. The line
// shrinks to 0.7 of its size at most.
ui::View skyRow(const MVWidgetLookMenu& menu) {
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 8},
                    {MVSkyDots{}, ui::Text(menu.skyLine)
                                      .font(mvFont(MVFace::nunitoExtraBold, kLookMenuText,
                                                   ui::TextStyle::footnote))
                                      .foregroundStyle(MVColor::text2)
                                      .lineLimit(1)
                                      .modifier(ui::minimumScaleFactor(kLookMenuShrink))})
      .frame(std::nullopt, MVWidgetLookMenu::kEntryHeight)
      .padding({.leading = 9, .trailing = 15});
}

}  // namespace

ui::View MVWidgetLookMenu::body(ui::Context& ctx) const {
  const bool still = ctx.environment().reduceMotion;
  // An empty list and a single look both lead to the sky row. Otherwise the full row comes first
  // because candidates are tried in order, and only the width counts for the fit.
  const ui::View content = looks.size() < 2
                               ? skyRow(*this)
                               : ui::ViewThatFits({lookRow(*this, LookRow::full, still),
                                                   lookRow(*this, LookRow::compact, still)},
                                                  {.horizontal = true, .vertical = false});
  return content.padding(kMargin)
      .background(ui::fill(ui::Capsule(), MVColor::surface).accessibilityIdentifier("menu.capsule"))
      .shadow(MVWidgetPageColor::menuShadow.opacity(0.18), 12, 0, 4)
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, look));
}

}  // namespace MarvaneWidgets
