// The one file that includes OpenCV.
#include <cstdint>
#include <cstring>
#include <opencv2/core.hpp>
#include <opencv2/core/utils/logger.hpp>
#include <opencv2/dnn.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include "agent/services/shield/shield_model.hpp"

namespace MacAIShield {

struct ShieldModel::Impl {
  mutable cv::dnn::Net net;
  std::vector<std::string> labels;
  InputSize input;
};

namespace {

// The image as OpenCV's view of the same pixels (no copy).
cv::Mat viewOf(const platform::desktop::Image& image) {
  return cv::Mat(image.height, image.width, CV_8UC4, const_cast<std::uint8_t*>(image.bgra.data()),
                 image.stride());
}

cv::Rect clipped(const ShieldRect& rect, int width, int height) {
  const ShieldRect inside = rect.intersection({0, 0, double(width), double(height)}).integral();
  if (inside.width < 1 || inside.height < 1) return {0, 0, width, height};
  return {int(inside.x), int(inside.y), int(inside.width), int(inside.height)};
}

// A region stretched to the model's input. A region larger than the input is first brought to
// twice the input by the fast bilinear filter, then averaged down by exactly two, which keeps
// small details at a fraction of the cost of averaging every pixel of a large region.
void shrink(const cv::Mat& region, cv::Mat& out, cv::Size input) {
  if (region.cols > input.width || region.rows > input.height) {
    cv::Mat half;
    cv::resize(region, half, {2 * input.width, 2 * input.height}, 0, 0, cv::INTER_LINEAR);
    cv::resize(half, out, input, 0, 0, cv::INTER_AREA);
  } else {
    cv::resize(region, out, input, 0, 0, cv::INTER_AREA);
  }
}

// The network's input of a stretched region: red, green and blue planes one after another, each
// value scaled to 0..1, written in one pass where a colour conversion and a blob would take
// three.
void writeInput(const cv::Mat& bgra, float* planes) {
  constexpr float kByteToUnit = 1.0f / 255;
  const std::size_t area = bgra.total();
  float* red = planes;
  float* green = planes + area;
  float* blue = planes + 2 * area;
  for (int y = 0; y < bgra.rows; ++y) {
    const std::uint8_t* px = bgra.ptr<std::uint8_t>(y);
    const std::size_t row = std::size_t(y) * std::size_t(bgra.cols);
    for (int x = 0; x < bgra.cols; ++x, px += 4) {
      blue[row + std::size_t(x)] = float(px[0]) * kByteToUnit;
      green[row + std::size_t(x)] = float(px[1]) * kByteToUnit;
      red[row + std::size_t(x)] = float(px[2]) * kByteToUnit;
    }
  }
}

// A quick key of a stretched region (one word in 61 and the size), so that only regions whose
// keys agree are compared in full.
std::uint64_t sampleKey(const cv::Mat& bgra) {
  const std::size_t bytes = bgra.total() * bgra.elemSize();
  std::uint64_t key = 1469598103934665603ull ^ bytes;
  for (std::size_t at = 0; at + sizeof(std::uint64_t) <= bytes; at += 61 * sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, bgra.data + at, sizeof word);
    key = (key ^ word) * 1099511628211ull;
  }
  return key;
}

bool samePixels(const cv::Mat& a, const cv::Mat& b) {
  return a.size() == b.size() && a.type() == b.type() &&
         std::memcmp(a.data, b.data, a.total() * a.elemSize()) == 0;
}

}  // namespace

platform::Outcome<ShieldModel, std::string> ShieldModel::load(platform::ByteView onnx,
                                                              std::vector<std::string> labels,
                                                              InputSize input) {
  // OpenCV's own log would repeat on standard error what the error handed back says.
  cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_SILENT);
  // One thread: a look's cost is then what it computes, not worker threads spinning on every
  // core between the layers of a small network.
  cv::setNumThreads(1);
  auto impl = std::make_shared<Impl>();
  impl->labels = std::move(labels);
  impl->input = input;
  try {
    impl->net = cv::dnn::readNetFromONNX(reinterpret_cast<const char*>(onnx.data()), onnx.size());
    if (impl->net.empty()) return std::string("no network in the model");
    impl->net.setPreferableBackend(cv::dnn::DNN_BACKEND_OPENCV);
    impl->net.setPreferableTarget(cv::dnn::DNN_TARGET_CPU);
    const int shape[] = {1, 3, input.height, input.width};
    impl->net.setInput(cv::Mat(4, shape, CV_32F, cv::Scalar(0)));
    const cv::Mat out = impl->net.forward();
    if (out.total() != impl->labels.size()) {
      return "the model gives " + std::to_string(out.total()) + " scores for " +
             std::to_string(impl->labels.size()) + " labels";
    }
  } catch (const cv::Exception& e) {
    return std::string(e.what());
  }
  return ShieldModel(std::move(impl));
}

const std::vector<std::string>& ShieldModel::labels() const { return impl_->labels; }
ShieldModel::InputSize ShieldModel::input() const { return impl_->input; }

std::vector<Reading> ShieldModel::readings(const platform::desktop::Image& image,
                                           const std::vector<ShieldRect>& rects, Runs runs) const {
  std::vector<Reading> out(rects.size());
  if (rects.empty() || image.width <= 0 || image.height <= 0) return out;
  const int labels = int(impl_->labels.size());
  const cv::Size input{impl_->input.width, impl_->input.height};
  const std::size_t inputValues = 3 * std::size_t(input.area());
  try {
    // Each rectangle stretched to the input; one that stretches to the same pixels as an earlier
    // one (blank tiles, a picture shown twice at one size) takes that one's reading.
    const cv::Mat whole = viewOf(image);
    std::vector<cv::Mat> inputs;                       // the distinct stretched rectangles
    std::vector<std::uint64_t> keys;                   // and their quick keys
    std::vector<std::size_t> readingOf(rects.size());  // rectangle -> its distinct input
    for (std::size_t i = 0; i < rects.size(); ++i) {
      cv::Mat scaled;
      shrink(whole(clipped(rects[i], image.width, image.height)), scaled, input);
      const std::uint64_t key = sampleKey(scaled);
      std::size_t same = inputs.size();
      if (runs.sameInputs == SameInputs::readOnce) {
        for (std::size_t j = 0; j < inputs.size() && same == inputs.size(); ++j)
          if (keys[j] == key && samePixels(inputs[j], scaled)) same = j;
      }
      if (same == inputs.size()) {
        inputs.push_back(std::move(scaled));
        keys.push_back(key);
      }
      readingOf[i] = same;
    }
    // The network's scores of each distinct input, a row each.
    cv::Mat scores(int(inputs.size()), labels, CV_32F, cv::Scalar(0));
    const auto run = [&](int first, int count) {
      const int shape[] = {count, 3, input.height, input.width};
      cv::Mat blob(4, shape, CV_32F);
      for (int k = 0; k < count; ++k)
        writeInput(inputs[std::size_t(first + k)],
                   blob.ptr<float>() + std::size_t(k) * inputValues);
      impl_->net.setInput(blob);
      const cv::Mat got = impl_->net.forward().reshape(1, count);
      for (int k = 0; k < count; ++k)
        for (int j = 0; j < got.cols && j < labels; ++j)
          scores.at<float>(first + k, j) = got.at<float>(k, j);
    };
    if (runs.passes == Passes::oneForAll) {
      run(0, int(inputs.size()));
    } else {
      for (int k = 0; k < int(inputs.size()); ++k) run(k, 1);
    }
    for (std::size_t i = 0; i < rects.size(); ++i) {
      for (int j = 0; j < labels; ++j) {
        float& kept = out[i][impl_->labels[std::size_t(j)]];
        kept = std::max(kept, scores.at<float>(int(readingOf[i]), j));
      }
    }
  } catch (const cv::Exception&) {
    return std::vector<Reading>(rects.size());
  }
  return out;
}

std::vector<ShieldRect> findPeople(const platform::desktop::Image& image) {
  return findPeople(image, {0, 0, double(image.width), double(image.height)});
}

std::vector<ShieldRect> findPeople(const platform::desktop::Image& image,
                                   const ShieldRect& within) {
  if (image.width <= 0 || image.height <= 0) return {};
  const ShieldRect inside =
      within.intersection({0, 0, double(image.width), double(image.height)}).integral();
  if (inside.empty()) return {};
  std::vector<ShieldRect> boxes;
  try {
    // The detector looks for people of 64 x 128 pixels and more; a screen scaled to at most
    // 640 pixels across still shows every person big enough to matter, at a fraction of the cost.
    // A part of the screen is scaled as the whole screen is, so it finds people of the same sizes.
    const double scale = std::min(1.0, 640.0 / image.width);
    const cv::Rect part{int(inside.x), int(inside.y), int(inside.width), int(inside.height)};
    cv::Mat grey, small;
    cv::cvtColor(viewOf(image)(part), grey, cv::COLOR_BGRA2GRAY);
    cv::resize(grey, small, {}, scale, scale, cv::INTER_AREA);
    if (small.cols < 64 || small.rows < 128) return {};
    cv::HOGDescriptor detector;
    detector.setSVMDetector(cv::HOGDescriptor::getDefaultPeopleDetector());
    std::vector<cv::Rect> found;
    std::vector<double> weights;
    detector.detectMultiScale(small, found, weights, 0, {8, 8}, {}, 1.2, 2.0);
    for (std::size_t i = 0; i < found.size(); ++i) {
      if (i < weights.size() && weights[i] < 0.3) continue;
      const cv::Rect& r = found[i];
      boxes.push_back(
          {part.x + r.x / scale, part.y + r.y / scale, r.width / scale, r.height / scale});
    }
  } catch (const cv::Exception&) {
    return {};
  }
  return boxes;
}

}  // namespace MacAIShield
