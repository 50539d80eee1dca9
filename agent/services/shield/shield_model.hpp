#pragma once

// One loaded classification model and the person finder, over OpenCV's DNN and object
// detection (kept out of this header: only opencv_model.cpp includes them).
//
//   auto model = ShieldModel::load(onnxBytes, labels, {224, 224});
//   if (!model) return couldntLoad("load: " + model.error());
//   std::vector<Reading> readings = model->readings(image, rects);
//
// A model takes a batch of RGB images of its input size, each channel scaled to 0 to 1, in
// the layout N x 3 x height x width, and gives N x (number of labels) scores of 0 to 1, in the
// order of its labels.

#include <memory>
#include <string>
#include <vector>

#include "agent/services/shield/shield_geometry.hpp"
#include "agent/services/shield/shield_scoring.hpp"
#include "platform/core/bytes.hpp"
#include "platform/core/outcome.hpp"
#include "platform/desktop/capture.hpp"

namespace MacAIShield {

class ShieldModel {
 public:
  struct InputSize {
    int width = 0;
    int height = 0;
  };

  // Reads the network from the ONNX bytes and runs it once on a blank input, so a model whose
  // output does not give one score per label is refused here. The error says why.
  static platform::Outcome<ShieldModel, std::string> load(platform::ByteView onnx,
                                                          std::vector<std::string> labels,
                                                          InputSize input);

  const std::vector<std::string>& labels() const;
  InputSize input() const;

  // How the rectangles go through the network: one run each (the cheaper: a batch of N makes
  // every layer's output N times larger, out of the processor's caches, and a batch whose size
  // changes from look to look has the network's buffers made again), or one run for all of
  // them, kept to measure the two side by side.
  enum class Passes : bool { oneEach, oneForAll };
  // Whether rectangles that stretch to the same pixels (blank tiles, one picture in two windows
  // of one size) go through the network once, all taking that reading, or once each.
  enum class SameInputs : bool { readEach, readOnce };
  struct Runs {
    Passes passes = Passes::oneEach;
    SameInputs sameInputs = SameInputs::readOnce;
  };

  // One reading per rectangle, in order. A rectangle is clipped to the image (one wholly
  // outside it stands for the whole image) and stretched to the input size. A failed run gives
  // one empty reading per rectangle.
  // Not thread-safe: call from one queue.
  std::vector<Reading> readings(const platform::desktop::Image& image,
                                const std::vector<ShieldRect>& rects, Runs runs) const;
  std::vector<Reading> readings(const platform::desktop::Image& image,
                                const std::vector<ShieldRect>& rects) const {
    return readings(image, rects, Runs{});
  }

 private:
  struct Impl;
  explicit ShieldModel(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}
  std::shared_ptr<Impl> impl_;
};

// The whole bodies of people in an image, found with the stock person detector (no model file):
// boxes in the image's pixels whose detection weight is at least 0.3.
std::vector<ShieldRect> findPeople(const platform::desktop::Image& image);
// The same within a part of the image (the boxes in the whole image's pixels), found at the
// sizes the whole image would find them.
std::vector<ShieldRect> findPeople(const platform::desktop::Image& image, const ShieldRect& within);

}  // namespace MacAIShield
