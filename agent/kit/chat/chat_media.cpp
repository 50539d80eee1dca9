#include "agent/kit/chat/chat_media.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace MarvaneDesign {

double mvRoundHalfAway(double value) { return std::round(value); }

namespace {

using namespace MVChatMediaSizes;

// The attachment's width ÷ height: the stored aspect, else its pixels', clamped to the
// bubble's limits; none when neither is known.
std::optional<double> ratioOf(const MVChatMedia& m) {
  std::optional<double> ratio = m.aspect;
  if (!ratio && m.pixels && m.pixels->height > 0) ratio = m.pixels->width / m.pixels->height;
  if (!ratio) return std::nullopt;
  if (*ratio <= tallest) return tallest;
  return std::min(widest, *ratio);
}

}  // namespace

ui::Size MVChatMedia::displaySize() const {
  const double w = width;
  if (kind == Kind::audio) return {w, 44};
  const double ratio = ratioOf(*this).value_or(kind == Kind::video ? 16.0 / 9.0 : tallest);
  const bool sized = pixels && pixels->width > 0 && pixels->height > 0;
  const double longer = sized ? std::max(pixels->width, pixels->height) : 0;
  if (kind == Kind::video || !sized || longer >= tinyPixels) return {w, mvRoundHalfAway(w / ratio)};
  // A small picture is shown at half its pixel length, never below the smallest side.
  double side;
  if (longer / 2 > tinyMinimum)
    side = mvRoundHalfAway(std::min(w, longer / 2));
  else if (w >= tinyMinimum)
    side = tinyMinimum;
  else
    side = mvRoundHalfAway(w);
  if (ratio >= 1) return {side, mvRoundHalfAway(side / ratio)};
  return {std::min(w, mvRoundHalfAway(ratio * side)), side};
}

namespace {

// Whole seconds of a duration: rounded first (halves away from zero), so 0.6 s is 1 and
// 0.4 s is 0, and anything that rounds below 1 is 0.
std::optional<std::int64_t> wholeSeconds(double seconds) {
  if (std::isnan(seconds)) return 0;
  const double rounded = mvRoundHalfAway(seconds);
  if (rounded < 1) return 0;
  if (rounded >= 9.2e18) return std::nullopt;
  return static_cast<std::int64_t>(rounded);
}

}  // namespace

std::string MVChatMedia::durationText(double seconds) {
  const auto whole = wholeSeconds(seconds);
  if (!whole) return "--:--";
  const std::int64_t rest = *whole % 60;
  return std::to_string(*whole / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

std::string MVChatMedia::durationText(double seconds, const platform::text::Formatters& formats,
                                      const std::string& locale) {
  const auto whole = wholeSeconds(seconds);
  if (!whole) return "--:--";
  const auto minutes = static_cast<double>(*whole / 60);
  const auto rest = static_cast<double>(*whole % 60);
  return formats.number(minutes, locale, {.grouping = false}) + ":" +
         formats.number(rest, locale, {.grouping = false, .minimumIntegerDigits = 2});
}

}  // namespace MarvaneDesign
