/*
 * Draws a capsule-shaped progress bar and gives its value to accessibility as a percentage in the
 * app's language. The factory brings the value into range first, and the body then uses it for
 * both the fill's width and the spoken text.
 */
#include "agent/kit/design/progress_bar.hpp"

#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "agent/kit/design/color_tokens.hpp"
#include "agent/kit/design/environment_values.hpp"

namespace MarvaneDesign {

// Limits the value before the view holds it: 1.4 becomes 1 and -0.2 becomes 0. NaN needs its own
// test, because comparisons with it are false and std::clamp would not pull it into the range.
MVProgressBarView MVProgressBar(double value, ui::ShapeStyle fill, double height) {
  // Not-a-number counts as no progress.
  const double clamped = std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
  return {clamped, std::move(fill), height};
}

std::string percentText(double fraction, std::string_view languageTag) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale = languageTag.empty()
                                 ? icu::Locale::getDefault()
                                 : icu::Locale::forLanguageTag(std::string(languageTag), status);
  // Clears a failure left by a malformed language tag, since ICU calls do nothing when handed a
  // failed status.
  status = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> format(
      icu::NumberFormat::createPercentInstance(locale, status));
  const long whole = std::lround(fraction * 100);
  if (U_FAILURE(status) || !format) return std::to_string(whole) + "%";
  format->setMaximumFractionDigits(0);
  icu::UnicodeString out;
  format->format(fraction, out);
  std::string text;
  out.toUTF8String(text);
  return text;
}

ui::View MVProgressBarView::body(ui::Context& ctx) const {
  const double v = value;
  const double h = height;
  const ui::ShapeStyle style = fill;
  ui::View filled = ui::GeometryReader([v, h, style](const ui::GeometryProxy& proxy) {
    // Any progress above 0 fills at least the bar's height, so the capsule never gets narrower
    // than a circle. At 0.001 a bar 200 wide and 10 high would get 0.2 points; it gets 10.
    const double floor = v > 0 ? h : 0;
    const double width = std::max(proxy.size.width * v, floor);
    return ui::fill(ui::Capsule(), style)
        .accessibilityIdentifier("progress-fill")
        .frame(width, proxy.size.height)
        .frame({.maxWidth = ui::infinity,
                .maxHeight = ui::infinity,
                .alignment = ui::Alignment::leading()});
  });
  return ui::fill(ui::Capsule(), MVColor::fill)
      .accessibilityIdentifier("progress-track")
      .overlay(v > 0 ? filled : ui::EmptyView(), ui::Alignment::leading())
      .frame(std::nullopt, h)
      .clipShape(ui::Capsule())
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityValue(percentText(v, ctx.environment().get<appLanguage>()));
}

}  // namespace MarvaneDesign
