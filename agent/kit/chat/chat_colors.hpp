#pragma once

// The chat's colour tokens that the media pieces, the media viewer and the sample screens draw
// with: the design tokens they share, the warm bubble fill, and the media and viewer colours.
//
//   ui::fill(ui::Capsule(), MVChatColor::mediaGlass)

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/color.hpp"

namespace MarvaneDesign::MVChatColor {

// The design tokens as the chat names them.
inline const ui::Color& page = MVColor::page;
inline const ui::Color& line = MVColor::line;
inline const ui::Color& text = MVColor::text;
inline const ui::Color& text3 = MVColor::text3;
inline const ui::Color& sunInk = MVColor::sunInk;
inline const ui::Color& sunTint = MVColor::sunTint;
// The fill of a warm (admin or team) message bubble.
inline const ui::Color bubbleWarm = adaptiveColor(0xFFF9E6, 0x35302A);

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
