#pragma once

// The crop rendered into a square JPEG that fits a byte limit: drawn once, then encoded at
// falling qualities (0.88, 0.76, 0.64, 0.52, 0.40) until one fits, else at 0.30 whatever its
// size, which the result says.
//
//   auto jpeg = cropExportJPEG(picture, CropMath::box(placement, size), 200'000, 512);
//   if (jpeg && jpeg->withinLimit) upload(jpeg->bytes);
//
// Nothing when the picture is empty, the side is not a finite number within 1 ... 4096, a box
// field is not finite or out of range (0 < width, height <= 1; 0 <= left, top <= 1), or the
// drawing or every encoding fails: a broken request never becomes a black picture sent as one.

#include <cstddef>
#include <optional>

#include "agent/media/bitmap.hpp"
#include "agent/screens/profile/crop_math.hpp"
#include "platform/core/bytes.hpp"

namespace MarvaneProfile {

struct CropJPEG {
  platform::Bytes bytes;
  bool withinLimit = false;  // whether bytes.size() <= the limit asked for
};

std::optional<CropJPEG> cropExportJPEG(const MarvaneMedia::Bitmap& picture, const CropBox& box,
                                       long long byteLimit, double side);

// The bitmap as JPEG at `quality` (0 ... 1), or nothing.
std::optional<platform::Bytes> encodeJPEG(const MarvaneMedia::Bitmap& bitmap, double quality);

}  // namespace MarvaneProfile
