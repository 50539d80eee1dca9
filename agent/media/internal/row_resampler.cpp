#include "agent/media/internal/row_resampler.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace MarvaneMedia::internal {

RowResampler::Axis RowResampler::axis(int source, int target) {
  Axis axis;
  axis.spans.resize(static_cast<std::size_t>(target));
  axis.weights.reserve(static_cast<std::size_t>(source) + 2 * static_cast<std::size_t>(target));
  const double step = static_cast<double>(source) / target;
  for (int i = 0; i < target; ++i) {
    const double begin = i * step;
    const double end = std::min<double>(source, (i + 1) * step);
    Span& span = axis.spans[static_cast<std::size_t>(i)];
    span.first = std::min(source - 1, static_cast<int>(std::floor(begin)));
    span.at = axis.weights.size();
    const int last =
        std::max(span.first, std::min(source - 1, static_cast<int>(std::ceil(end)) - 1));
    const double width = std::max(end - begin, 1e-9);
    for (int s = span.first; s <= last; ++s) {
      const double overlap = std::min<double>(end, s + 1) - std::max<double>(begin, s);
      axis.weights.push_back(static_cast<float>(std::max(overlap, 0.0) / width));
    }
    span.count = last - span.first + 1;
    if (span.count == 1) axis.weights.back() = 1.0F;
  }
  return axis;
}

RowResampler::RowResampler(int sourceWidth, int sourceHeight, int width, int height,
                           int orientation)
    : sourceWidth_(sourceWidth),
      sourceHeight_(sourceHeight),
      width_(width),
      height_(height),
      orientation_(orientation),
      upright_(orientation < 2 || orientation > 8),
      columns_(axis(sourceWidth, width)),
      rows_(axis(sourceHeight, height)),
      across_(static_cast<std::size_t>(width) * 4) {
  const bool turned = orientation > 4 && orientation <= 8;
  out_.width = turned ? height : width;
  out_.height = turned ? width : height;
}

std::size_t RowResampler::bytesHeld(std::int64_t sourceWidth, std::int64_t sourceHeight,
                                    std::int64_t width, std::int64_t height) {
  // A span each, and a weight for each source index it covers: each source index falls in at
  // most two spans, and each span covers at least one.
  const auto spanBytes = [](std::int64_t source, std::int64_t target) {
    return static_cast<std::size_t>(target * static_cast<std::int64_t>(sizeof(Span)) +
                                    4 * (2 * source + target));
  };
  // Output rows gathering at once: two when shrinking, more when a source row covers several.
  const std::int64_t open = std::min(height, (height + sourceHeight - 1) / sourceHeight + 1);
  const auto floatRow = static_cast<std::size_t>(width) * 4 * sizeof(float);
  return rgbaBytes(width * height) + floatRow * static_cast<std::size_t>(open + 1) +
         spanBytes(sourceWidth, width) + spanBytes(sourceHeight, height);
}

namespace {

// A pixel's four channels as one vector of floats: each channel's arithmetic is the same as one
// at a time, in the same order, four at once.
using Channels = float __attribute__((vector_size(16)));

}  // namespace

void RowResampler::across(const std::uint8_t* row) {
  // Horizontal pass into floats; the vertical pass sums these rows as they come.
  for (int x = 0; x < width_; ++x) {
    const Span& span = columns_.spans[static_cast<std::size_t>(x)];
    const float* weights = columns_.weightsOf(span);
    Channels sum = {0, 0, 0, 0};
    const std::uint8_t* px = row + static_cast<std::size_t>(span.first) * 4;
    for (int k = 0; k < span.count; ++k, px += 4) {
      const Channels value = {static_cast<float>(px[0]), static_cast<float>(px[1]),
                              static_cast<float>(px[2]), static_cast<float>(px[3])};
      sum += value * weights[k];
    }
    std::memcpy(across_.data() + static_cast<std::size_t>(x) * 4, &sum, sizeof sum);
  }
}

// A channel's sum (never below zero: the weights are not) rounded to the nearest, halves away
// from zero as std::lround does, and kept within a byte.
static std::uint8_t channelOf(float sum) {
  if (!(sum > 0)) return 0;
  if (sum >= 255) return 255;
  const int whole = static_cast<int>(sum);
  return static_cast<std::uint8_t>(whole + (sum - static_cast<float>(whole) >= 0.5F ? 1 : 0));
}

void RowResampler::place(int x, int y, const std::uint8_t* pixel) {
  const auto [px, py] = placedAt(x, y, width_, height_, orientation_);
  const auto at = (static_cast<std::size_t>(py) * out_.width + px) * 4;
  std::copy_n(pixel, 4, out_.rgba.begin() + static_cast<std::ptrdiff_t>(at));
}

void RowResampler::complete(int y, const std::vector<float>& sums) {
  std::uint8_t* direct = out_.rgba.data() + static_cast<std::size_t>(y) * width_ * 4;
  for (int x = 0; x < width_; ++x) {
    std::uint8_t pixel[4];
    for (int c = 0; c < 4; ++c) pixel[c] = channelOf(sums[static_cast<std::size_t>(x) * 4 + c]);
    if (upright_) {
      std::copy_n(pixel, 4, direct + static_cast<std::size_t>(x) * 4);
    } else {
      place(x, y, pixel);
    }
  }
}

void RowResampler::push(const std::uint8_t* row) {
  if (pushed_ >= sourceHeight_) return;
  // The output is made with the first row, so that a reader failing before it costs nothing.
  if (pushed_ == 0) out_.rgba.resize(static_cast<std::size_t>(width_) * height_ * 4);
  const int s = pushed_++;
  if (sourceWidth_ == width_ && sourceHeight_ == height_) {
    if (row == nullptr) return;  // the output starts transparent
    if (upright_) {
      std::copy_n(row, static_cast<std::size_t>(width_) * 4,
                  out_.rgba.begin() + static_cast<std::ptrdiff_t>(s) * width_ * 4);
    } else {
      for (int x = 0; x < width_; ++x) place(x, s, row + static_cast<std::size_t>(x) * 4);
    }
    next_ = s + 1;
    return;
  }
  // Output rows whose span starts here begin gathering; each adds this row with its weight, in
  // source order; those whose span ends here are done. A blank row adds nothing, and an output
  // row that gathered nothing stays as the output started: transparent.
  while (next_ + static_cast<int>(open_.size()) < height_ &&
         rows_.spans[static_cast<std::size_t>(next_) + open_.size()].first <= s) {
    Gathering fresh;
    if (!spare_.empty()) {
      fresh.sums = std::move(spare_.back());
      spare_.pop_back();
    }
    open_.push_back(std::move(fresh));
  }
  if (row != nullptr) gather(s, row);
  while (!open_.empty() && rows_.spans[static_cast<std::size_t>(next_)].last() == s) {
    Gathering& done = open_.front();
    if (done.touched) complete(next_, done.sums);
    ++next_;
    spare_.push_back(std::move(done.sums));
    open_.pop_front();
  }
}

void RowResampler::pushBlank() { push(nullptr); }

void RowResampler::gather(int s, const std::uint8_t* row) {
  across(row);
  for (std::size_t k = 0; k < open_.size(); ++k) {
    const Span& span = rows_.spans[static_cast<std::size_t>(next_) + k];
    if (s < span.first || s > span.last()) continue;
    const float weight = rows_.weightsOf(span)[s - span.first];
    Gathering& gathering = open_[k];
    if (!gathering.touched) {
      gathering.sums.assign(across_.size(), 0.0F);
      gathering.touched = true;
    }
    std::vector<float>& sums = gathering.sums;
    for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += across_[i] * weight;
  }
}

std::optional<RawImage> RowResampler::finish(bool hasAlpha) {
  if (pushed_ != sourceHeight_ || next_ != height_) return std::nullopt;
  out_.hasAlpha = hasAlpha;
  return std::move(out_);
}

RawImage resized(const RawImage& image, int width, int height) {
  if (width == image.width && height == image.height) return image;
  RowResampler rows(image.width, image.height, width, height);
  const auto stride = static_cast<std::size_t>(image.width) * 4;
  for (int y = 0; y < image.height; ++y) rows.push(image.rgba.data() + stride * y);
  return *rows.finish(image.hasAlpha);
}

}  // namespace MarvaneMedia::internal
