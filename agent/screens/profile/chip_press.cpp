/*
 * Builds a chip's look from its label and one pressed flag. The button style hands both to
 * ChipPressBody, which holds no state of its own: the flag sets the face's offset, picks the
 * animation and triggers the haptic.
 */
#include "agent/screens/profile/chip_press.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {

constexpr double kChipHeight = 34;
constexpr double kChipDepth = 3;
constexpr double kChipBorder = 2;
constexpr double kChipHit = 44;

struct ChipPressBody {
  ui::View label;
  bool pressed;
  ui::View body(ui::Context&) const {
    // The order of these steps matters. The face and border are attached before the offset and
    // move with the label, while the lip is attached after it and stays put. The bottom padding
    // makes room for the lip, giving 34 + 3 = 37 points before the 44-point minimum applies. The
    // haptic's condition lets only the press through, so release is silent.
    return label.frame(std::nullopt, kChipHeight)
        .background(ui::fill(ui::Capsule(), MVColor::surface).accessibilityIdentifier("chip-face"))
        .overlay(ui::strokeBorder(ui::Capsule(), MVColor::line, kChipBorder)
                     .accessibilityIdentifier("chip-border")
                     .allowsHitTesting(false))
        .offset(0, pressed ? kChipDepth : 0)
        .background(ui::fill(ui::Capsule(), MVColor::line)
                        .offset(0, kChipDepth)
                        .accessibilityIdentifier("chip-lip"),
                    ui::Alignment::top())
        .padding(ui::Edges::only(ui::Edge::bottom), kChipDepth)
        .frame({.minHeight = kChipHit})
        .contentShape(ui::Rectangle())
        .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, pressed,
                                      [](const bool&, const bool& now) { return now; }))
        .animation(pressed ? MVMotion::pressIn : MVMotion::pressOut, pressed);
  }
};

}  // namespace

ui::View MVChipPress::operator()(const ui::ButtonConfiguration& configuration) const {
  return ChipPressBody{configuration.label, configuration.isPressed};
}

}  // namespace MarvaneProfile
