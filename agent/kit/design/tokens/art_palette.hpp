#pragma once

// Fixed colours of the kit's drawn art that no other token names: the garden coin and chest,
// the update prompts' parcel, box, cone and canopy, and the milestone pages' night and
// twinkles. The same in both appearances.

#include "agent/ui/color.hpp"

namespace MarvaneDesign::MVArtPalette {

// The garden coin.
inline const ui::Color coinRim = ui::Color::hex(0xD08A0E);
inline const ui::Color coinFaceCentre = ui::Color::hex(0xFFE48A);
inline const ui::Color coinFaceMiddle = ui::Color::hex(0xFFC53D);
inline const ui::Color coinFaceEdge = ui::Color::hex(0xF0A91C);
inline const ui::Color coinRing = ui::Color::hex(0xE5A01C);
inline const ui::Color coinLeaf = ui::Color::hex(0xE09A12);
inline const ui::Color coinVein = ui::Color::hex(0xFFE7A0);

// The garden chest; its gold, clasp and plate are the coin's middle gold.
inline const ui::Color chestBody = ui::Color::hex(0xB07A45);
inline const ui::Color chestFoot = ui::Color::hex(0x93623A);  // the foot band and keyhole
inline const ui::Color chestPlank = ui::Color::hex(0xC9925A);
inline const ui::Color chestLid = ui::Color::hex(0xC9864A);
inline const ui::Color chestLidEdge = ui::Color::hex(0x9C6232);
inline const ui::Color& chestGold = coinFaceMiddle;
inline const ui::Color chestRim = ui::Color::hex(0xE0A21A);

// The update prompts' pictures.
inline const ui::Color cardboard = ui::Color::hex(0xE2A86A);
inline const ui::Color cardboardLid = ui::Color::hex(0xEDBB80);
inline const ui::Color cardboardEdge = ui::Color::hex(0xC98E52);
inline const ui::Color cardboardRim = ui::Color::hex(0xA9733F);
inline const ui::Color coneBody = ui::Color::hex(0xFF8A1C);
inline const ui::Color coneBase = ui::Color::hex(0xE06A0A);
inline const ui::Color groundShadow = ui::Color::hex(0x1F0F4D);  // drawn at 16 %
inline const ui::Color canopyPanel = ui::Color::hex(0xFCFCFE);
inline const ui::Color rayLight = ui::Color::hex(0xFFE9A8);
inline const ui::Color fallShadow = ui::Color::hex(0x140A33);  // under the falling mascot
inline const ui::Color parcelTileDark = ui::Color::hex(0x2B2740);

// The milestone pages.
inline const ui::Color celebrationNight = ui::Color::hex(0x100C24);
inline const ui::Color twinkleGold = ui::Color::hex(0xFFD866);

}  // namespace MarvaneDesign::MVArtPalette
