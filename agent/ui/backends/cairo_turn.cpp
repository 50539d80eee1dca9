#include "agent/ui/backends/internal/cairo_turn.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define MARVANE_TURN_AVX2 1
#endif

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace ui::backends::internal {

namespace {

// Premultiplied `s` over `d` as pixman composites it: each channel s + d × (255 − s's alpha)
// ÷ 255, rounded to the nearest, two channels at a time, the sum held at 255.
inline std::uint32_t overPixel(std::uint32_t s, std::uint32_t d) {
  constexpr std::uint32_t kPair = 0x00FF00FF, kRounding = 0x00800080, kCarries = 0x10000100;
  const std::uint32_t ia = 255 - (s >> 24);
  const auto times = [&](std::uint32_t pair) {
    const std::uint32_t t = pair * ia + kRounding;
    return ((t + ((t >> 8) & kPair)) >> 8) & kPair;
  };
  const auto plus = [](std::uint32_t a, std::uint32_t b) {
    std::uint32_t t = a + b;
    t |= kCarries - ((t >> 8) & kPair);
    return t & kPair;
  };
  return plus(times(d & kPair), s & kPair) | plus(times((d >> 8) & kPair), (s >> 8) & kPair) << 8;
}

// The blend of four premultiplied pixels by weights in 256ths along each side, as pixman's
// bilinear filter gives it: each channel the weighted sum in 65536ths, rounded down. Two
// channels at a time, in lanes of 32 bits.
inline std::uint32_t bilinearPixel(std::uint32_t tl, std::uint32_t tr, std::uint32_t bl,
                                   std::uint32_t br, std::uint32_t dx, std::uint32_t dy) {
  const std::uint64_t wtl = (256 - dx) * (256 - dy), wtr = dx * (256 - dy), wbl = (256 - dx) * dy,
                      wbr = dx * dy;
  const auto lanes = [](std::uint32_t p) {
    return (std::uint64_t{p} & 0xFF) | (std::uint64_t{p & 0x00FF0000} << 16);
  };
  const auto blend = [&](int shift) {
    const std::uint64_t sum = lanes(tl >> shift) * wtl + lanes(tr >> shift) * wtr +
                              lanes(bl >> shift) * wbl + lanes(br >> shift) * wbr;
    return static_cast<std::uint32_t>(((sum >> 16) & 0xFF) | ((sum >> 32) & 0x00FF0000));
  };
  return blend(0) | blend(8) << 8;
}

// Where a turned stamp's pixel samples its raster: the two rows of two neighbours (`upper` the
// top-left pixel in its low half, the top-right in its high half; `lower` so) and the weights
// of the right and the lower ones in 128ths.
struct TurnSample {
  std::uint64_t upper = 0, lower = 0;
  std::uint32_t dx = 0, dy = 0;
  bool clear() const { return (upper | lower) == 0; }
};

// The sample whose top-left neighbour is at (sx, sy), 16.16 fixed point. With `kInside`, its
// four neighbours are known to lie inside the raster.
template <bool kInside>
inline TurnSample sampleAt(const TurnedRaster& raster, std::int64_t sx, std::int64_t sy) {
  const std::int64_t x0 = sx >> 16, y0 = sy >> 16, stride = raster.stride;
  TurnSample s{.dx = static_cast<std::uint32_t>(sx >> 9) & 0x7F,
               .dy = static_cast<std::uint32_t>(sy >> 9) & 0x7F};
  if (kInside || (x0 >= 0 && y0 >= 0 && x0 + 1 < raster.width && y0 + 1 < raster.height)) {
    const unsigned char* row = raster.pixels + y0 * stride + x0 * 4;
    std::memcpy(&s.upper, row, 8);
    std::memcpy(&s.lower, row + stride, 8);
    return s;
  }
  const auto at = [&](std::int64_t x, std::int64_t y) -> std::uint64_t {
    if (x < 0 || y < 0 || x >= raster.width || y >= raster.height) return 0;
    std::uint32_t px;
    std::memcpy(&px, raster.pixels + y * stride + x * 4, 4);
    return px;
  };
  s.upper = at(x0, y0) | at(x0 + 1, y0) << 32;
  s.lower = at(x0, y0 + 1) | at(x0 + 1, y0 + 1) << 32;
  return s;
}

// The kernels' rows: `count` pixels from `out` on, the first sampling at (fx, fy). Each is kept
// apart from its callers so that its steps stay in registers.
using RowFunction = void (*)(const TurnedRaster&, std::int64_t, std::int64_t, std::int64_t,
                             std::int64_t, std::int64_t, unsigned char*);

template <bool kInside>
[[gnu::noinline]] void scalarRow(const TurnedRaster& raster, std::int64_t fx, std::int64_t fy,
                                 std::int64_t stepX, std::int64_t stepY, std::int64_t count,
                                 unsigned char* out) {
  const auto low = [](std::uint64_t v) { return static_cast<std::uint32_t>(v); };
  for (std::int64_t n = 0; n < count; ++n, fx += stepX, fy += stepY, out += 4) {
    const TurnSample s = sampleAt<kInside>(raster, fx, fy);
    if (s.clear()) continue;
    std::uint32_t below;
    std::memcpy(&below, out, 4);
    const std::uint32_t px = overPixel(bilinearPixel(low(s.upper), low(s.upper >> 32), low(s.lower),
                                                     low(s.lower >> 32), s.dx << 1, s.dy << 1),
                                       below);
    std::memcpy(out, &px, 4);
  }
}

#if defined(__SSE2__)
// Four pixels' channels `s` (lanes of 16 bits) over `d`'s, as `overPixel` composites them.
inline __m128i sse2Over(__m128i s, __m128i d) {
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
  __m128i t = _mm_add_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), alpha)),
                            _mm_set1_epi16(0x80));
  t = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
  return _mm_add_epi16(t, s);
}

// A sample's channels blended as `bilinearPixel` blends them, in lanes of 32 bits: the rows
// first, in lanes of 16 (upper × 128 + (lower − upper) × dy is at most 255 × 128, so the sum
// wraps back to it), then the sides, weighed and summed in one step.
inline __m128i sse2Blend(const TurnSample& s) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i upper = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(s.upper)), zero);
  const __m128i lower = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(s.lower)), zero);
  const __m128i rows = _mm_add_epi16(
      _mm_slli_epi16(upper, 7),
      _mm_mullo_epi16(_mm_sub_epi16(lower, upper), _mm_set1_epi16(static_cast<short>(s.dy))));
  const __m128i sides = _mm_unpacklo_epi16(rows, _mm_srli_si128(rows, 8));
  return _mm_srli_epi32(
      _mm_madd_epi16(sides, _mm_set1_epi32(static_cast<int>(s.dx << 16 | (128 - s.dx)))), 14);
}

// Two pixels side by side (the first in the low half): their samples blended and composited
// over `below` as `overPixel` composites them (a clear sample leaves its pixel as it was).
inline std::uint64_t sse2Pixels(const TurnSample& first, const TurnSample& second,
                                std::uint64_t below) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i px = _mm_packs_epi32(sse2Blend(first), sse2Blend(second));
  const __m128i d = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(below)), zero);
  return static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_packus_epi16(sse2Over(px, d), zero)));
}

// Two pixels at a time, the last alone where the count is odd; two whose neighbours are all
// clear are left as they are.
template <bool kInside>
[[gnu::noinline]] void sse2Row(const TurnedRaster& raster, std::int64_t fx, std::int64_t fy,
                               std::int64_t stepX, std::int64_t stepY, std::int64_t count,
                               unsigned char* out) {
  for (std::int64_t n = 0; n < count; n += 2, fx += 2 * stepX, fy += 2 * stepY, out += 8) {
    const TurnSample one = sampleAt<kInside>(raster, fx, fy);
    if (n + 1 == count) {
      if (one.clear()) return;
      std::uint32_t below;
      std::memcpy(&below, out, 4);
      const auto px = static_cast<std::uint32_t>(sse2Pixels(one, {}, below));
      std::memcpy(out, &px, 4);
      return;
    }
    const TurnSample two = sampleAt<kInside>(raster, fx + stepX, fy + stepY);
    if (one.clear() && two.clear()) continue;
    std::uint64_t below;
    std::memcpy(&below, out, 8);
    const std::uint64_t px = sse2Pixels(one, two, below);
    std::memcpy(out, &px, 8);
  }
}
#endif

#if defined(MARVANE_TURN_AVX2)
// Eight pixels' channels `s` (lanes of 16 bits) over `d`'s, as `overPixel` composites them.
[[gnu::target("avx2")]] inline __m256i avx2Over(__m256i s, __m256i d) {
  const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
  __m256i t =
      _mm256_add_epi16(_mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(255), alpha)),
                       _mm256_set1_epi16(0x80));
  t = _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
  return _mm256_add_epi16(t, s);
}

// Two samples' channels blended as `sse2Blend` blends one's, one in each half: `up` and `down`
// their two rows of neighbours, `dy` and `sides` the four samples' weights in lanes of 32 bits
// (the lower's twice over, the left's beside the right's), `pick` which two samples they are.
[[gnu::target("avx2")]] inline __m256i avx2Blend(__m128i up, __m128i down, __m256i dy,
                                                 __m256i sides, __m256i pick) {
  const __m256i u = _mm256_cvtepu8_epi16(up), l = _mm256_cvtepu8_epi16(down);
  const __m256i rows = _mm256_add_epi16(
      _mm256_slli_epi16(u, 7),
      _mm256_mullo_epi16(_mm256_sub_epi16(l, u), _mm256_permutevar8x32_epi32(dy, pick)));
  const __m256i pairs = _mm256_unpacklo_epi16(rows, _mm256_srli_si256(rows, 8));
  return _mm256_srli_epi32(_mm256_madd_epi16(pairs, _mm256_permutevar8x32_epi32(sides, pick)), 14);
}

// Four pixels a register inside the raster, each as `sse2Pixels` blends and composites it: the
// samples' weights from their places stepped in lanes of 32 bits (inside, a place is below
// 32767 × 65536, the widest image Cairo makes), their neighbours read two samples to a
// register, pixels 0 and 2 blended in one and 1 and 3 in the other, so that packing the two
// lays the pixels in the order the target's bytes widen in. The last few go two at a time.
[[gnu::target("avx2"), gnu::noinline]] void avx2Row(const TurnedRaster& raster, std::int64_t fx,
                                                    std::int64_t fy, std::int64_t stepX,
                                                    std::int64_t stepY, std::int64_t count,
                                                    unsigned char* out) {
  const std::int64_t quads = count / 4;
  if (quads > 0) {
    const auto lane = [](std::int64_t v) { return static_cast<int>(static_cast<std::int32_t>(v)); };
    __m128i x =
        _mm_setr_epi32(lane(fx), lane(fx + stepX), lane(fx + 2 * stepX), lane(fx + 3 * stepX));
    __m128i y =
        _mm_setr_epi32(lane(fy), lane(fy + stepY), lane(fy + 2 * stepY), lane(fy + 3 * stepY));
    const __m128i stepsX = _mm_set1_epi32(lane(4 * stepX)),
                  stepsY = _mm_set1_epi32(lane(4 * stepY));
    const __m128i fraction = _mm_set1_epi32(0x7F);
    const __m256i evens = _mm256_setr_epi32(0, 0, 0, 0, 2, 2, 2, 2);
    const __m256i odds = _mm256_setr_epi32(1, 1, 1, 1, 3, 3, 3, 3);
    // Held apart from `raster`, whose fields the stores to the target could otherwise be.
    const unsigned char* const upper = raster.pixels;
    const std::int64_t stride = raster.stride;
    const unsigned char* const lower = upper + stride;
    for (std::int64_t q = 0; q < quads; ++q, out += 16) {
      // Neighbours read as the two kernels before read them, two samples to a register.
      const auto place = [&](std::int64_t k) {
        return ((fy + k * stepY) >> 16) * stride + ((fx + k * stepX) >> 16) * 4;
      };
      const std::int64_t o0 = place(0), o1 = place(1), o2 = place(2), o3 = place(3);
      const auto two = [](const unsigned char* a, const unsigned char* b) {
        return _mm_castpd_si128(
            _mm_loadh_pd(_mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a))),
                         reinterpret_cast<const double*>(b)));
      };
      const __m128i upperEvens = two(upper + o0, upper + o2);
      const __m128i upperOdds = two(upper + o1, upper + o3);
      const __m128i lowerEvens = two(lower + o0, lower + o2);
      const __m128i lowerOdds = two(lower + o1, lower + o3);
      fx += 4 * stepX;
      fy += 4 * stepY;
      const __m128i dx = _mm_and_si128(_mm_srli_epi32(x, 9), fraction);
      const __m128i dy = _mm_and_si128(_mm_srli_epi32(y, 9), fraction);
      x = _mm_add_epi32(x, stepsX);
      y = _mm_add_epi32(y, stepsY);
      const __m128i any =
          _mm_or_si128(_mm_or_si128(upperEvens, upperOdds), _mm_or_si128(lowerEvens, lowerOdds));
      if (_mm_testz_si128(any, any)) continue;
      // The weights of the right and the lower neighbours, and the left's beside the right's.
      const __m256i dy16 = _mm256_castsi128_si256(_mm_or_si128(dy, _mm_slli_epi32(dy, 16)));
      const __m256i sides = _mm256_castsi128_si256(
          _mm_or_si128(_mm_slli_epi32(dx, 16), _mm_sub_epi32(_mm_set1_epi32(128), dx)));
      const __m256i px = _mm256_packs_epi32(avx2Blend(upperEvens, lowerEvens, dy16, sides, evens),
                                            avx2Blend(upperOdds, lowerOdds, dy16, sides, odds));
      const __m256i d =
          _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(out)));
      const __m256i sum = avx2Over(px, d);
      // Each half packs to its 8 bytes; the two halves' are brought together.
      const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(sum, sum), 0x08);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(packed));
    }
  }
  if (quads * 4 < count) sse2Row<true>(raster, fx, fy, stepX, stepY, count - quads * 4, out);
}
#endif

// Straight rows: a stamp's pixels over the target's, one for one. Clear pixels are left as they
// are a register at a time (a plant's shadow is an ellipse in its box).
void scalarOver(const unsigned char* from, std::int64_t count, unsigned char* out) {
  for (std::int64_t n = 0; n < count; ++n, from += 4, out += 4) {
    std::uint32_t s, d;
    std::memcpy(&s, from, 4);
    if (s == 0) continue;
    std::memcpy(&d, out, 4);
    d = overPixel(s, d);
    std::memcpy(out, &d, 4);
  }
}

#if defined(__SSE2__)
void sse2OverRow(const unsigned char* from, std::int64_t count, unsigned char* out) {
  const __m128i zero = _mm_setzero_si128();
  std::int64_t n = 0;
  for (; n + 4 <= count; n += 4, from += 16, out += 16) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(s, zero)) == 0xFFFF) continue;
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
    const __m128i low = sse2Over(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i high = sse2Over(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(low, high));
  }
  scalarOver(from, count - n, out);
}
#endif

#if defined(MARVANE_TURN_AVX2)
// Eight pixels a register: widened and packed again within each half, so they keep their order.
[[gnu::target("avx2")]] void avx2OverRow(const unsigned char* from, std::int64_t count,
                                         unsigned char* out) {
  const __m256i zero = _mm256_setzero_si256();
  std::int64_t n = 0;
  for (; n + 8 <= count; n += 8, from += 32, out += 32) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
    if (_mm256_testz_si256(s, s)) continue;
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out));
    const __m256i low = avx2Over(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
    const __m256i high = avx2Over(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_packus_epi16(low, high));
  }
  sse2OverRow(from, count - n, out);
}
#endif

template <bool kInside>
RowFunction rowFunction(TurnKernel kernel) {
  switch (kernel) {
#if defined(MARVANE_TURN_AVX2)
    case TurnKernel::avx2:  // the raster's edges two at a time
      return kInside ? &avx2Row : &sse2Row<false>;
#endif
#if defined(__SSE2__)
    case TurnKernel::sse2:
      return &sse2Row<kInside>;
#endif
    default:
      return &scalarRow<kInside>;
  }
}

// The steps n of [0, count) at which f + n × step lies in [from, to): a row's pixels whose
// samples land within a band of the raster, found once instead of tested at each pixel.
inline std::pair<std::int64_t, std::int64_t> stepsWithin(std::int64_t f, std::int64_t step,
                                                         std::int64_t from, std::int64_t to,
                                                         std::int64_t count) {
  const auto floorDiv = [](std::int64_t a, std::int64_t b) {  // b > 0
    return a / b - (a % b != 0 && a < 0 ? 1 : 0);
  };
  std::int64_t first = 0, end = count;
  if (step == 0) {
    if (f < from || f >= to) end = 0;
  } else if (step > 0) {
    first = -floorDiv(f - from, step);  // the least n with f + n × step >= from
    end = -floorDiv(f - to, step);      // the least n with f + n × step >= to
  } else {
    first = floorDiv(f - to, -step) + 1;  // past the last n with f + n × step >= to
    end = floorDiv(f - from, -step) + 1;  // past the last n with f + n × step >= from
  }
  first = std::clamp<std::int64_t>(first, 0, count);
  return {first, std::clamp<std::int64_t>(end, first, count)};
}

using Steps = std::pair<std::int64_t, std::int64_t>;

Steps meet(const Steps& a, const Steps& b) {
  const std::int64_t first = std::max(a.first, b.first);
  return {first, std::max(first, std::min(a.second, b.second))};
}

constexpr std::int64_t kFixedOne = 65536;

}  // namespace

std::vector<TurnKernel> usableTurnKernels() {
  std::vector<TurnKernel> kernels{TurnKernel::scalar};
#if defined(__SSE2__)
  kernels.push_back(TurnKernel::sse2);
#endif
#if defined(MARVANE_TURN_AVX2)
  if (__builtin_cpu_supports("avx2")) kernels.push_back(TurnKernel::avx2);
#endif
  return kernels;
}

TurnKernel fastestTurnKernel() {
  static const TurnKernel kFastest = usableTurnKernels().back();
  return kFastest;
}

void overRow(TurnKernel kernel, const unsigned char* from, std::int64_t count, unsigned char* out) {
  switch (kernel) {
#if defined(MARVANE_TURN_AVX2)
    case TurnKernel::avx2:
      avx2OverRow(from, count, out);
      return;
#endif
#if defined(__SSE2__)
    case TurnKernel::sse2:
      sse2OverRow(from, count, out);
      return;
#endif
    default:
      scalarOver(from, count, out);
  }
}

void turnRun(TurnKernel kernel, const TurnedRaster& raster, TurnReach reach, const TurnedRow& row,
             unsigned char* out) {
  if (row.count > 0)
    (reach == TurnReach::inside ? rowFunction<true>(kernel) : rowFunction<false>(kernel))(
        raster, row.fx, row.fy, row.stepX, row.stepY, row.count, out);
}

void turnRow(TurnKernel kernel, const TurnedRaster& raster, const std::array<int, 4>& ink,
             const TurnedRow& row, unsigned char* out) {
  if (ink[2] <= 0 || ink[3] <= 0 || row.count <= 0) return;
  const auto across = [&](std::int64_t from, std::int64_t to) {
    return stepsWithin(row.fx, row.stepX, from * kFixedOne, to * kFixedOne, row.count);
  };
  const auto down = [&](std::int64_t from, std::int64_t to) {
    return stepsWithin(row.fy, row.stepY, from * kFixedOne, to * kFixedOne, row.count);
  };
  // The span whose samples' top-left neighbours lie where one of the four may be ink, and
  // within it the steps whose four all lie inside the raster (read without bounds tests), only
  // at the span's ends past it, if at all.
  const Steps span = meet(across(ink[0] - 1, ink[0] + ink[2]), down(ink[1] - 1, ink[1] + ink[3]));
  if (span.first >= span.second) return;
  // Ink a pixel in from every edge keeps the whole span inside.
  const bool margined = ink[0] >= 1 && ink[1] >= 1 && ink[0] + ink[2] < raster.width &&
                        ink[1] + ink[3] < raster.height;
  const Steps inside =
      margined ? span : meet(span, meet(across(0, raster.width - 1), down(0, raster.height - 1)));
  const std::int64_t innerFirst = std::min(inside.first, span.second);
  const std::int64_t innerLast = std::clamp(inside.second, innerFirst, span.second);
  const auto run = [&](RowFunction f, std::int64_t from, std::int64_t to) {
    if (from < to)
      f(raster, row.fx + from * row.stepX, row.fy + from * row.stepY, row.stepX, row.stepY,
        to - from, out + from * 4);
  };
  run(rowFunction<false>(kernel), span.first, innerFirst);
  run(rowFunction<true>(kernel), innerFirst, innerLast);
  run(rowFunction<false>(kernel), innerLast, span.second);
}

}  // namespace ui::backends::internal
