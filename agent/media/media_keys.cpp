/*
 * Turns box sizes into decode buckets, maps priorities to task priorities, and builds and parses
 * the text keys of images. Both box choices go through one helper that computes the needed width
 * in device pixels and rounds it up to a bucket. The functions keep no state, and odd numeric
 * input ends in a defined bucket instead of an error.
 */
#include "agent/media/media_keys.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/crypto/hex.hpp"
#include "platform/crypto/sha256.hpp"

namespace MarvaneMedia {

namespace MediaBucket {

Bucket covering(double pixels) {
  // A count that is not finite or does not fit a 64-bit integer gets the largest bucket.
  if (std::isnan(pixels) || pixels > 9e18) return all.back();
  const double ceiled = std::ceil(pixels);
  // Also catches minus infinity, and keeps the cast below within the 64-bit range.
  if (ceiled < -9e18) return all.front();
  const auto n = static_cast<std::int64_t>(ceiled);
  for (const Bucket bucket : all) {
    if (n <= bucket) return bucket;
  }
  return all.back();
}

namespace {

// Steps 1 to 5 shared by both choices; `cover` picks the wider of the two widths.
std::optional<Bucket> chosen(const Box& box, bool cover) {
  // Written as negated comparisons so that a NaN side is refused too.
  if (!(box.width > 0) || !(box.height > 0)) return std::nullopt;
  const double aspect = box.aspect.value_or(box.width / box.height);
  double side = box.width;
  if (!std::isnan(aspect)) {
    // The width the picture has when its height fills the box. For a 100 by 100 box at scale 2 and
    // aspect 2 it is 200: covering needs 200 * 2 = 400 pixels, bucket 640, while fitting inside
    // needs 100 * 2 = 200, bucket 320.
    const double across = box.height * std::max(aspect, 0.01);
    side = cover ? std::max(box.width, across) : std::min(box.width, across);
  }
  // A NaN scale becomes infinity and so ends in the largest bucket; scales below 1 count as 1.
  const double scale =
      std::isnan(box.scale) ? std::numeric_limits<double>::infinity() : std::max(box.scale, 1.0);
  return covering(side * scale);
}

}  // namespace

Bucket fitting(const Box& box, bool smaller) {
  const auto bucket = chosen(box, true);
  if (!bucket) return all.front();
  if (!smaller) return *bucket;
  const auto at = std::find(all.begin(), all.end(), *bucket);
  // One step down the list, 640 to 320; the lowest bucket has nothing below it and stays.
  return at == all.begin() ? all.front() : *(at - 1);
}

Bucket fittingInside(const Box& box) { return chosen(box, false).value_or(all.front()); }

std::int64_t decodeSize(Bucket bucket, std::int64_t pixelWidth, std::int64_t pixelHeight) {
  if (pixelWidth <= 0 || pixelHeight <= 0) return bucket;
  const std::int64_t longest = std::max(pixelWidth, pixelHeight);
  // A 1000 by 2000 source at bucket 320 gives 2000 * 320 / 1000 = 640, which makes the width 320.
  // A 200 by 400 source would also give 640 and is held to its own 400.
  const double scaled = std::ceil(static_cast<double>(longest) * static_cast<double>(bucket) /
                                  static_cast<double>(pixelWidth));
  if (!(scaled > 0)) return 1;
  if (scaled >= static_cast<double>(longest)) return longest;
  return static_cast<std::int64_t>(scaled);
}

}  // namespace MediaBucket

std::optional<MediaPriority> mediaPriorityFromRaw(std::int64_t raw) {
  if (raw < 0 || raw > 3) return std::nullopt;
  return static_cast<MediaPriority>(raw);
}

float taskPriority(MediaPriority priority) {
  switch (priority) {
    case MediaPriority::prefetch:
      return 0.1F;
    case MediaPriority::neighbour:
      return 0.5F;
    case MediaPriority::visible:
      return 0.9F;
    case MediaPriority::viewer:
      return 1.0F;
  }
  // Reached only by a value outside the enumerators.
  return 0.5F;
}

namespace MediaKey {

std::string memory(std::string_view url, Bucket bucket) {
  std::string key = std::to_string(bucket);
  key.push_back('|');
  key.append(url);
  return key;
}

std::optional<std::pair<Bucket, std::string>> splitMemory(std::string_view key) {
  const auto bar = key.find('|');
  if (bar == std::string_view::npos || bar == 0) return std::nullopt;
  Bucket bucket = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + bar, bucket);
  // The number must fill the whole text before the first bar, so "32x|a" is refused; later bars
  // belong to the address.
  if (error != std::errc{} || end != key.data() + bar) return std::nullopt;
  return std::pair{bucket, std::string(key.substr(bar + 1))};
}

std::string file(std::string_view text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  return platform::crypto::toHex(platform::crypto::sha256({bytes, text.size()}));
}

}  // namespace MediaKey

}  // namespace MarvaneMedia
