#pragma once

// What the lesson art and banner share: the bucket a box needs, how an arriving picture is
// set (faded in, or at once from memory or with less motion), and the picture filling its box.

#include <memory>
#include <optional>

#include "agent/kit/design/tokens/motion.hpp"
#include "agent/media/media_image.hpp"
#include "agent/media/media_keys.hpp"
#include "agent/screens/learn/learn_art_link.hpp"
#include "agent/ui/image_view.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/transaction.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneLearn::internal {

inline MarvaneMedia::Bucket learnBucket(std::optional<double> aspect, double width, double height,
                                        double scale) {
  return MarvaneMedia::MediaBucket::fitting(
      {.width = width, .height = height, .scale = scale, .aspect = aspect});
}

inline ui::View learnPicture(const MarvaneMedia::SharedImage& image) {
  return ui::BitmapImage(image->sharedBitmap(),
                         {.resizable = true, .interpolation = ui::Interpolation::high})
      .modifier(ui::aspectRatio(std::nullopt, ui::ContentMode::fill));
}

// Loads into `shown` for as long as the task lives, animating the arrival unless the picture
// came from memory or motion is reduced.
inline void loadLearnPicture(ui::TaskToken token, std::shared_ptr<MVLearnArtLink> link,
                             std::vector<std::string> urls, MarvaneMedia::Bucket bucket,
                             ui::State<MarvaneMedia::SharedImage> shown, bool reduceMotion,
                             std::shared_ptr<ui::Transactions> transactions) {
  auto call = loadLearnArt(
      std::move(link), std::move(urls), bucket,
      [token, shown, reduceMotion, transactions](std::optional<MVLearnArtFound> found) {
        if (!found || !found->image || token.isCancelled()) return;
        const MarvaneMedia::SharedImage image = found->image;
        if (found->fromMemory || reduceMotion || !transactions) {
          shown.set(image);
          return;
        }
        transactions->withAnimation(MarvaneDesign::MVMotion::quickSpring,
                                    [shown, image] { shown.set(image); });
      });
  token.onCancel([call] { call.cancel(); });
}

}  // namespace MarvaneLearn::internal
