#pragma once

// The animation files the mascot plays are Lottie documents, drawn by the rlottie library.
// rlottie trusts its input, so nothing reaches it before this check: a document is read
// with the house's JSON coder, held to the small part of Lottie the mascot uses, and
// written out again in the form rlottie reads (each object's "ty" first).
//
//   auto checked = checkLottie(bytes);
//   if (!checked) return checked.error();          // LottieRefusal: why, for the log
//   auto animation = VectorAnimation::load(checked->text, "ember");
//
// The part held to: a version ("v"), shape layers only (no pictures, text, precompositions or
// expressions); groups, paths, ellipses, rectangles, fills, strokes and transforms in them; every
// number finite; a bounded artboard, frame rate, length, nesting and size; markers with names.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/bytes.hpp"
#include "platform/core/outcome.hpp"

namespace MarvaneEmber {

struct LottieLimits {
  double maxSide = 4096;      // artboard width and height, points
  double maxFrameRate = 240;  // frames per second
  double maxFrames = 100000;  // op - ip
  int maxDepth = 24;          // nesting of groups within a layer
  std::size_t maxLayers = 64;
  std::size_t maxItems = 20000;     // shapes and transforms over the whole document
  std::size_t maxVertices = 4096;   // vertices of one path
  std::size_t maxKeyframes = 4096;  // keyframes of one property
  std::size_t maxBytes = 8u << 20;
};

struct CheckedLottie {
  // The document as rlottie reads it.
  std::string text;
  double width = 0;
  double height = 0;
  double frameRate = 0;
  double inPoint = 0;
  double outPoint = 0;
};

struct LottieRefusal {
  // Where the document left the part held to, and how ("layers[0].shapes[2]: unknown
  // shape type \"im\"").
  std::string reason;
  bool operator==(const LottieRefusal&) const = default;
};

platform::Outcome<CheckedLottie, LottieRefusal> checkLottie(platform::ByteView bytes,
                                                            const LottieLimits& limits = {});

}  // namespace MarvaneEmber
