/*
 * Converts chat attachments to viewer items and sets up the model's first state, dropping audio
 * before the start page is clamped to what remains.
 */
#include "agent/kit/pictures/media_viewer_model.hpp"

#include <algorithm>

namespace MarvaneDesign {

MVMediaViewerItem MVMediaViewerItem::from(const MVChatMedia& m) {
  std::optional<double> aspect = m.aspect;
  // A height of 0 leaves the aspect unset instead of dividing by it; 1200 by 800 gives 1.5.
  if (!aspect && m.pixels && m.pixels->height > 0) aspect = m.pixels->width / m.pixels->height;
  return {.kind = m.kind,
          .url = m.url,
          .poster = m.poster,
          .aspect = aspect,
          .duration = m.duration,
          .hash = m.hash,
          .alt = m.alt,
          .pixels = m.pixels};
}

MVMediaViewerModel::MVMediaViewerModel(Made made)
    : post_(std::move(made.post)),
      title_(std::move(made.title)),
      when_(std::move(made.when)),
      caption_(std::move(made.caption)),
      reactions_(std::move(made.reactions)),
      quick_(std::move(made.quick)),
      picker_(std::move(made.picker)) {
  for (auto& item : made.items)
    if (item.kind != MVChatMedia::Kind::audio) items_.push_back(std::move(item));
  // The signed count lets an empty list give page 0, where size() - 1 would wrap. With three
  // items, a start of 5 gives page 2.
  const auto n = static_cast<long long>(items_.size());
  page_ = std::min(std::max(made.start, 0LL), std::max(n - 1, 0LL));
}

}  // namespace MarvaneDesign
