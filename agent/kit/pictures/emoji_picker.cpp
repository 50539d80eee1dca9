/*
 * Lays the emojis out row by row in a scrolling grid, each as a button that passes its emoji to
 * onPick. The selection is read from `mine` on each build and never changed here, so the owner
 * must supply a new value for the disc to move.
 */
#include "agent/kit/pictures/emoji_picker.hpp"

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/sink_style.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneDesign {

ui::View MVMediaEmojiPicker::body(ui::Context&) const {
  std::vector<ui::View> rows;
  for (std::size_t start = 0; start < emojis.size(); start += columns) {
    std::vector<ui::View> row;
    for (std::size_t c = 0; c < columns; ++c) {
      const std::size_t i = start + c;
      // Blank cells fill up a short last row: 16 emojis make three rows, the last with 2 buttons
      // and 5 blanks. Without them the two buttons would stretch across the full width and leave
      // their columns.
      if (i >= emojis.size()) {
        row.push_back(ui::View(ui::Color::clear())
                          .frame({.minWidth = 10, .maxWidth = ui::infinity})
                          .frame(std::nullopt, 44.0));
        continue;
      }
      const std::string& emoji = emojis[i];
      const bool chosen = mine && *mine == emoji;
      const ui::View face =
          ui::Text(emoji)
              .font(mvSystemFont(28))
              .frame(44, 44)
              .background(ui::fill(ui::Circle(),
                                   chosen ? MVChatColor::viewerTapbackMine : ui::Color::clear()));
      // The button keeps its own copies of the callback and the emoji, and a missing callback
      // makes the tap do nothing.
      row.push_back(ui::Button(face,
                               [pick = onPick, emoji] {
                                 if (pick) pick(emoji);
                               })
                        .buttonStyle(MVSinkStyle{.scale = 0.88})
                        .accessibilityLabel(emoji)
                        .accessibilityAddTraits(chosen ? ui::AccessibilityTrait::selected
                                                       : ui::AccessibilityTrait::none)
                        .frame({.minWidth = 10, .maxWidth = ui::infinity}));
    }
    rows.push_back(ui::HStack({.spacing = 2}, std::move(row)));
  }
  // The scheme is forced to dark to suit the dark background, whatever the surrounding screen
  // uses.
  return ui::ScrollView(ui::VStack({.spacing = 6}, std::move(rows))
                            .padding(ui::EdgeInsets{20, 12, 20, 12})
                            .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::top()}))
      .background(MVChatColor::viewerTapbackSolid)
      .environment(&ui::EnvironmentValues::colorScheme, ui::ColorScheme::dark);
}

}  // namespace MarvaneDesign
