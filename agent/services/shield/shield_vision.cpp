/*
 * Answers questions about an image with whichever models the last swap put in place. No lock
 * guards the two pointers: use() changes them in a task on the queue, so classify() and verify()
 * must run there too.
 */
#include "agent/services/shield/shield_vision.hpp"

namespace MacAIShield {

void ShieldVision::use(std::shared_ptr<const ShieldModel> model,
                       std::shared_ptr<const ShieldModel> verifier) {
  // Both pointers change in one task, so no question sees a new main model beside an old second
  // one. The task holds a bare `this`, so this object must still exist when it runs.
  queue_.post([this, model = std::move(model), verifier = std::move(verifier)]() mutable {
    model_ = std::move(model);
    verifier_ = std::move(verifier);
  });
}

std::optional<std::vector<Reading>> ShieldVision::classify(const platform::desktop::Image& image,
                                                           const std::vector<ShieldRect>& regions,
                                                           ShieldModel::Runs runs) const {
  if (!model_) return std::nullopt;
  return model_->readings(image, regions, runs);
}

std::optional<std::vector<float>> ShieldVision::verify(const platform::desktop::Image& image,
                                                       const std::vector<ShieldRect>& regions,
                                                       const std::string& label) const {
  if (regions.empty()) return std::vector<float>{};
  if (!verifier_) return std::nullopt;
  std::vector<float> scores;
  for (const Reading& reading : verifier_->readings(image, regions)) {
    const auto found = reading.find(label);
    // The 0 keeps the scores in step with the readings; skipping one would shift those after it.
    scores.push_back(found != reading.end() ? found->second : 0.0f);
  }
  return scores;
}

}  // namespace MacAIShield
