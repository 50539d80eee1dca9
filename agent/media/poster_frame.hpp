#pragma once

#include <filesystem>

#include "agent/media/bitmap.hpp"

namespace MarvaneMedia::PosterFrame {

inline constexpr double kFrameSeconds = 0.5;
inline constexpr double kToleranceSeconds = 0.25;
inline constexpr int kMaxSide = 960;
inline constexpr double kJpegQuality = 0.82;

// The frame of a local video file at half a second (a quarter second either way; the last
// frame of a shorter video), turned as its track's display matrix says and scaled to fit
// within 960 × 960 pixels, never enlarged. Only the file itself is read: no other protocol,
// and only container formats of ordinary videos (no playlists). Nothing when it cannot be read.
SharedBitmap extract(const std::filesystem::path& video);

}  // namespace MarvaneMedia::PosterFrame
