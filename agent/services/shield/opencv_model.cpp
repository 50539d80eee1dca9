// The one file that includes OpenCV.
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
                                           const std::vector<ShieldRect>& rects,
                                           Passes passes) const {
  std::vector<Reading> out(rects.size());
  if (rects.empty() || image.width <= 0 || image.height <= 0) return out;
  const int labels = int(impl_->labels.size());
  // Row `row` of `scores` as the reading of rectangle `at`.
  const auto note = [&](const cv::Mat& scores, int row, std::size_t at) {
    for (int j = 0; j < scores.cols && j < labels; ++j) {
      float& kept = out[at][impl_->labels[std::size_t(j)]];
      kept = std::max(kept, scores.at<float>(row, j));
    }
  };
  try {
    const cv::Mat whole = viewOf(image);
    std::vector<cv::Mat> crops;
    for (std::size_t i = 0; i < rects.size(); ++i) {
      cv::Mat scaled, rgb;
      shrink(whole(clipped(rects[i], image.width, image.height)), scaled,
             {impl_->input.width, impl_->input.height});
      cv::cvtColor(scaled, rgb, cv::COLOR_BGRA2RGB);
      if (passes == Passes::oneForAll) {
        crops.push_back(rgb);
        continue;
      }
      impl_->net.setInput(cv::dnn::blobFromImage(rgb, 1.0 / 255, {}, {}, false, false, CV_32F));
      note(impl_->net.forward().reshape(1, 1), 0, i);
    }
    if (passes == Passes::oneForAll) {
      impl_->net.setInput(cv::dnn::blobFromImages(crops, 1.0 / 255, {}, {}, false, false, CV_32F));
      const cv::Mat scores = impl_->net.forward().reshape(1, int(rects.size()));
      for (int i = 0; i < scores.rows; ++i) note(scores, i, std::size_t(i));
    }
  } catch (const cv::Exception&) {
    return std::vector<Reading>(rects.size());
  }
  return out;
}

std::vector<ShieldRect> findPeople(const platform::desktop::Image& image) {
  if (image.width <= 0 || image.height <= 0) return {};
  std::vector<ShieldRect> boxes;
  try {
    // The detector looks for people of 64 x 128 pixels and more; a screen scaled to at most
    // 640 pixels across still shows every person big enough to matter, at a fraction of the cost.
    const double scale = std::min(1.0, 640.0 / image.width);
    cv::Mat grey, small;
    cv::cvtColor(viewOf(image), grey, cv::COLOR_BGRA2GRAY);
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
      boxes.push_back({r.x / scale, r.y / scale, r.width / scale, r.height / scale});
    }
  } catch (const cv::Exception&) {
    return {};
  }
  return boxes;
}

}  // namespace MacAIShield
