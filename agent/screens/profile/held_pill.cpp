/*
 * Lays a clock and a short text on a capsule, with a slightly larger capsule in the surrounding
 * colour behind it. The later background lies further back, so swapping the two would hide the
 * face under the ring.
 */
#include "agent/screens/profile/held_pill.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {
constexpr double kPillClock = 12;
constexpr double kPillText = 12.5;
constexpr double kPillGap = 5;
constexpr double kPillInset = 10;
constexpr double kPillHeight = 26;
// Used as negative padding, so the ring reaches 3 points past the face on each side, 32 high
// around a face of 26. It does not enlarge the pill's layout, so neighbours must leave that room.
constexpr double kPillRing = 3;
}  // namespace

ui::View MVHeldPill::body(ui::Context&) const {
  return ui::HStack(
             {.spacing = kPillGap},
             {ui::Symbol("clock")
                  .font(mvSystemFont(kPillClock, ui::FontWeight::bold))
                  .accessibilityHidden(),
              ui::Text(text).font(mvFont(MVFace::nunitoBlack, kPillText, ui::TextStyle::caption))})
      .foregroundStyle(MVColor::sunInk)
      .padding(ui::Edges::horizontal(), kPillInset)
      .frame(std::nullopt, kPillHeight)
      .background(ui::fill(ui::Capsule(), MVColor::sunTint).accessibilityIdentifier("pill-face"))
      .background(
          ui::fill(ui::Capsule(), behind).accessibilityIdentifier("pill-ring").padding(-kPillRing))
      .fixedSize();
}

}  // namespace MarvaneProfile
