/*
 * Picture bytes become an upright bitmap in stages: the signature picks a format reader, its probe
 * gives the declared size, and the bucket and limits turn that into a target size and a row plan.
 * Only then is memory reserved and are the rows read through the resampler. The file and byte
 * entry points differ in where the bytes come from and who accounts for them, and all end in
 * `decodeHeld`. Signature and type lookups stand beside this path and reserve nothing.
 */
#include "agent/media/image_decoder.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "agent/media/internal/format_reader.hpp"
#include "agent/media/internal/row_resampler.hpp"
#include "agent/media/media_uuid.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/safe_reader.hpp"

namespace MarvaneMedia::MediaDecoder {

namespace {

using internal::FormatReader;
using internal::Probe;

// Signatures such as "heic" or "mp4" are recognised by `fileExtension` but have no reader, so they
// end as null. The bytes must outlive the reader, which may keep only a view of them.
std::unique_ptr<FormatReader> openReader(platform::ByteView data) {
  const auto extension = fileExtension(data);
  if (!extension) return nullptr;
  if (*extension == "jpg") return internal::openJpeg(data);
  if (*extension == "png") return internal::openPng(data);
  if (*extension == "webp") return internal::openWebp(data);
  if (*extension == "gif") return internal::openGif(data);
  return nullptr;
}

PixelSize shownSize(const Probe& probe) {
  // Orientations above 4 swap the sides: 4000 × 3000 stored with orientation 6 is shown as 3000 ×
  // 4000.
  const bool turned = probe.orientation > 4;
  return {static_cast<double>(turned ? probe.height : probe.width),
          static_cast<double>(turned ? probe.width : probe.height)};
}

// The bitmap's size, upright, and the longest side asked of the reader.
struct Target {
  int width = 0;
  int height = 0;
  std::int64_t longest = 0;
};

// The longest side becomes `longest`, keeping the shape; sizes are of the upright picture. A
// bitmap that would pass the output cap (a very tall or wide picture at a large bucket) is
// made smaller, still keeping the shape.
Target targetOf(PixelSize shown, std::int64_t longest, std::int64_t maxPixels) {
  const double larger = std::max(shown.width, shown.height);
  const auto sized = [&](std::int64_t wanted) {
    // Capped at 1 so that a small picture is never enlarged. For 4000 × 3000 at 640 the scale is
    // 0.16, giving 640 × 480.
    const double scale = std::min(1.0, static_cast<double>(wanted) / larger);
    // The longer side lands on `wanted` exactly; the shorter one is truncated, so that a width
    // chosen for a bucket still reaches it.
    const auto side = [&](double length) {
      // The 1e-9 keeps a product that rounding left just under a whole number from losing a pixel.
      // A very thin side stays at least 1: 4000 × 2 at 640 gives 0.32, hence 1.
      return length >= larger
                 ? static_cast<int>(std::min<double>(length, static_cast<double>(wanted)))
                 : std::max(1, static_cast<int>(std::floor(length * scale + 1e-9)));
    };
    return Target{.width = side(shown.width), .height = side(shown.height), .longest = wanted};
  };
  Target target = sized(longest);
  const auto pixels = [](const Target& t) { return std::int64_t{t.width} * t.height; };
  if (pixels(target) > maxPixels) {
    // The pixel count grows with the square of the side, hence the root: 4000 × 4000 against a cap
    // of 4,000,000 shrinks by 0.5 to 2000 × 2000. If that estimate still passes the cap, the loop
    // below steps down by one until it fits or reaches 1.
    const double shrink = std::sqrt(static_cast<double>(maxPixels) / pixels(target));
    target = sized(std::max<std::int64_t>(1, static_cast<std::int64_t>(longest * shrink)));
    while (pixels(target) > maxPixels && target.longest > 1) target = sized(target.longest - 1);
  }
  return target;
}

std::optional<platform::Bytes> readWhole(const std::filesystem::path& file) {
  // A missing file and one that cannot be read alike give nothing.
  return platform::fs::readFileIfPresent(file).valueOr(std::nullopt);
}

DecoderFailure overBudget(std::size_t bytes, const DecodeBudget& budget) {
  return DecoderFailure(DecoderFailure::Kind::overBudget,
                        "the decode would hold " + std::to_string(bytes) +
                            " bytes, more than the whole budget of " +
                            std::to_string(budget.capacity()));
}

// Reserves everything the decode holds before any of it is allocated (`owned`: the bytes of
// the file the decode read), reads the rows into the resampler, and lets the library's buffers
// go before the reservation does.
internal::RawImage readReserved(std::unique_ptr<FormatReader> reader, const internal::RowPlan& plan,
                                const Target& target, int orientation, std::size_t owned,
                                DecodeBudget& budget) {
  // Rows arrive in stored order, so the upright target is turned back for the resampler: 480 × 640
  // upright with orientation 6 is 640 × 480 here. The orientation goes along so that the result
  // comes out upright.
  const bool turned = orientation > 4;
  const int width = turned ? target.height : target.width;  // as stored
  const int height = turned ? target.width : target.height;
  // One sum for one reservation, because asking again while holding the first could wait on
  // itself. The reservation ends when this function returns, so the finished bitmap is no longer
  // counted.
  const std::size_t bytes =
      owned + plan.heldBytes +
      internal::RowResampler::bytesHeld(plan.width, plan.height, width, height);
  const auto held = budget.reserve(bytes);
  if (!held) throw overBudget(bytes, budget);
  internal::RowResampler rows(plan.width, plan.height, width, height, orientation);
  const bool read = reader->read(rows);
  // Asked after the read, since a reader may learn of transparency only from the pixels, and
  // before the reader is dropped.
  const bool alpha = reader->hasAlpha();
  // As a parameter the reader would outlive the local `held`, so its buffers are let go
  // explicitly.
  reader.reset();
  auto upright = read ? rows.finish(alpha) : std::nullopt;
  if (!upright) throw DecoderFailure();
  return std::move(*upright);
}

SharedImage imageOf(internal::RawImage upright, Bucket bucket, PixelSize shown) {
  auto bitmap = std::make_shared<Bitmap>();
  bitmap->width = upright.width;
  bitmap->height = upright.height;
  // Four bytes a pixel without padding: a width of 640 gives rows of 2560 bytes.
  bitmap->bytesPerRow = static_cast<std::size_t>(upright.width) * 4;
  bitmap->alpha = upright.hasAlpha ? BitmapAlpha::premultipliedLast : BitmapAlpha::noneSkipLast;
  bitmap->pixels = std::move(upright.rgba);
  return std::make_shared<const MediaImage>(std::move(bitmap), bucket, shown);
}

// The order matters: the declared size is checked before anything is computed from it, and the
// plan is accepted before memory is reserved. `owned` is the size of file bytes this decode holds
// itself, or 0 when they belong to the caller.
SharedImage decodeHeld(platform::ByteView data, Bucket bucket, DecodeBudget& budget,
                       std::size_t owned) {
  const internal::DecodeLimits limits;
  auto reader = openReader(data);
  if (!reader) throw DecoderFailure();
  const Probe info = reader->probe();
  // `targetOf` divides by the longer side, so a size of zero must stop here.
  if (info.width <= 0 || info.height <= 0) throw DecoderFailure();
  if (!internal::withinLimits(info.width, info.height, limits)) {
    throw DecoderFailure(DecoderFailure::Kind::tooLarge);
  }
  const PixelSize shown = shownSize(info);
  // The bucket is applied to the picture as shown, not as stored, or turned pictures would be
  // sized by the wrong side.
  const std::int64_t longest = MediaBucket::decodeSize(
      bucket, static_cast<std::int64_t>(shown.width), static_cast<std::int64_t>(shown.height));
  const Target target = targetOf(shown, longest, limits.maxOutputPixels);
  const auto plan = reader->plan(target.longest, limits);
  // A plan is either the rows to expect or the kind of refusal, which is passed on unchanged.
  if (const auto* refused = std::get_if<DecoderFailure::Kind>(&plan)) {
    throw DecoderFailure(*refused);
  }
  return imageOf(readReserved(std::move(reader), std::get<internal::RowPlan>(plan), target,
                              info.orientation, owned, budget),
                 bucket, shown);
}

}  // namespace

SharedImage decodeMemory(platform::ByteView data, Bucket bucket, DecodeBudget& budget) {
  return decodeHeld(data, bucket, budget, 0);
}

SharedImage decode(const std::filesystem::path& file, Bucket bucket, DecodeBudget& budget) {
  const auto data = readWhole(file);
  if (!data) throw DecoderFailure();
  // `data` lives until the decode returns, so the reader can view it throughout, and its size
  // joins the reservation.
  return decodeHeld(*data, bucket, budget, data->size());
}

SharedImage decode(const platform::Bytes& data, Bucket bucket, DecodeBudget& budget) {
  const auto file = std::filesystem::temp_directory_path() / ("mvmedia-" + newUuidText());
  platform::fs::writeFileAtomically(file, data, {.mode = 0600});
  // Deletes the temporary file after the decode, whether that returns or throws.
  struct Remove {
    std::filesystem::path file;
    ~Remove() {
      std::error_code ignored;
      std::filesystem::remove(file, ignored);
    }
  } const remove{file};
  return decode(file, bucket, budget);
}

std::optional<PixelSize> pixelSize(const std::filesystem::path& file) {
  const auto data = readWhole(file);
  if (!data) return std::nullopt;
  const auto reader = openReader(*data);
  if (!reader) return std::nullopt;
  // Only the header information is used: no rows are read, and the decode limits are not applied
  // here.
  const Probe info = reader->probe();
  if (info.width <= 0 || info.height <= 0) return std::nullopt;
  return shownSize(info);
}

std::optional<std::string> fileExtension(platform::ByteView data) {
  data = data.subspan(0, std::min<std::size_t>(data.size(), 32));
  // The tests below reach up to byte 11 without checking bounds, so twelve bytes are the least
  // they need.
  if (data.size() < 12) return std::nullopt;
  const auto is = [&](std::size_t at, std::string_view text) {
    return std::equal(text.begin(), text.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
  };
  if (is(0, "GIF")) return "gif";
  if (is(0, "RIFF") && is(8, "WEBP")) return "webp";
  if (data[0] == 0x89 && is(1, "PNG")) return "png";
  if (data[0] == 0xFF && data[1] == 0xD8) return "jpg";
  if (!is(4, "ftyp")) return std::nullopt;
  // After "ftyp" the four bytes from 8 name the brand. A byte outside ASCII empties it, which
  // matches no known brand and ends as "mp4", like any unlisted one.
  std::string brand;
  for (std::size_t i = 8; i < 12; ++i) {
    if (data[i] > 0x7F) {
      brand.clear();
      break;
    }
    brand.push_back(static_cast<char>(data[i]));
  }
  static constexpr std::array<std::string_view, 7> kHeic{"heic", "heix", "hevc", "heim",
                                                         "heis", "mif1", "msf1"};
  if (std::find(kHeic.begin(), kHeic.end(), brand) != kHeic.end()) return "heic";
  if (brand == "avif" || brand == "avis") return "avif";
  if (brand == "qt  ") return "mov";
  if (brand == "M4A " || brand == "M4B ") return "m4a";
  return "mp4";
}

std::optional<std::string> fileExtension(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::array<char, 32> buffer{};
  in.read(buffer.data(), buffer.size());
  // A file shorter than 32 bytes fails the read but still fills part of the buffer, so the count
  // decides: 20 bytes are examined as 20, without the zeros behind them.
  const auto count = static_cast<std::size_t>(in.gcount());
  if (count < 12) return std::nullopt;
  return fileExtension(
      platform::ByteView(reinterpret_cast<const std::uint8_t*>(buffer.data()), count));
}

std::optional<std::string> type(std::string_view extension) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kTypes{{
      {"jpg", "public.jpeg"},
      {"jpeg", "public.jpeg"},
      {"png", "public.png"},
      {"gif", "com.compuserve.gif"},
      {"webp", "org.webmproject.webp"},
      {"heic", "public.heic"},
      {"avif", "public.avif"},
      {"mp4", "public.mpeg-4"},
      {"mov", "com.apple.quicktime-movie"},
      {"m4a", "com.apple.m4a-audio"},
      {"txt", "public.plain-text"},
      {"dat", "public.data"},
  }};
  // Only ASCII letters are folded, whatever the locale: "JPEG" finds "public.jpeg". The extension
  // comes without its dot, as ".jpg" matches nothing.
  std::string lower(extension);
  for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  for (const auto& [name, uti] : kTypes) {
    if (name == lower) return std::string(uti);
  }
  return std::nullopt;
}

}  // namespace MarvaneMedia::MediaDecoder
