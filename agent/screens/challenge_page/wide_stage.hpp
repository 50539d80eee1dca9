#pragma once

// The backdrop of the desktop moments: the caller's content on a soft coloured stage that
// fills the space it is given, framed (a rounded panel lit from below, with a hairline
// border) or unframed (a borderless elliptical glow a little below the middle). Its colours
// come from one of the protection washes or the brand's lilac; a change of glow animates.
//
//   MVWideStage::protection(MVStageWash::on, {.framed = true}, picture)
//   MVWideStage::lilac(MVWideStage::Align::center, words)   // always framed

#include <array>

#include "agent/kit/sheets/today.hpp"
#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideStage {
  // Where a lilac stage lines its content up.
  enum class Align { leading, center, trailing };
  struct Glow {
    enum class Kind { protection, lilac };
    Kind kind = Kind::protection;
    MarvaneDesign::MVStageWash wash = MarvaneDesign::MVStageWash::on;  // protection
    Align align = Align::center;                                       // lilac
    friend bool operator==(const Glow&, const Glow&) = default;
    // Its first and second colour.
    std::array<ui::Color, 2> colors() const;
  };
  struct Framing {
    bool framed = true;
  };

  Glow glow{};
  bool framed = true;
  ui::View content{};

  static MVWideStage protection(MarvaneDesign::MVStageWash wash, Framing framing, ui::View content);
  static MVWideStage lilac(Align align, ui::View content);

  // The unframed glow's rectangle in a stage of `size`: at most 560 wide, 0.7 of its height,
  // centred at (0.5, 0.62) of it.
  static ui::Rect glowRect(ui::Size size);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
