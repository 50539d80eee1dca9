/*
 * Shows a round photo when a bitmap is at hand and the ember disc otherwise. The loaded bitmap
 * lives in view state, seeded from the photo memory's cache, and a task tied to `url` later fills
 * or clears it. A caller's `picture` goes ahead of that state without changing it.
 */
#include "agent/screens/profile/me_face.hpp"

#include <memory>

#include "agent/kit/pictures/media_link.hpp"
#include "agent/media/photo_memory.hpp"
#include "agent/screens/profile/ember_disc.hpp"
#include "agent/ui/image_view.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {

constexpr double kMeFaceSwap = 0.18;

// The picture loaded and the address it belongs to.
struct MeFaceLoaded {
  MarvaneMedia::SharedBitmap image;
  std::optional<std::string> url;
  friend bool operator==(const MeFaceLoaded&, const MeFaceLoaded&) = default;
};

// The address is stored with the bitmap so the task can tell that this photo is already loaded and
// skip the request.
MeFaceLoaded firstLoaded(const std::shared_ptr<MarvaneMedia::PhotoMemory>& memory,
                         const std::optional<std::string>& url) {
  if (!memory || !url) return {};
  auto held = memory->cached(*url);
  if (!held) return {};
  return {std::move(held), url};
}

ui::View emberOf(const MVMeFace& face) { return face.ember ? face.ember() : ui::EmptyView(); }

}  // namespace

ui::View MVMeFace::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<MeFaceLoaded> kLoaded{"me-face-loaded"};
  const auto& env = ctx.environment();
  const auto memory = env.get<mvPhotoMemory>();
  auto loaded = ctx.state(kLoaded, picture ? MeFaceLoaded{} : firstLoaded(memory, url));
  // A missing address hides the loaded photo at once, before the task has cleared it. The loaded
  // address isn't compared here, so the old photo stays up while a new one loads.
  const MarvaneMedia::SharedBitmap shown = picture ? picture : url ? loaded.get().image : nullptr;
  std::vector<ui::View> layers;
  if (shown) {
    layers.push_back(
        ui::BitmapImage(shown, {.resizable = true, .interpolation = ui::Interpolation::high})
            .modifier(ui::scaledToFill())
            .frame(size, size)
            .clipShape(ui::Circle())
            .transition(ui::Transition::opacity())
            .accessibilityIdentifier("me-face-photo"));
    if (badge) layers.push_back(mvEmberBadge(size, behind, emberOf(*this)));
  } else {
    layers.push_back(ui::View(MVEmberDisc{.size = size, .ember = emberOf(*this)})
                         .transition(ui::Transition::opacity()));
  }
  std::optional<ui::Animation> swap;
  if (!env.reduceMotion) swap = ui::Animation::easeOut(kMeFaceSwap);
  // The animation follows whether a photo is shown, not which one, so it runs between disc and
  // photo and not from one photo to the next.
  return ui::ZStack(ui::Alignment::bottomTrailing(), std::move(layers))
      .frame(size, size)
      .animation(swap, shown != nullptr)
      .modifier(ui::task(url, [loaded, memory, url = url, side = size](ui::TaskToken token) {
        if (!url) {
          loaded.set({});
          return;
        }
        if (loaded.get().url == url && loaded.get().image) return;
        if (!memory) return;
        auto call = memory->image(*url, side, [token, loaded, url](MarvaneMedia::SharedBitmap p) {
          // A late answer for an earlier address must not overwrite the photo of the current one.
          // An empty answer clears the state, which brings the disc back.
          if (token.isCancelled()) return;
          loaded.set(p ? MeFaceLoaded{p, url} : MeFaceLoaded{});
        });
        token.onCancel([call] { call.cancel(); });
      }));
}

}  // namespace MarvaneProfile
