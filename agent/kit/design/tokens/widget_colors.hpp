#pragma once

// The widget faces' fixed colours, the same in both appearances: the chip tones (a face over a
// darker lip), the progress bar, the warning dot and the inks that read on each sky.
//
//   fill(Capsule(), MVWidgetColor::chipFace(MVWidgetColor::Tone::grape))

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

}  // namespace MarvaneDesign::MVWidgetColor
