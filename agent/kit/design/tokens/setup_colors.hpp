#pragma once

// The fixed colours of the set-up kit's drawings that imitate things outside the kit: the
// system's settings window (its own palette for each appearance and its window dots), the
// app stores' marks, and the ink of a QR code, which stays dark on its white plate.
//
//   fill(Capsule(), on ? MVSetupColor::windowSwitchOn : MVSetupColor::windowSwitchOff)

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneDesign::MVSetupColor {

// The settings window: light and dark values, as the system draws them.
inline const ui::Color window = adaptiveColor(0xFFFFFF, 0x232326);
inline const ui::Color windowSidebar = adaptiveColor(0xEDEDF0, 0x1E1E21);
inline const ui::Color windowPicked = adaptiveColor(0xD9D9DE, 0x3A3A42);
inline const ui::Color windowList = adaptiveColor(0xF5F5F7, 0x2A2A2E);
inline const ui::Color windowLine = adaptiveColor(0xDCDCE0, 0x34343A);
inline const ui::Color windowBlank = adaptiveColor(0xC7C7CC, 0x4A4A50);
inline const ui::Color windowText = adaptiveColor(0x1D1D1F, 0xFFFFFF);
inline const ui::Color windowText2 = adaptiveColor(0x6E6E73, 0xB8B8BE);
inline const ui::Color windowSwitchOn = adaptiveColor(0x007AFF, 0x0A84FF);
inline const ui::Color windowSwitchOff = adaptiveColor(0xD9D9DE, 0x4A4A50);
inline const ui::Color windowKnob = adaptiveColor(0xFFFFFF, 0xE8E8EC);
inline const ui::Color windowKnobOn = ui::Color::hex(0xFFFFFF);
inline const ui::Color windowClose = ui::Color::hex(0xFF5F57);
inline const ui::Color windowMinimise = ui::Color::hex(0xFEBC2E);
inline const ui::Color windowZoom = ui::Color::hex(0x28C840);

// The stores' marks in their own colours.
inline const ui::Color androidBlue = ui::Color::hex(0x4285F4);
inline const ui::Color androidGreen = ui::Color::hex(0x34A853);
inline const ui::Color androidYellow = ui::Color::hex(0xFBBC04);
inline const ui::Color androidRed = ui::Color::hex(0xEA4335);
inline const ui::Color iPhoneStore = ui::Color::hex(0x0D96F6);
inline const ui::Color windowsStore = ui::Color::hex(0x0078D4);

// A QR code's modules, the same in both appearances.
inline const ui::Color qrInk = ui::Color::hex(0x19171F);

}  // namespace MarvaneDesign::MVSetupColor
