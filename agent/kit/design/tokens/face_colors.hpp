#pragma once

// The discs a person's initial sits on where no photo is shown: six fixed colours, the same in
// both appearances, each with the ink its letter takes. They are steps of the palette under
// the names the face uses.
//
//   MVFaceColor::discs[index].disc

#include <array>

#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/design/tokens/piece_colors.hpp"

namespace MarvaneDesign::MVFaceColor {

struct Disc {
  ui::Color disc;
  ui::Color letter;
};

inline const std::array<Disc, 6> discs{{
    {MVPalette::grape500, ui::Color::white()},
    {MVInboxColor::infoBadge, ui::Color::white()},
    {MVPalette::leaf700, ui::Color::white()},
    {MVPalette::coral600, ui::Color::white()},
    {MVPalette::sun500, MVPalette::ink900},
    {MVPalette::night700, ui::Color::white()},
}};

}  // namespace MarvaneDesign::MVFaceColor
