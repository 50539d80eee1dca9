#pragma once

// The shield's classifier: it holds the models in use and answers, for one captured image,
// where the people are, how the main model scores each region and how the second model scores
// the doubtful ones for one label. It knows nothing of windows, thresholds or covers.
//
// Every call runs on the classifier's own serial queue (the engine posts its look's work there);
// use() is posted too, so a model swap never falls in the middle of a classification.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "agent/services/shield/shield_model.hpp"
#include "platform/queue/executor.hpp"

namespace MacAIShield {

class ShieldVision {
 public:
  static constexpr const char* queueLabel = "in.corvella.marvane.agent.aishield.vision";

  explicit ShieldVision(platform::Executor& queue) : queue_(queue) {}

  platform::Executor& queue() { return queue_; }

  // Posts the swap; a question already running finishes with the old models.
  void use(std::shared_ptr<const ShieldModel> model, std::shared_ptr<const ShieldModel> verifier);

  // On the queue. Nothing without a main model.
  std::optional<std::vector<Reading>> classify(const platform::desktop::Image& image,
                                               const std::vector<ShieldRect>& regions,
                                               ShieldModel::Runs runs = {}) const;
  // On the queue. Empty for no regions (even without a second model); nothing without one; 0
  // for a region whose reading lacks the label.
  std::optional<std::vector<float>> verify(const platform::desktop::Image& image,
                                           const std::vector<ShieldRect>& regions,
                                           const std::string& label) const;
  // On the queue.
  std::vector<ShieldRect> people(const platform::desktop::Image& image) const {
    return findPeople(image);
  }
  // On the queue: the people within a part of the image.
  std::vector<ShieldRect> people(const platform::desktop::Image& image,
                                 const ShieldRect& within) const {
    return findPeople(image, within);
  }

 private:
  platform::Executor& queue_;
  std::shared_ptr<const ShieldModel> model_;
  std::shared_ptr<const ShieldModel> verifier_;
};

}  // namespace MacAIShield
