#pragma once

// How a voice note's level bars are drawn, by the playing bubble's waveform and by the still
// picture of a bubble: bars 3 wide every 5 points, dim where unplayed, full colour as far as
// the note has played (from the right in a right-to-left strip).

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/chat/voice_wave.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneChat::internal {

inline constexpr double kVoiceUnplayed = 0.3;
inline constexpr double kVoiceBarCorner = 1.5;

// What the renderer draws with, taken when the strip is built.
struct VoiceStripDrawing {
  std::shared_ptr<const std::vector<std::int64_t>> levels;
  std::shared_ptr<MVVoiceBars> kept;
  double fraction = 0;
  double unplayed = kVoiceUnplayed;
  bool rightToLeft = false;
};

inline void drawVoiceStrip(const VoiceStripDrawing& d, ui::GraphicsContext& g, ui::Size size) {
  using MarvaneDesign::MVColor::sunInk;
  if (!d.kept) return;
  static const std::vector<std::int64_t> kNoLevels;
  const auto& heights =
      d.kept->bars(d.levels ? *d.levels : kNoLevels, MVVoiceWave::count(size.width));
  if (heights.empty()) return;
  ui::Path bars;
  const double pitch = MVVoiceWave::barWidth + MVVoiceWave::gap;
  for (std::size_t i = 0; i < heights.size(); ++i) {
    const double x = d.rightToLeft
                         ? size.width - pitch * static_cast<double>(i) - MVVoiceWave::barWidth
                         : pitch * static_cast<double>(i);
    bars.addPath(ui::roundedRectPath(
        {x, (size.height - heights[i]) / 2, MVVoiceWave::barWidth, heights[i]},
        ui::CornerRadii::all(kVoiceBarCorner), ui::RoundedCornerStyle::continuous));
  }
  g.fill(bars, sunInk.opacity(d.unplayed));
  if (d.fraction <= 0) return;
  const double played = std::min(d.fraction, 1.0) * size.width;
  g.save();
  ui::Path playedPart;
  playedPart.addRect({d.rightToLeft ? size.width - played : 0, 0, played, size.height});
  g.clip(playedPart);
  g.fill(bars, sunInk);
  g.restore();
}

}  // namespace MarvaneChat::internal
