/*
 * Checks the chat kit's plain values without showing a view: the size of a photo, video or voice
 * bubble, the clock text of a length, the font face for a weight, and the haptics that reach a
 * device. The size and duration tests walk tables, and a failing row prints its description or its
 * seconds while the remaining rows still run. The haptics test pairs a recorder with a fake
 * device, so what was asked for can be compared with what was played.
 */
#include "agent/kit/chat/chat_media.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/kit/chat/chat_type.hpp"

namespace MarvaneDesign {
namespace {

using Kind = MVChatMedia::Kind;

// Leaving aspect or pixels unset makes a row fall through to the next source of the ratio; 272 is
// the bubble's width unless a row narrows it.
MVChatMedia media(Kind kind, std::optional<double> aspect, std::optional<ui::Size> pixels,
                  double width = 272) {
  return {.kind = kind,
          .url = "https://m.example/a",
          .aspect = aspect,
          .width = width,
          .pixels = pixels};
}

TEST(ChatMediaSize, FollowsTheKindTheRatioAndSmallPictures) {
  struct Case {
    const char* what;
    MVChatMedia media;
    ui::Size size;
  };
  // Height is width over ratio, rounded: 1200 × 800 gives 1.5, and 272 / 1.5 = 181.3 reads 181. A
  // small photo goes by half its longer side: 300 × 400 becomes 200 high and 200 × 0.8 = 160 wide.
  // The floor of 120 yields to a narrower bubble, hence 100 × 100 in the 100-point row.
  const Case cases[] = {
      {"voice", media(Kind::audio, 2, std::nullopt), {272, 44}},
      {"photo without aspect or pixels is 4:5", media(Kind::image, {}, {}), {272, 340}},
      {"video without either is 16:9", media(Kind::video, {}, {}), {272, 153}},
      {"tall aspect clamps to 0.8", media(Kind::image, 0.5, {}), {272, 340}},
      {"wide aspect clamps to 1.91", media(Kind::image, 3, {}), {272, 142}},
      {"aspect inside the limits", media(Kind::image, 4.0 / 3, {}), {272, 204}},
      {"ratio from pixels", media(Kind::image, {}, ui::Size{1200, 800}), {272, 181}},
      {"pixels of height 0 give no ratio", media(Kind::image, {}, ui::Size{300, 0}), {272, 340}},
      {"tiny square, half its 180 pixels is under 120",
       media(Kind::image, {}, ui::Size{180, 180}),
       {120, 120}},
      {"small 400 × 300: half the longer side",
       media(Kind::image, {}, ui::Size{400, 300}),
       {200, 150}},
      {"small upright 300 × 400, its ratio clamped to 0.8",
       media(Kind::image, {}, ui::Size{300, 400}),
       {160, 200}},
      {"480 pixels or more is not small", media(Kind::image, {}, ui::Size{480, 480}), {272, 272}},
      {"small in a narrow bubble", media(Kind::image, {}, ui::Size{200, 200}, 100), {100, 100}},
      {"a small video is never small", media(Kind::video, {}, ui::Size{200, 200}), {272, 272}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.media.displaySize(), c.size) << c.what;
}

TEST(ChatMediaDuration, RoundsFirstThenCountsBelowOneAsZero) {
  struct Case {
    double seconds;
    const char* text;
  };
  // Rounding comes before the split into minutes, so 59.5 turns into 60 and reads 1:00, not 0:60.
  // Minutes run on past the hour: 3725 = 62 × 60 + 5.
  const Case cases[] = {
      {0, "0:00"},
      {0.4, "0:00"},
      {0.5, "0:01"},
      {0.6, "0:01"},
      {-3, "0:00"},
      {59.5, "1:00"},
      {84, "1:24"},
      {3725, "62:05"},
      {9.4, "0:09"},
      {std::numeric_limits<double>::quiet_NaN(), "0:00"},
      {std::numeric_limits<double>::infinity(), "--:--"},
  };
  for (const auto& c : cases) EXPECT_EQ(MVChatMedia::durationText(c.seconds), c.text) << c.seconds;
}

TEST(ChatMediaDuration, WritesTheLocalesDigitsWithoutGrouping) {
  platform::text::Formatters formats;
  EXPECT_EQ(MVChatMedia::durationText(3725, formats, "en"), "62:05");
  // 74045.4 seconds round to 74045, which is 1234 minutes and 5 seconds; a grouped number would
  // read 1,234.
  EXPECT_EQ(MVChatMedia::durationText(60 * 1234 + 5.4, formats, "en"), "1234:05");
  EXPECT_EQ(MVChatMedia::durationText(65, formats, "ar-EG"), "١:٠٥");
}

TEST(ChatType, DMSansByWeightElseNunito) {
  using W = MVChatType::Weight;
  EXPECT_EQ(MVChatType::faceName(W::regular), "DMSans-Regular");
  EXPECT_EQ(MVChatType::faceName(W::extraBold), "DMSans-ExtraBold");
  // With false as second argument the Nunito face is one step heavier than the weight asked for.
  EXPECT_EQ(MVChatType::faceName(W::semibold, false), "Nunito-Bold");
  EXPECT_EQ(MVChatType::faceName(W::bold, false), "Nunito-ExtraBold");
  EXPECT_EQ(MVChatType::faceName(W::extraBold, false), "Nunito-Black");
}

class Device final : public ui::HapticPlayer {
 public:
  void play(ui::HapticFeedback f, double) override { played.push_back(f); }
  std::vector<ui::HapticFeedback> played;
};

TEST(ChatHaptics, RecordsEveryKindAndPlaysTheTapKinds) {
  std::vector<MVHaptic> recorded;
  MVChatHaptics haptics{.recorder = [&](MVHaptic k) { recorded.push_back(k); }};
  Device device;
  haptics.play(MVHaptic::controlTap, &device);
  // The toggle must reach the recorder but not the device, which ends with the control tap's
  // selection alone.
  haptics.play(MVHaptic::toggle, &device);
  // A null device still leaves the request recorded.
  haptics.play(MVHaptic::scrubTick, nullptr);
  EXPECT_EQ(recorded,
            (std::vector<MVHaptic>{MVHaptic::controlTap, MVHaptic::toggle, MVHaptic::scrubTick}));
  EXPECT_EQ(device.played, std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection});
}

}  // namespace
}  // namespace MarvaneDesign
