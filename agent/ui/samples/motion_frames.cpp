/*
 * Draws a repeating animation as a strip of still dots, so that its course can be judged from one
 * picture. Nothing moves here: the progress is asked for at fixed times and turned into size and
 * opacity. Two strips use the same easing and differ only in whether it reverses.
 */
#include "agent/ui/samples/motion_frames.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include "agent/ui/motion.hpp"

namespace ui::samples {

namespace {

const Color kDot = Color::dynamic(Color::hex(0x7DB82F), Color::hex(0xC4F28C));
const Color kCaption = Color::dynamic(Color::hex(0x6E6B78), Color::hex(0x8E8A9C));
const Color kPanel = Color::dynamic(Color::hex(0xFCFCFE), Color::hex(0x262529));

// One row: the dot at each sampled time, under the row's title.
View frameRow(const std::string& title, const Animation& breathe) {
  std::vector<View> frames;
  // Seven samples 0.3 apart run from 0 to 1.8, which is three passes of the 0.6 animation.
  for (int i = 0; i < 7; ++i) {
    const double t = 0.3 * i;
    // Progress 0 gives half size and 0.3 opacity, 0.5 gives 0.75 and 0.65, and 1 gives the full
    // dot.
    const double p = animationProgress(breathe, t);
    char caption[16];
    std::snprintf(caption, sizeof caption, "%.1f s", t);
    // The fixed width of 40 keeps the dots of both strips in line, whatever the captions measure.
    frames.push_back(
        VStack({.spacing = 6}, {fill(Circle(), kDot)
                                    .frame(28, 28)
                                    .scaleEffect(0.5 + 0.5 * p, 0.5 + 0.5 * p)
                                    .opacity(0.3 + 0.7 * p),
                                Text(caption).font(Font::system(10)).foregroundStyle(kCaption)})
            .frame(40, std::nullopt));
  }
  return VStack({.alignment = HorizontalAlignment::leading(), .spacing = 8},
                {Text(title).font(Font::system(13, FontWeight::semibold)),
                 HStack({.spacing = 4}, std::move(frames))});
}

}  // namespace

View repeatForeverFrames() {
  const Animation breathe = Animation::easeInOut(0.6);
  return VStack({.alignment = HorizontalAlignment::leading(), .spacing = 16},
                {frameRow("Reverses every other time", breathe.repeatForever()),
                 frameRow("Starts over each time", breathe.repeatForever(false))})
      .padding(16)
      .background(fill(RoundedRectangle(20), kPanel));
}

}  // namespace ui::samples
