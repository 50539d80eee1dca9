#pragma once

// One chat attachment as the message model carries it, with the size its bubble takes and
// the clock text of its duration:
//
//   MVChatMedia photo{.kind = MVChatMedia::Kind::image, .url = url, .aspect = 1.5, .width = 272};
//   photo.displaySize();                  // 272 × 181
//   MVChatMedia::durationText(84);        // "1:24"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/geometry.hpp"
#include "platform/core/bytes.hpp"
#include "platform/text/formatters.hpp"

namespace MarvaneDesign {

// Width ÷ height limits of a chat media bubble and the sizes of small pictures.
namespace MVChatMediaSizes {
inline constexpr double tallest = 0.8;
inline constexpr double widest = 1.91;
inline constexpr double tinyPixels = 480;
inline constexpr double tinyMinimum = 120;
}  // namespace MVChatMediaSizes

struct MVChatMedia {
  enum class Kind { image, video, audio };

  Kind kind = Kind::image;
  std::string url;
  std::optional<std::string> poster{};    // a video's still picture
  std::optional<double> aspect{};         // width ÷ height
  std::optional<double> duration{};       // seconds
  std::vector<std::int64_t> waveform{};   // a voice message's level bars
  double width = 0;                       // points the message bubble gives the attachment
  std::optional<platform::Bytes> hash{};  // ThumbHash placeholder
  std::optional<std::string> alt{};
  std::optional<ui::Size> pixels{};

  friend bool operator==(const MVChatMedia&, const MVChatMedia&) = default;

  bool isVideo() const { return kind == Kind::video; }
  // The size in points of the attachment's bubble (voice messages: width × 44).
  ui::Size displaySize() const;

  // Whole minutes, ":" and two digits of seconds, after rounding to whole seconds with halves
  // away from zero; below 1 second (negative included) reads as 0. A duration that is not a
  // number reads "0:00"; one too large for a count of seconds reads "--:--". Digits are the
  // locale's (plain ASCII digits without formatters).
  static std::string durationText(double seconds);
  static std::string durationText(double seconds, const platform::text::Formatters& formats,
                                  const std::string& locale);
};

// Rounds to the nearest whole number, halves away from zero (std::round's rule), as every
// chat size and clock text does.
double mvRoundHalfAway(double value);

}  // namespace MarvaneDesign
