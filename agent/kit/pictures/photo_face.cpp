#include "agent/kit/pictures/photo_face.hpp"

#include <cmath>
#include <memory>

#include "agent/kit/pictures/media_link.hpp"
#include "agent/media/photo_memory.hpp"
#include "agent/media/photo_slot.hpp"
#include "agent/ui/compositing.hpp"
#include "agent/ui/image_view.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/state.hpp"

namespace MarvaneDesign {
namespace {

// What the face keeps for its identity: the address its picture belongs to and the picture.
class PhotoFaceModel final : public ui::Observable {
 public:
  explicit PhotoFaceModel(MarvaneMedia::PhotoSlot slot) : slot_(std::move(slot)) {}
  const MarvaneMedia::PhotoSlot& slot() const { return slot_; }
  void show(const std::optional<std::string>& url, MarvaneMedia::SharedBitmap held) {
    replace(slot_.showing(url, std::move(held)));
  }
  void loaded(const std::string& url, MarvaneMedia::SharedBitmap picture) {
    replace(slot_.loaded(url, std::move(picture)));
  }

 private:
  void replace(MarvaneMedia::PhotoSlot next) {
    const bool changed = next.url != slot_.url || next.picture != slot_.picture;
    slot_ = std::move(next);
    if (changed) notifyChanged();
  }
  MarvaneMedia::PhotoSlot slot_;
};

MarvaneMedia::SharedBitmap heldFor(const std::shared_ptr<MarvaneMedia::PhotoMemory>& memory,
                                   const std::optional<std::string>& url) {
  return memory && url ? memory->cached(*url) : nullptr;
}

}  // namespace

ui::View MVPhotoFace::body(ui::Context& ctx) const {
  if (!std::isfinite(size) || !(size > 0)) return ui::EmptyView();
  const auto memory = ctx.environment().get<mvPhotoMemory>();
  static constexpr ui::ModelKey<PhotoFaceModel> kPhotoFaceSlot{"photo-face"};
  const auto model = ctx.model(kPhotoFaceSlot, [&] {
    return std::make_shared<PhotoFaceModel>(
        MarvaneMedia::PhotoSlot{}.showing(url, heldFor(memory, url)));
  });
  // Until the task below has taken a new address in, the picture of the old one never shows:
  // the new one's remembered picture does, or the placeholder.
  const MarvaneMedia::SharedBitmap picture =
      model->slot().url == url ? model->slot().picture : heldFor(memory, url);
  const ui::View face =
      picture
          ? ui::BitmapImage(picture, {.resizable = true, .interpolation = ui::Interpolation::high})
                .modifier(ui::scaledToFill())
          : placeholder;
  return face.frame(size, size)
      .clipShape(ui::Circle())
      .modifier(ui::task(url, [model, memory, url = url, side = size](ui::TaskToken) {
        model->show(url, heldFor(memory, url));
        if (!memory || !model->slot().wantsLoad()) return;
        // No cancellation check: a picture that comes is kept and shown for its address.
        memory->image(*url, side, [model, url = *url](MarvaneMedia::SharedBitmap answer) {
          model->loaded(url, std::move(answer));
        });
      }));
}

}  // namespace MarvaneDesign
