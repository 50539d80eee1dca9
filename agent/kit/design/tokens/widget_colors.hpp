#pragma once

// The widget faces' fixed colours, the same in both appearances: the chip tones (a face over a
// darker lip), the progress bar, the warning dot and the inks that read on each sky.
//
//   fill(Capsule(), MVWidgetColor::chipFace(MVWidgetColor::Tone::grape))

#include <array>
#include <optional>

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneDesign::MVWidgetColor {

enum class Tone { grape, coral, sun, night };

inline const ui::Color ink = ui::Color::hex(0x1F1838);      // dark text on a light sky or chip
inline const ui::Color gold = ui::Color::hex(0xFFC53D);     // the sun chip, moon symbols
inline const ui::Color warning = ui::Color::hex(0xFF5A5F);  // a lost permission's dot
inline const ui::Color progressTrack = ui::Color::hex(0x888888).opacity(56.0 / 255);
inline const ui::Color progressFill = ui::Color::hex(0x3DB94F);
inline const ui::Color nightChip = ui::Color::hex(0x120E2E).opacity(199.0 / 255);
inline const ui::Color dayChip = ui::Color::white().opacity(224.0 / 255);
// The look menu's swatches and sky dots.
inline const ui::Color swatchSky = ui::Color::hex(0x7CCBFF);
inline const ui::Color& swatchGround = MVColor::leaf;  // #7DB82F
inline const ui::Color swatchRing = ui::Color::white().opacity(0.55);
inline const ui::Color skyDotRing = ui::Color::white().opacity(0.5);
inline const ui::Color& lockOff = MVColor::sunk;  // #E8E6F0 / #202023
inline const ui::Color lockOn = MVColor::onBrand.opacity(0.22);
// Top and bottom of the four sky dots: morning, day, evening, night.
inline std::array<std::array<ui::Color, 2>, 4> skyDots() {
  using ui::Color;
  return {{{Color::hex(0xFFC9A3), Color::hex(0xBDE3FF)},
           {Color::hex(0x5CBEFF), Color::hex(0xC9ECFF)},
           {Color::hex(0xFF9E6E), Color::hex(0x8E5FD0)},
           {Color::hex(0x24366B), Color::hex(0x120E2E)}}};
}

// Behind the SOS widget's scene look: its coral.
inline const ui::Color sosScene = ui::Color::hex(0xD93A42);
inline const ui::Color frameSlate = ui::Color::hex(0x3A3550);  // behind a face given no background

inline ui::Color chipFace(Tone tone) {
  switch (tone) {
    case Tone::grape:
      return ui::Color::hex(0x8250E6);
    case Tone::coral:
      return ui::Color::hex(0xD93A42);
    case Tone::sun:
      return gold;
    case Tone::night:
      break;
  }
  return ui::Color::hex(0x251D57);
}

// None for the night chip, which lies flat.
inline std::optional<ui::Color> chipLip(Tone tone) {
  switch (tone) {
    case Tone::grape:
      return ui::Color::hex(0x6A3CCB);
    case Tone::coral:
      return ui::Color::hex(0xB42A31);
    case Tone::sun:
      return ui::Color::hex(0xE0A21A);
    case Tone::night:
      break;
  }
  return std::nullopt;
}

inline ui::Color chipText(Tone tone) { return tone == Tone::sun ? ink : ui::Color::white(); }

// The painted skies behind the scene faces, by time of day: three sky stops (top first), the
// far, near and front hills, the sun or moon, and the decorations that grow with the streak.
struct SkyPalette {
  ui::Color top, middle, bottom;
  ui::Color farHill, nearHill, front;
};

inline SkyPalette skyPalette(int slot) {
  using ui::Color;
  switch (slot) {
    case 0:  // morning
      return {Color::hex(0xB9E1FF), Color::hex(0xDCEFFF), Color::hex(0xFFE7CC),
              Color::hex(0xA6DE9C), Color::hex(0x62C55A), Color::hex(0x4FAE49)};
    case 1:  // day
      return {Color::hex(0x6DC2F8), Color::hex(0xA8DBFC), Color::hex(0xE3F4FF),
              Color::hex(0x94DA86), Color::hex(0x52BD4A), Color::hex(0x43A53D)};
    case 2:  // evening
      return {Color::hex(0x5B4CB8), Color::hex(0xC877A6), Color::hex(0xFFB27A),
              Color::hex(0x6F9A72), Color::hex(0x4A8656), Color::hex(0x3D7449)};
    default:  // night
      return {Color::hex(0x0B0926), Color::hex(0x17134A), Color::hex(0x2A2468),
              Color::hex(0x1E3A3C), Color::hex(0x1A3328), Color::hex(0x142A21)};
  }
}

inline const ui::Color morningSun = ui::Color::hex(0xFFD27A);
inline const ui::Color morningSunHeart = ui::Color::hex(0xFFE6A8);
inline const ui::Color daySun = ui::Color::hex(0xFFE07A);
inline const ui::Color eveningSun = ui::Color::hex(0xFFC58A).opacity(242.0 / 255);
inline const ui::Color& moon = MVColor::moon;  // #FFD76A
inline const ui::Color star = ui::Color::white().opacity(179.0 / 255);
inline const ui::Color stem = ui::Color::hex(0x3D8F3A);
inline const ui::Color flowerHeart = ui::Color::hex(0xFFE08A);
inline const ui::Color petalPink = ui::Color::hex(0xFF9FB4);
inline const ui::Color& petalYellow = gold;
inline const ui::Color petalLilac = ui::Color::hex(0xB7A0FF);
inline const ui::Color trunk = ui::Color::hex(0x8A5E36);
inline const ui::Color leafDayLight = ui::Color::hex(0x4DB05A);
inline const ui::Color leafDayDark = ui::Color::hex(0x3E9A4B);
inline const ui::Color leafNightLight = ui::Color::hex(0x2F6B45);
inline const ui::Color leafNightDark = ui::Color::hex(0x24583A);
inline const ui::Color fruit = ui::Color::hex(0xFF7A6E);
inline const ui::Color worldStar = ui::Color::white();  // its opacity is each star's own
inline const ui::Color alertOnDark = ui::Color::hex(0xFFA3A6);
inline const ui::Color alertOnLight = ui::Color::hex(0xB42A31);
inline const ui::Color softOnDark = ui::Color::white().opacity(219.0 / 255);
inline const ui::Color softOnLight = ui::Color::hex(0x4A4368);

}  // namespace MarvaneDesign::MVWidgetColor
