/*
 * Draws single frames of a parsed Lottie animation into RGBA bitmaps and keeps the last one for
 * reuse. Loading copies the size, rate, frame count and markers out of rlottie, so the getters do
 * not go back to it. Settings go straight to rlottie and mark the kept bitmap as stale; rendering
 * then either hands that bitmap back or draws a new one. Settings for a frame therefore have to be
 * applied before it is rendered.
 */
#include "agent/screens/ember/runtime/vector_animation.hpp"

#include <rlottie.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace MarvaneEmber {
namespace {
constexpr int kLargestSide = 8192;
}

std::unique_ptr<VectorAnimation> VectorAnimation::load(const CheckedLottie& document,
                                                       const std::string& key) {
  auto animation = rlottie::Animation::loadFromData(document.text, key, "", true);
  // An animation without frames is refused here because render() subtracts one from the unsigned
  // frame count, which would wrap at zero.
  if (!animation || animation->totalFrame() == 0) return nullptr;
  std::unique_ptr<VectorAnimation> out(new VectorAnimation());
  size_t w = 0, h = 0;
  animation->size(w, h);
  out->width_ = static_cast<double>(w);
  out->height_ = static_cast<double>(h);
  out->frameRate_ = animation->frameRate();
  out->frameCount_ = animation->totalFrame();
  // Markers are keyed by name, so of two with the same name the later one stays.
  for (const auto& [name, start, end] : animation->markers())
    out->markers_[name] = Segment{static_cast<double>(start), static_cast<double>(end)};
  out->animation_ = std::move(animation);
  return out;
}

// Defined here, where rlottie::Animation is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
VectorAnimation::~VectorAnimation() = default;

void VectorAnimation::apply(const PropertySetting& setting) {
  switch (setting.kind) {
    case PropertySetting::Kind::scale: {
      const auto s = static_cast<float>(setting.scale);
      animation_->setValue<rlottie::Property::TrScale>(setting.keyPath, rlottie::Size(s, s));
      break;
    }
    case PropertySetting::Kind::fill:
      animation_->setValue<rlottie::Property::FillColor>(
          setting.keyPath, rlottie::Color(static_cast<float>(setting.color.red),
                                          static_cast<float>(setting.color.green),
                                          static_cast<float>(setting.color.blue)));
      break;
  }
  changed_ = true;
}

void VectorAnimation::apply(const std::vector<PropertySetting>& settings) {
  for (const auto& s : settings) apply(s);
}

MarvaneMedia::SharedBitmap VectorAnimation::render(double frame, int width, int height) {
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return nullptr;
  // Casting a NaN or a negative number to an unsigned index is undefined, so the frame is made
  // valid first. With 60 frames, 59.6 rounds to 60 and is held to 59; -3 and NaN both give 0.
  const double held = std::isfinite(frame)
                          ? std::clamp(std::round(frame), 0.0, static_cast<double>(frameCount_ - 1))
                          : 0.0;
  const auto frameNo = static_cast<std::size_t>(held);
  if (last_ && !changed_ && frameNo == lastFrame_ && width == lastWidth_ && height == lastHeight_)
    return last_;
  if (changed_ && last_ && frameNo == lastFrame_ && width == lastWidth_ && height == lastHeight_) {
    // rlottie would draw its old scene again: a one-pixel frame makes it build the scene anew.
    std::uint32_t pixel = 0;
    rlottie::Surface scratch(&pixel, 1, 1, 4);
    animation_->renderSync(frameNo, scratch);
  }
  std::vector<std::uint32_t> argb(static_cast<std::size_t>(width) * height);
  rlottie::Surface surface(argb.data(), width, height, static_cast<size_t>(width) * 4);
  animation_->renderSync(frameNo, surface);

  // rlottie writes premultiplied ARGB words; a bitmap holds red, green, blue, alpha bytes.
  auto bitmap = std::make_shared<MarvaneMedia::Bitmap>();
  bitmap->width = width;
  bitmap->height = height;
  bitmap->bytesPerRow = static_cast<std::size_t>(width) * 4;
  bitmap->alpha = MarvaneMedia::BitmapAlpha::premultipliedLast;
  bitmap->pixels.resize(bitmap->bytesPerRow * height);
  std::uint8_t* out = bitmap->pixels.data();
  // Shifting the word's value gives the same byte order on any machine: 0x80402010 is stored as
  // 40, 20, 10, 80.
  for (std::uint32_t word : argb) {
    *out++ = static_cast<std::uint8_t>(word >> 16);
    *out++ = static_cast<std::uint8_t>(word >> 8);
    *out++ = static_cast<std::uint8_t>(word);
    *out++ = static_cast<std::uint8_t>(word >> 24);
  }
  // The frame and size are recorded together with the bitmap, since the reuse test above compares
  // all of them.
  changed_ = false;
  lastFrame_ = frameNo;
  lastWidth_ = width;
  lastHeight_ = height;
  last_ = std::move(bitmap);
  return last_;
}

}  // namespace MarvaneEmber
