#pragma once

// The chat's colour tokens and the faces of its type scale, kept with the other tokens so that
// the chat pieces, the media views and the viewer take them rather than write them out:
//
//   ui::fill(ui::Capsule(), MVChatColor::mediaGlass)
//   ui::Font::custom(MVChatFaces::dmSansBold, 13, ui::TextStyle::footnote)

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/color.hpp"

namespace MarvaneDesign {

// The DM Sans faces of the chat type scale, by the names the text stack knows them under, and
// the Nunito faces it falls back to.
namespace MVChatFaces {
inline constexpr std::string_view dmSansRegular = "DMSans-Regular";
inline constexpr std::string_view dmSansMedium = "DMSans-Medium";
inline constexpr std::string_view dmSansSemiBold = "DMSans-SemiBold";
inline constexpr std::string_view dmSansBold = "DMSans-Bold";
inline constexpr std::string_view dmSansExtraBold = "DMSans-ExtraBold";
inline constexpr std::string_view nunitoBold = "Nunito-Bold";
inline constexpr std::string_view nunitoExtraBold = "Nunito-ExtraBold";
inline constexpr std::string_view nunitoBlack = "Nunito-Black";
}  // namespace MVChatFaces

}  // namespace MarvaneDesign

namespace MarvaneDesign::MVChatColor {

// The design tokens as the chat names them.
inline const ui::Color& page = MVColor::page;
inline const ui::Color& line = MVColor::line;
inline const ui::Color& text = MVColor::text;
inline const ui::Color& text3 = MVColor::text3;
inline const ui::Color& sunInk = MVColor::sunInk;
inline const ui::Color& sunTint = MVColor::sunTint;
// The writing area's tokens: its texts, marks and caret, the danger of a text over the limit,
// the pane and the well of its context strip, their rims, and the strong send button.
inline const ui::Color& text2 = MVColor::text2;
inline const ui::Color& ink = MVColor::ink;
inline const ui::Color& danger = MVColor::coralInk;
inline const ui::Color pane = adaptiveColor(0xFCFCFE, 0x202023);
inline const ui::Color well = adaptiveColor(0xE8E6F0, 0x2E2D32);
inline const ui::Color rimLight = adaptiveColor(0x19171F, 0xFFFFFF, 0.16, 0.12);
inline const ui::Color rimFade = adaptiveColor(0x19171F, 0xFFFFFF, 0.16, 0.03);
inline const ui::Color button = ui::Color::hex(0x5957BC);
inline const ui::Color onButton = ui::Color::hex(0xFFFFFF);
// The eight name colours of members, by their hue number.
inline const std::array<ui::Color, 8> hues = {
    adaptiveColor(0xB4451F, 0xF0906E), adaptiveColor(0x1F6FA8, 0x71B7E8),
    adaptiveColor(0x1F7A46, 0x6FCB92), adaptiveColor(0xA4368A, 0xE191C6),
    adaptiveColor(0x8A5A12, 0xDCAE63), adaptiveColor(0x5348B8, 0xA39CF0),
    adaptiveColor(0x0F6E6A, 0x5FC5C0), adaptiveColor(0xB02F4C, 0xF0839A)};
// The fill of a warm (admin or team) message bubble.
inline const ui::Color bubbleWarm = adaptiveColor(0xFFF9E6, 0x35302A);
// The faint wash of the chat's quiet surfaces: ink over light pages, white over dark ones.
inline const ui::Color wash = adaptiveColor(0x19171F, 0xFFFFFF, 0.07, 0.12);
// The message room's reaction chips and the user's own bubbles: a chip's fill, its fill when
// it holds the user's reaction, and its fill under the user's bubble; the words drawn on that
// bubble, its quieter words, the bubble itself, and the edge of a bubble that mentions the user.
inline const ui::Color& chip = MVColor::lineSoft;
inline const ui::Color& chipMine = MVColor::brandTint;
inline const ui::Color chipOnOutgoing = ui::Color::hex(0xFFFFFF, 0.12);
inline const ui::Color outgoingText = ui::Color::hex(0xFFFFFF);
inline const ui::Color outgoingText2 = ui::Color::hex(0xE7E1FD);
inline const ui::Color outgoingBubble = ui::Color::hex(0x5957BC);
inline const ui::Color& mentionEdge = MVColor::brand;
// The message bubble: other people's fill and edge, an administrator's fill and tag, the
// reply quote's well in other people's bubbles and in the user's own.
inline const ui::Color& incomingBubble = MVColor::surface;
inline const ui::Color& edge = MVColor::line;
inline const ui::Color& adminBubble = bubbleWarm;
inline const ui::Color& adminTint = MVColor::sunTint;
inline const ui::Color& adminInk = MVColor::sunInk;
inline const ui::Color& quote = well;
inline const ui::Color quoteOnOutgoing = ui::Color::hex(0x19171F, 0.15);
// The pill behind a day's name between messages.
inline const ui::Color dayPill = adaptiveColor(0xE8E6F0, 0x262529);
// A person's name colour by their hue number; text2 for none and for a number past the
// palette (there is no wrapping).
inline const ui::Color& hue(std::optional<int> index) {
  if (!index || *index < 0 || static_cast<std::size_t>(*index) >= hues.size()) return text2;
  return hues[static_cast<std::size_t>(*index)];
}

// The chat room's surfaces and marks beyond the bubble: a face's initials and streak ring, the
// raised card of menus and the action card, the bars, hairlines, rims and scrim, the accent
// fill with what sits on it, and the pinned message's accent.
inline const ui::Color initials = adaptiveColor(0xFFFFFF, 0x1C1C1F);
inline const ui::Color& streakRing = MVColor::leafInk;
inline const ui::Color raised = adaptiveColor(0xFCFCFE, 0x2E2D32);
// Floating cards of the chat's overlays (the person menu), a shade apart from `raised`.
inline const ui::Color popover = adaptiveColor(0xFCFBFE, 0x2E2D32);
inline const ui::Color& bar = pane;
inline const ui::Color& hairline = MVColor::line;
inline const ui::Color& rim = rimLight;
inline const ui::Color& rimSoft = rimFade;
inline const ui::Color scrim = adaptiveColor(0x19171F, 0x0B0A0E, 0.42, 0.72);
inline const ui::Color& accent = button;
inline const ui::Color& onAccent = onButton;
inline const ui::Color& pin = MVColor::momentEyebrow;
// The product mark's leaf, on the accent in both appearances.
inline const ui::Color& markLeaf = MVColor::hillFront;

// Media.
inline const ui::Color& mediaFill = MVColor::sunTint;
inline const ui::Color mediaEdge = adaptiveColor(0x19171F, 0xFFFFFF, 0.1, 0.1);
inline const ui::Color mediaEdgeStrong = adaptiveColor(0x19171F, 0xFFFFFF, 0.2, 0.2);
inline const ui::Color mediaGlass = ui::Color::hex(0x0B0A0E, 0.56);
inline const ui::Color mediaGlassStrong = ui::Color::hex(0x0B0A0E, 0.70);
inline const ui::Color mediaGlassSolid = ui::Color::hex(0x0B0A0E, 0.78);
inline const ui::Color onMedia = ui::Color::hex(0xFFFFFF);
inline const ui::Color mediaPressed = ui::Color::hex(0x0B0A0E, 0.16);
inline const ui::Color mediaMore = ui::Color::hex(0x0B0A0E, 0.45);
inline const ui::Color& mediaUnderAlpha = MVColor::surface;

// The full-screen media viewer.
inline const ui::Color viewerFloor = ui::Color::hex(0x000000);
inline const ui::Color viewerGlass = ui::Color::hex(0xFFFFFF, 0.14);
inline const ui::Color viewerGlassSolid = ui::Color::hex(0x2A2930);
inline const ui::Color viewerGlassLit = ui::Color::hex(0xFFFFFF, 0.30);
inline const ui::Color viewerText = ui::Color::hex(0xFFFFFF);
inline const ui::Color viewerTextSoft = ui::Color::hex(0xFFFFFF, 0.72);
inline const ui::Color viewerTimes = ui::Color::hex(0xFFFFFF, 0.78);
inline const ui::Color viewerChip = ui::Color::hex(0xFFFFFF, 0.14);
inline const ui::Color viewerChipCount = ui::Color::hex(0xFFFFFF, 0.82);
inline const ui::Color viewerChipMine = ui::Color::hex(0xA08CF3, 0.30);
inline const ui::Color viewerChipRing = ui::Color::hex(0xC8BBFF);
inline const ui::Color viewerTapback = ui::Color::hex(0x262529, 0.94);
inline const ui::Color viewerTapbackSolid = ui::Color::hex(0x262529);
inline const ui::Color viewerTapbackMine = ui::Color::hex(0xA08CF3, 0.38);
inline const ui::Color viewerBand = ui::Color::hex(0x000000, 0.50);
inline const ui::Color viewerTrack = ui::Color::hex(0xFFFFFF, 0.30);

}  // namespace MarvaneDesign::MVChatColor
