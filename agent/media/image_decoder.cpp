#include "agent/media/image_decoder.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <utility>

#include "agent/media/internal/raw_image.hpp"
#include "agent/media/media_uuid.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/safe_reader.hpp"

namespace MarvaneMedia::MediaDecoder {

namespace {

using internal::Probe;
using internal::RawImage;

enum class Format { jpeg, png, webp, gif };

std::optional<Format> formatOf(platform::ByteView data) {
  const auto extension = fileExtension(data);
  if (!extension) return std::nullopt;
  if (*extension == "jpg") return Format::jpeg;
  if (*extension == "png") return Format::png;
  if (*extension == "webp") return Format::webp;
  if (*extension == "gif") return Format::gif;
  return std::nullopt;
}

std::optional<Probe> probe(Format format, platform::ByteView data) {
  switch (format) {
    case Format::jpeg:
      return internal::probeJpeg(data);
    case Format::png:
      return internal::probePng(data);
    case Format::webp:
      return internal::probeWebp(data);
    case Format::gif:
      return internal::probeGif(data);
  }
  return std::nullopt;
}

std::optional<RawImage> pixels(Format format, platform::ByteView data, std::int64_t longest,
                               const internal::DecodeLimits& limits) {
  switch (format) {
    case Format::jpeg:
      return internal::decodeJpeg(data, longest, limits);
    case Format::png:
      return internal::decodePng(data, limits);
    case Format::webp:
      return internal::decodeWebp(data, longest, limits);
    case Format::gif:
      return internal::decodeGif(data, limits);
  }
  return std::nullopt;
}

PixelSize shownSize(const Probe& probe) {
  const bool turned = probe.orientation > 4;
  return {static_cast<double>(turned ? probe.height : probe.width),
          static_cast<double>(turned ? probe.width : probe.height)};
}

std::optional<platform::Bytes> readWhole(const std::filesystem::path& file) {
  // A missing file and one that cannot be read alike give nothing.
  return platform::fs::readFileIfPresent(file).valueOr(std::nullopt);
}

}  // namespace

SharedImage decodeMemory(platform::ByteView data, Bucket bucket) {
  const internal::DecodeLimits limits;
  const auto format = formatOf(data);
  if (!format) throw DecoderFailure();
  const auto info = probe(*format, data);
  if (!info || !internal::withinLimits(info->width, info->height, limits)) throw DecoderFailure();
  const PixelSize shown = shownSize(*info);
  const auto shownWidth = static_cast<std::int64_t>(shown.width);
  const auto shownHeight = static_cast<std::int64_t>(shown.height);
  const std::int64_t longest = MediaBucket::decodeSize(bucket, shownWidth, shownHeight);

  auto raw = pixels(*format, data, longest, limits);
  if (!raw || raw->width <= 0 || raw->height <= 0) throw DecoderFailure();
  // The longest side becomes `longest`, keeping the shape; sizes are of the upright picture.
  const double scale =
      std::min(1.0, static_cast<double>(longest) / std::max(shownWidth, shownHeight));
  // The longer side lands on `longest` exactly; the shorter one is truncated, so that a
  // width chosen for a bucket still reaches it.
  const auto side = [&](double length) {
    return length >= std::max(shown.width, shown.height)
               ? static_cast<int>(std::min<double>(length, static_cast<double>(longest)))
               : std::max(1, static_cast<int>(std::floor(length * scale + 1e-9)));
  };
  const int width = side(shown.width);
  const int height = side(shown.height);
  const bool turned = info->orientation > 4;
  RawImage sized = internal::resized(*raw, turned ? height : width, turned ? width : height);
  RawImage upright = internal::oriented(std::move(sized), info->orientation);

  auto bitmap = std::make_shared<Bitmap>();
  bitmap->width = upright.width;
  bitmap->height = upright.height;
  bitmap->bytesPerRow = static_cast<std::size_t>(upright.width) * 4;
  bitmap->alpha = upright.hasAlpha ? BitmapAlpha::premultipliedLast : BitmapAlpha::noneSkipLast;
  bitmap->pixels = std::move(upright.rgba);
  return std::make_shared<const MediaImage>(std::move(bitmap), bucket, shown);
}

SharedImage decode(const std::filesystem::path& file, Bucket bucket) {
  const auto data = readWhole(file);
  if (!data) throw DecoderFailure();
  return decodeMemory(*data, bucket);
}

SharedImage decode(const platform::Bytes& data, Bucket bucket) {
  const auto file = std::filesystem::temp_directory_path() / ("mvmedia-" + newUuidText());
  platform::fs::writeFileAtomically(file, data, {.mode = 0600});
  struct Remove {
    std::filesystem::path file;
    ~Remove() {
      std::error_code ignored;
      std::filesystem::remove(file, ignored);
    }
  } const remove{file};
  return decode(file, bucket);
}

std::optional<PixelSize> pixelSize(const std::filesystem::path& file) {
  const auto data = readWhole(file);
  if (!data) return std::nullopt;
  const auto format = formatOf(*data);
  if (!format) return std::nullopt;
  const auto info = probe(*format, *data);
  if (!info || info->width <= 0 || info->height <= 0) return std::nullopt;
  return shownSize(*info);
}

std::optional<std::string> fileExtension(platform::ByteView data) {
  data = data.subspan(0, std::min<std::size_t>(data.size(), 32));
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
  std::string lower(extension);
  for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  for (const auto& [name, uti] : kTypes) {
    if (name == lower) return std::string(uti);
  }
  return std::nullopt;
}

}  // namespace MarvaneMedia::MediaDecoder
