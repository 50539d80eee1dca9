#pragma once

// The challenge pieces' named faces: those of the challenge sheets (MVSheetType) and of the
// challenge page's cards (MVPageType), each a kit face at a size that follows a text style.
//
//   ui::Text(note).font(MVPageType::note())
//   ui::Text(days).font(MVSheetType::number(22)).monospacedDigit()

#include "agent/ui/font.hpp"

namespace MarvaneDesign {

namespace MVSheetType {
// Fredoka SemiBold at `size`, relative to the second title; the view adds monospaced digits.
ui::Font number(double size);
ui::Font body();   // Nunito Bold 15, subheadline
ui::Font small();  // Nunito Bold 14, subheadline
ui::Font note();   // Nunito ExtraBold 13, footnote
inline constexpr double spacing = 3.75;
}  // namespace MVSheetType

namespace MVPageType {
ui::Font note();  // Nunito Bold 13, footnote
ui::Font tag();   // Nunito Black 13, footnote
}  // namespace MVPageType

}  // namespace MarvaneDesign
