#pragma once

// Image files to bitmaps of the size a view needs, never decoding more than the bucket asks
// where the format can scale while decoding, with the file's orientation applied:
//
//   auto image = MediaDecoder::decode(file, 640);   // a 4000 × 3000 JPEG: 640 × 480
//   MediaDecoder::fileExtension(bytes);             // "jpg", "png", "mp4" ... from the bytes
//
// JPEG, PNG, WebP and GIF (its first frame) decode; bytes from the network are untrusted, so
// every decoder refuses a declared size past internal::DecodeLimits before it allocates.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "agent/media/media_image.hpp"
#include "platform/core/bytes.hpp"

namespace MarvaneMedia {

class DecoderFailure : public std::runtime_error {
 public:
  enum class Kind { unreadable };
  explicit DecoderFailure(Kind kind = Kind::unreadable)
      : std::runtime_error("the file cannot become an image"), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

namespace MediaDecoder {

// Throws DecoderFailure(unreadable) when the file is missing, unreadable, too large, not a
// format decoded here, or its size is missing, zero or past the caps.
SharedImage decode(const std::filesystem::path& file, Bucket bucket);
// Writes the bytes to a temporary file "mvmedia-<UUID>", decodes it and deletes it. Throws
// DecoderFailure, or platform::fs::FsError when the file cannot be written.
SharedImage decode(const platform::Bytes& data, Bucket bucket);
// The same decode straight from memory (no temporary file).
SharedImage decodeMemory(platform::ByteView data, Bucket bucket);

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
