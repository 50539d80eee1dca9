/*
 * Renders a crop into a square bitmap and looks for a JPEG of it within a byte limit. The request
 * is checked before anything is drawn, and one drawn square serves every attempt, so only the
 * encoding repeats.
 */
#include "agent/screens/profile/crop_export.hpp"

#include <cmath>

#include "agent/media/platform_drawing.hpp"
#include "agent/media/square_draw.hpp"

namespace MarvaneProfile {

namespace {

constexpr double kCropFirstQuality = 0.88;
constexpr double kCropQualityStep = 0.12;
constexpr int kCropQualitySteps = 5;
constexpr double kCropLastQuality = 0.30;

bool inUnit(double v) { return std::isfinite(v) && v >= 0 && v <= 1; }

bool exportable(const CropBox& b, double side) {
  return std::isfinite(side) && side >= 1 && side <= MarvaneMedia::kLargestSquareSide &&
         inUnit(b.left) && inUnit(b.top) && inUnit(b.width) && b.width > 0 && inUnit(b.height) &&
         b.height > 0;
}

bool fits(const platform::Bytes& bytes, long long limit) {
  // The sign is tested before the cast, which would turn a limit of -1 into a huge one that
  // everything fits.
  return limit >= 0 && bytes.size() <= static_cast<unsigned long long>(limit);
}

}  // namespace

std::optional<platform::Bytes> encodeJPEG(const MarvaneMedia::Bitmap& bitmap, double quality) {
  return MarvaneMedia::PlatformDrawing::jpegData(bitmap, quality);
}

std::optional<CropJPEG> cropExportJPEG(const MarvaneMedia::Bitmap& picture, const CropBox& box,
                                       long long byteLimit, double side) {
  if (!exportable(box, side)) return std::nullopt;
  const auto square = MarvaneMedia::drawnSquare(
      picture,
      {.turns = box.turns, .left = box.left, .top = box.top, .width = box.width, .side = side});
  if (!square) return std::nullopt;
  for (int i = 0; i < kCropQualitySteps; ++i) {
    auto bytes = encodeJPEG(*square, kCropFirstQuality - kCropQualityStep * i);
    // A failed encoding counts like one that is too large: the loop moves on to the next quality.
    if (bytes && fits(*bytes, byteLimit)) return CropJPEG{std::move(*bytes), true};
  }
  auto last = encodeJPEG(*square, kCropLastQuality);
  if (!last) return std::nullopt;
  // Measured before the bytes are moved into the result, since afterwards their size could no
  // longer be relied on.
  const bool within = fits(*last, byteLimit);
  return CropJPEG{std::move(*last), within};
}

}  // namespace MarvaneProfile
