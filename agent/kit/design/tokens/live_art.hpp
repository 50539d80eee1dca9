#pragma once

// The palette of the live surfaces (the sleep and SOS banner and glyph) and of the new
// passcode's banner: the same in both appearances. A surface's accent follows its kind.
//
//   Text(title).foregroundStyle(MVLiveArt::text)
//   MVProgressBar{…}.tint(MVLiveArt::accent(LiveSurface::sleep))   // gold

#include "agent/core/live_surfaces.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneDesign::MVLiveArt {

inline const ui::Color text = ui::Color::white();
inline const ui::Color text2 = ui::Color::white().opacity(0.72);
inline const ui::Color coral = ui::Color::hex(0xFF8A8F);
inline const ui::Color& gold = MVColor::moon;  // #FFD76A

// Gold for sleep, coral for SOS.
inline const ui::Color& accent(MarvaneCore::LiveSurface surface) {
  return surface == MarvaneCore::LiveSurface::sleep ? gold : coral;
}

// The live surfaces' own names for the same colours, and the two a host draws its surface with.
inline const ui::Color& ink = text;
inline const ui::Color& soft = text2;
inline const ui::Color& sos = coral;
inline const ui::Color& sleep = gold;
inline const ui::Color deep = ui::Color::hex(0x1B1540);
inline const ui::Color faint = ui::Color::white().opacity(0.16);
inline const ui::Color& tint(MarvaneCore::LiveSurface surface) { return accent(surface); }

}  // namespace MarvaneDesign::MVLiveArt
