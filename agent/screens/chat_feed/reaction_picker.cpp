/*
 * Lays out the emoji panel from one kind of button, PickerEmoji, used large in the quick row and
 * small in the grid. Each button compares itself with the user's own reaction when it is made and
 * keeps its own hover state. A click hands the emoji's string to the caller's onPick, and the mark
 * changes only when the caller passes a new `mine`.
 */
#include "agent/screens/chat_feed/reaction_picker.hpp"

#include <memory>
#include <utility>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/ui/lazy_stacks.hpp"
#include "agent/ui/scrolling.hpp"

namespace MarvaneChatFeed {

using namespace MarvaneDesign;

namespace {

constexpr double kPickerInset = 12;
constexpr double kPickerQuickGap = 6;
constexpr double kPickerQuickFont = 26;
// Six boxes take 6 × 40 + 5 × 6 = 270 of the 300 points inside the insets; a seventh would need
// 316.
constexpr double kPickerQuickBox = 40;
constexpr double kPickerGridFont = 20;
// Eight columns fill the inner width exactly: 8 × 34 + 7 × 4 = 300, which is 324 less the two
// insets. Change the box, the gap, the inset or the column count only together with pickerWidth.
constexpr double kPickerGridBox = 34;
constexpr double kPickerGridGap = 4;
// Five rows take 5 × 34 + 4 × 4 = 186 and the sixth starts at 190, so its top 10 points show that
// there is more to scroll to. The panel's fixed height counts on this value.
constexpr double kPickerGridHeight = 200;
constexpr double kPickerMarkWidth = 1.5;

// One emoji of the picker, with its own hover: a sunken disc while the pointer is over it or
// it is pressed, under the mark of the user's own reaction.
struct PickerEmoji {
  std::string emoji;
  double fontSize = kPickerGridFont;
  double box = kPickerGridBox;
  bool mine = false;
  std::function<void(const std::string&)> onPick;

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kPickerEmojiHovered{"picker-emoji-hovered"};
    const auto hovered = ctx.state(kPickerEmojiHovered, false);
    const bool over = hovered.get();
    ui::View label = ui::Text(emoji).font(mvSystemFont(fontSize)).frame(box, box);
    // The mark goes behind the glyph as part of the label. The style adds its wash behind the
    // whole label, so hovering never covers the mark.
    if (mine)
      label = label.background(
          ui::fill(ui::Circle(), MVColor::brandTint)
              .overlay(ui::strokeBorder(ui::Circle(), MVPalette::brand600, kPickerMarkWidth)));
    // The round content shape leaves the corners of the box out of the hit area.
    ui::View button =
        ui::Button(label.contentShape(ui::Circle()),
                   [pick = onPick, e = emoji] {
                     // Without a handler the press still animates but reports nothing.
                     if (pick) pick(e);
                   })
            .buttonStyle([over](const ui::ButtonConfiguration& c) {
              const bool washed = over || c.isPressed;
              const double scale = c.isPressed ? 0.9 : 1;
              // The wash keeps its disc at opacity 0 when idle. Only the press is animated here;
              // hovering switches the wash without a curve of its own.
              return c.label
                  .background(
                      ui::fill(ui::Circle(), washed ? MVColor::sunken : MVColor::sunken.opacity(0)))
                  .scaleEffect(scale, scale)
                  .animation(ui::Animation::timingCurve(0.2, 0, 0, 1, 0.12), c.isPressed);
            })
            .onHover([hovered](bool inside) { hovered.set(inside); })
            .accessibilityLabel(emoji);
    // The mark is only colour, so the selected trait tells it to assistive tools.
    if (mine) button = button.accessibilityAddTraits(ui::AccessibilityTrait::selected);
    return button;
  }
};

ui::View pickerQuickRow(const MVWideReactionPicker& p) {
  std::vector<ui::View> buttons;
  // An empty `mine` equals no emoji, so nothing is marked; an emoji listed twice is marked in both
  // places.
  for (const std::string& e : p.quick)
    buttons.push_back(PickerEmoji{.emoji = e,
                                  .fontSize = kPickerQuickFont,
                                  .box = kPickerQuickBox,
                                  .mine = p.mine == e,
                                  .onPick = p.onPick});
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = kPickerQuickGap},
                    std::move(buttons));
}

// The grid makes its buttons as their rows come into view, so a long list costs only the
// rows shown.
ui::View pickerGrid(const MVWideReactionPicker& p) {
  // Cells are made after this function has returned, so they share one copy of the list instead of
  // pointing into the picker. Each cell closure holds the pointer, which keeps the strings alive.
  const auto all = std::make_shared<const std::vector<std::string>>(p.more);
  ui::LazyGridOptions grid{.spacing = kPickerGridGap, .lineSpacing = kPickerGridGap};
  grid.columns.assign(MVWideReactionPicker::columns, ui::GridItem::fixed(kPickerGridBox));
  const ui::View cells = ui::LazyVGrid(
      grid, ui::LazyCells{
                .count = all->size(), .cell = [all, mine = p.mine, pick = p.onPick](std::size_t i) {
                  const std::string& e = (*all)[i];
                  // Grid cells leave out the size and box and so take the small defaults of
                  // PickerEmoji.
                  return ui::View(PickerEmoji{.emoji = e, .mine = mine == e, .onPick = pick});
                }});
  return ui::ScrollView(cells)
      .modifier(ui::scrollIndicators(ui::ScrollIndicatorVisibility::visible))
      .frame(std::nullopt, kPickerGridHeight);
}

}  // namespace

ui::View MVWideReactionPicker::body(ui::Context&) const {
  // The one spacing stands on both sides of the hairline and equals the outer padding;
  // pickerHeight adds up these same parts, so a new child needs a new height there.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = kPickerInset},
                    {pickerQuickRow(*this),
                     ui::fill(ui::Rectangle(), MVColor::lineSoft).frame(std::nullopt, 1),
                     pickerGrid(*this)})
      .padding(kPickerInset)
      .frame(size.width, size.height)
      .background(ui::View(MVChatColor::raised))
      .accessibilityElement(ui::AccessibilityChildBehavior::contain)
      .accessibilityLabel(title);
}

}  // namespace MarvaneChatFeed
