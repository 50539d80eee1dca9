#pragma once

// One reader per format, in two steps, so that a decode knows what it will hold before it
// allocates anything: the header gives the stored size and what rows the reader would hand out
// for the size wanted (scaling while decoding where the format can) and what it holds meanwhile;
// only then are the rows read, one at a time, into the resampler.
//
//   auto reader = internal::openReader(data);           // nullptr: no format decoded here
//   auto plan = reader->plan(longest, limits);          // RowPlan, or why it is refused
//   ... reserve plan.heldBytes and the resampler's share ...
//   RowResampler rows(plan.width, plan.height, width, height, orientation);
//   reader->read(rows);

#include <cstddef>
#include <cstdint>
#include <memory>
#include <variant>

#include "agent/media/decoder_failure.hpp"
#include "agent/media/internal/raw_image.hpp"
#include "platform/core/bytes.hpp"

namespace MarvaneMedia::internal {

class RowResampler;

// Library bookkeeping every decode holds besides its buffers: memory pools, the inflate window,
// Huffman and code tables, colour maps.
inline constexpr std::size_t kLibraryBytes = 1 << 20;

// The rows a reader will hand out, and everything it holds while it does (its library's
// buffers and its own, a frame it must hold whole), worked out from the header.
struct RowPlan {
  int width = 0;
  int height = 0;
  std::size_t heldBytes = 0;
};
using PlanOutcome = std::variant<RowPlan, DecoderFailure::Kind>;

class FormatReader {
 public:
  virtual ~FormatReader() = default;

  // The stored size and orientation, from the header.
  virtual Probe probe() const = 0;
  // The rows for a picture wanted at `longest` pixels on its longest side: scaled while decoding
  // where the format can, never below `longest`; tooLarge past the caps. Called once.
  virtual PlanOutcome plan(std::int64_t longest, const DecodeLimits& limits) = 0;
  // Hands every row of the plan to `rows`, top to bottom, as premultiplied RGBA; false on any
  // error. Called once, after a plan.
  virtual bool read(RowResampler& rows) = 0;
  // Whether the rows handed out carry alpha; known once read.
  virtual bool hasAlpha() const = 0;
};

// Each opens the header of its format; nullptr when it cannot be read. The bytes must outlive
// the reader.
std::unique_ptr<FormatReader> openJpeg(platform::ByteView data);
std::unique_ptr<FormatReader> openPng(platform::ByteView data);
std::unique_ptr<FormatReader> openWebp(platform::ByteView data);
std::unique_ptr<FormatReader> openGif(platform::ByteView data);

// Bytes of `pixels` pixels at four bytes each, for the plans.
inline std::size_t rgbaBytes(std::int64_t pixels) { return static_cast<std::size_t>(pixels) * 4; }

}  // namespace MarvaneMedia::internal
