#pragma once

// What one picture keeps for its identity, and the load task that writes it. Only the
// picture's own files use this.

#include <memory>
#include <optional>
#include <string>

#include "agent/kit/pictures/media_link.hpp"
#include "agent/kit/pictures/media_picture.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/transaction.hpp"

namespace MarvaneDesign::internal {

// The picture's state, announcing each change that alters a value.
class PictureModel final : public ui::Observable {
 public:
  explicit PictureModel(MVMediaPictureState seed) : s_(std::move(seed)) {}
  const MVMediaPictureState& state() const { return s_; }

  void setImage(MarvaneMedia::SharedImage image) { change(s_.image, std::move(image)); }
  void setHashImage(MarvaneMedia::SharedBitmap image) { change(s_.hashImage, std::move(image)); }
  void setPhase(MVMediaPhase phase) { change(s_.phase, phase); }
  void setRingShown(bool shown) { change(s_.ringShown, shown); }
  void setPinned(std::optional<MVMediaPictureState::Pin> pin) { s_.pinned = std::move(pin); }

 private:
  template <class T>
  void change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    notifyChanged();
  }
  MVMediaPictureState s_;
};

// What one run of the load task works with.
struct LoadInputs {
  MVMediaSource source;
  ui::Size size;
  std::string retryKey;
  bool fixed = false;
  bool measuring = false;
  double scale = 2;
  std::shared_ptr<MVMediaStore> store;
  std::shared_ptr<ui::Transactions> transactions;
};

// The bucket a picture of this size asks for.
MarvaneMedia::Bucket bucketFor(const MVMediaSource& source, ui::Size size, double scale,
                               bool smaller);

// Keeps the memory pin in step with the image shown (or none).
void pin(PictureModel& model, const LoadInputs& in, const MarvaneMedia::SharedImage& image);

// The picture's load task: the memory cache, then fetches with progress, the delayed ring,
// two quiet retries, waits for the network, and the shared retry table once failed.
void load(std::shared_ptr<PictureModel> model, LoadInputs in, ui::TaskToken token);

}  // namespace MarvaneDesign::internal
