#pragma once

// Image files to bitmaps of the size a view needs, never decoding more than the bucket asks
// where the format can scale while decoding, with the file's orientation applied:
//
//   auto image = MediaDecoder::decode(file, 640, budget);  // a 4000 × 3000 JPEG: 640 × 480
//   MediaDecoder::fileExtension(bytes);                    // "jpg", "png", "mp4" ... from the
//   bytes
//
// JPEG, PNG, WebP and GIF (its first frame) decode; bytes from the network are untrusted, so
// every decode refuses a declared size past internal::DecodeLimits before it allocates, scales
// while decoding where the format can (JPEG's DCT scaling, WebP's scaled decoding), and reads
// the rest row by row into the resampler, holding a frame whole only where the format needs it.

#include <filesystem>
#include <optional>
#include <string>

#include "agent/media/decode_budget.hpp"
#include "agent/media/decoder_failure.hpp"
#include "agent/media/media_image.hpp"
#include "platform/core/bytes.hpp"

namespace MarvaneMedia {

namespace MediaDecoder {

// Each decode reserves from `budget`, before it allocates, everything it will hold (the file's
// bytes it read, its library's buffers, the rows, the bitmap), waiting while other decodes
// hold too much, and gives it back on every path.
//
// Throws DecoderFailure: unreadable when the file is missing, unreadable, not a format decoded
// here, or its size is missing or zero; tooLarge when its declared size passes the caps;
// overBudget when it would hold more than the whole budget.
SharedImage decode(const std::filesystem::path& file, Bucket bucket, DecodeBudget& budget);
// Writes the bytes to a temporary file "mvmedia-<UUID>", decodes it and deletes it. Throws
// DecoderFailure, or platform::fs::FsError when the file cannot be written.
SharedImage decode(const platform::Bytes& data, Bucket bucket, DecodeBudget& budget);
// The same decode straight from memory (no temporary file); the caller's bytes are not counted.
SharedImage decodeMemory(platform::ByteView data, Bucket bucket, DecodeBudget& budget);

// The pixel size of the file's first image as it is shown (turned for orientations 5 to 8).
std::optional<PixelSize> pixelSize(const std::filesystem::path& file);

// A lower-case extension named by the first 32 bytes, or nothing (fewer than 12 bytes, or no
// signature known).
std::optional<std::string> fileExtension(platform::ByteView data);
std::optional<std::string> fileExtension(const std::filesystem::path& file);

// The uniform type identifier of an extension ("jpg" → "public.jpeg"), or nothing.
std::optional<std::string> type(std::string_view extension);

}  // namespace MediaDecoder

}  // namespace MarvaneMedia
