#pragma once

// The vocabulary every piece of the media store speaks: the size buckets pictures are decoded
// and cached at, the urgency of a fetch, and the keys under which images are found:
//
//   auto bucket = MediaBucket::fitting({.width = 100, .height = 100, .scale = 2});  // 320
//   MediaKey::memory("https://a.example/p.jpg", bucket);   // "320|https://a.example/p.jpg"
//   MediaKey::file("https://a.example/p.jpg");             // 64 hex digits of its SHA-256

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/raw_values.hpp"

namespace MarvaneMedia {

// A bucket is the width in device pixels at which a picture is decoded; one of `all`.
using Bucket = std::int64_t;

namespace MediaBucket {

inline constexpr std::array<Bucket, 7> all{160, 320, 640, 960, 1280, 1920, 2560};

// The smallest bucket that covers this many pixels (the largest for counts past it, and for
// counts that are not finite).
Bucket covering(double pixels);

// A picture box: its size in points, the screen's backing scale, and the shown picture's
// width over height when it is known.
struct Box {
  double width = 0;
  double height = 0;
  double scale = 2;
  std::optional<double> aspect = std::nullopt;
};

// The bucket of a picture scaled to cover the box; one bucket lower when `smaller` is set
// (the path is constrained).
Bucket fitting(const Box& box, bool smaller = false);
// The bucket of a picture shown whole inside the box.
Bucket fittingInside(const Box& box);

// The longest side, in pixels, at which a source of this pixel size is decoded so that its
// width reaches the bucket; never more than the source's own longest side, never below 1.
std::int64_t decodeSize(Bucket bucket, std::int64_t pixelWidth, std::int64_t pixelHeight);

}  // namespace MediaBucket

// How urgently a picture is wanted; a shared download runs at the highest priority asked.
enum class MediaPriority : int { prefetch = 0, neighbour = 1, visible = 2, viewer = 3 };

std::optional<MediaPriority> mediaPriorityFromRaw(std::int64_t raw);
// The download task priority of each level, from 0 to 1.
float taskPriority(MediaPriority priority);

inline constexpr platform::RawValueTable<MediaPriority, 4> kMediaPriorityWords{{
    {MediaPriority::prefetch, "prefetch"},
    {MediaPriority::neighbour, "neighbour"},
    {MediaPriority::visible, "visible"},
    {MediaPriority::viewer, "viewer"},
}};
constexpr const auto& rawValueTable(MediaPriority) { return kMediaPriorityWords; }

// Where an answer of the store came from.
enum class MediaOrigin { memory, disk, network };

// One picture wanted at one bucket: the unit of prefetching.
struct MediaRequest {
  std::string url;
  Bucket bucket = 160;

  friend bool operator==(const MediaRequest&, const MediaRequest&) = default;
};

namespace MediaKey {

// The bucket in decimal, "|", then the address text unchanged.
std::string memory(std::string_view url, Bucket bucket);
// The bucket and the address text of a memory key; nothing for a key without a bar or whose
// text before it is no decimal integer.
std::optional<std::pair<Bucket, std::string>> splitMemory(std::string_view key);
// The SHA-256 of the text's UTF-8 bytes as 64 lower-case hexadecimal digits.
std::string file(std::string_view text);

}  // namespace MediaKey

}  // namespace MarvaneMedia
