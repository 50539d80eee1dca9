/*
 * Composes a disc beside a level strip and its meta line, all from the look and levels held in the
 * value. The strip goes through the shared drawVoiceStrip, and the playhead is then painted in the
 * same canvas instead of being laid over it as a view. No state is read from the context, so the
 * picture depends on the look and levels alone.
 */
#include "agent/screens/chat/voice_still.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/chat/internal/voice_strip.hpp"
#include "agent/screens/chat/internal/voice_style.hpp"
#include "agent/screens/chat/voice_meta_line.hpp"
#include "agent/screens/chat/voice_ring.hpp"

namespace MarvaneChat {
namespace {

using namespace MarvaneDesign;
using Disc = MVVoiceLook::Disc;

constexpr double kStillDisc = 40;
constexpr double kStillSpacing = 10;
constexpr double kStillLines = 4;
constexpr double kStillHeight = 44;
constexpr double kStillMeta = 16;
constexpr double kStillLeading = 8;
constexpr double kStillTrailing = 12;
constexpr double kStillPlayNudge = 1.5;
constexpr double kStillFailed = 0.5;
constexpr double kStillHeadWidth = 2;
constexpr double kStillHeadHeight = 28;
// With a strip 22 high, the head's top is (22 - 28) / 2 - 3 = -6, so it spans -6 to 22: it rises
// above the bars and ends level with their bottom.
constexpr double kStillHeadLift = 3;

ui::View stillDisc(Disc disc) {
  const auto weight = disc == Disc::retry ? ui::FontWeight::heavy : ui::FontWeight::bold;
  return ui::ZStack({ui::fill(ui::Circle(), MVColor::sunTint),
                     ui::Symbol(internal::voiceDiscSymbol(disc))
                         .font(mvSystemFont(16, weight))
                         .foregroundStyle(MVColor::sunInk)
                         .offset(disc == Disc::play ? kStillPlayNudge : 0, 0),
                     disc == Disc::loading ? MVVoiceRing::arc() : ui::EmptyView()})
      .frame(kStillDisc, kStillDisc);
}

// The bars, and the playhead drawn over them where the scrub stands.
ui::View stillStrip(const MVVoiceStill& still) {
  // The canvas closure holds shared pointers, so copying the closure does not copy the levels. The
  // bar cache is new on each build and therefore saves work only between redraws of the same
  // canvas.
  const internal::VoiceStripDrawing drawing{
      .levels = std::make_shared<const std::vector<std::int64_t>>(still.levels),
      .kept = std::make_shared<MVVoiceBars>(),
      .fraction = still.look.fraction};
  const bool scrubbing = still.look.scrubbing;
  return ui::Canvas([drawing, scrubbing](ui::GraphicsContext& g, ui::Size size) {
           internal::drawVoiceStrip(drawing, g, size);
           if (!scrubbing) return;
           // Clamping keeps the head's centre within the strip. At fraction 0.4 of a width of 100
           // the centre is 40 and the head covers 39 to 41.
           const double fraction = std::clamp(drawing.fraction, 0.0, 1.0);
           g.fill(ui::roundedRectPath({size.width * fraction - kStillHeadWidth / 2,
                                       (size.height - kStillHeadHeight) / 2 - kStillHeadLift,
                                       kStillHeadWidth, kStillHeadHeight},
                                      ui::CornerRadii::all(kStillHeadWidth / 2),
                                      ui::RoundedCornerStyle::continuous),
                  MVColor::sunInk);
         })
      .frame({.maxWidth = ui::infinity,
              .minHeight = MVVoiceWave::height,
              .maxHeight = MVVoiceWave::height})
      .opacity(still.look.failed ? kStillFailed : 1);
}

}  // namespace

ui::View MVVoiceStill::body(ui::Context&) const {
  // The meta line takes its wording as a shared pointer, so a fixed one is made here, with an
  // empty table and the en_US locale.
  const auto wording = std::make_shared<const MVVoiceWording>(
      MVVoiceWording{.table = {}, .formats = {}, .locale = "en_US"});
  // The column needs 22 for the strip, 4 between the lines and 16 for the meta line, 42 in all,
  // which fits the fixed height of 44. Changing one of these sizes means checking that sum again.
  return ui::HStack(
             {.spacing = kStillSpacing},
             {stillDisc(look.disc),
              ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = kStillLines},
                         {stillStrip(*this), ui::View(MVVoiceMetaLine{.look = look,
                                                                      .wording = wording,
                                                                      .speed = MVVoiceSpeed::faster,
                                                                      .onSpeed = [] {}})
                                                 .frame(std::nullopt, kStillMeta)})})
      .padding({.leading = kStillLeading, .trailing = kStillTrailing})
      .frame(std::nullopt, kStillHeight)
      .allowsHitTesting(false);
}

}  // namespace MarvaneChat
