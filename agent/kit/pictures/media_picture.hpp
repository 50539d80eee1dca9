#pragma once

// One remote photo, or a video's poster frame, at a size its owner fixes: loaded through the
// media store at a size bucket fitting the frame, shown over a backdrop, the ThumbHash's
// average colour and then its decoded placeholder, faded in when it arrives and pinned in
// memory while shown; with a progress ring after a delay, a retry disc once the automatic
// retries are spent, or a play disc on a video.
//
//   MVMediaPicture{.source = {.picture = url, .hash = hash, .aspect = 1.5},
//                  .size = {272, 181}, .ring = true, .post = "post-7",
//                  .retryDisc = MVMediaMetrics::retryDisc}
//
// The store comes from the environment (mvMediaStore); the owner labels the picture for
// assistive technologies.

#include <optional>
#include <string>

#include "agent/media/media_image.hpp"
#include "agent/ui/view.hpp"
#include "platform/core/bytes.hpp"

namespace MarvaneDesign {

struct MVMediaSource {
  std::optional<std::string> picture{};  // a photo, or a video's poster
  std::optional<std::string> video{};
  std::optional<platform::Bytes> hash{};  // ThumbHash placeholder
  std::optional<double> aspect{};         // width ÷ height
  friend bool operator==(const MVMediaSource&, const MVMediaSource&) = default;

  // The address loaded and cached under: the picture, else "frame:" and the video's address,
  // else none (nothing loads).
  std::optional<std::string> taskKey() const;
};

struct MVMediaPhase {
  enum class Kind { loading, placeholder, ready, failed };
  Kind kind = Kind::placeholder;
  std::optional<double> progress{};  // loading: 0 to 1, absent when not known

  static MVMediaPhase loading(std::optional<double> progress = std::nullopt) {
    return {Kind::loading, progress};
  }
  static MVMediaPhase placeholder() { return {Kind::placeholder}; }
  static MVMediaPhase ready() { return {Kind::ready}; }
  static MVMediaPhase failed() { return {Kind::failed}; }
  bool is(Kind k) const { return kind == k; }
  friend bool operator==(const MVMediaPhase& a, const MVMediaPhase& b) {
    return a.kind == b.kind && (a.kind != Kind::loading || a.progress == b.progress);
  }
};

enum class MVMediaDecoration { none, playDisc };

struct MVMediaPicture {
  MVMediaSource source{};
  ui::Size size{};
  bool ring = false;  // the progress ring may show while loading
  // The post or message the media belongs to; pictures of one non-empty post retry together.
  std::string post{};
  MVMediaDecoration decoration = MVMediaDecoration::none;
  bool video = false;                   // chooses the retry control's words
  std::optional<MVMediaPhase> fixed{};  // shown instead of loading (samples)
  double retryDisc = 44;

  // The group a failed picture waits in: the post, else the load address, else "".
  std::string retryKey() const;

  ui::View body(ui::Context& ctx) const;
};

// The state a picture keeps for its identity; the load task writes it.
struct MVMediaPictureState {
  MarvaneMedia::SharedImage image;
  MarvaneMedia::SharedBitmap hashImage;
  MVMediaPhase phase = MVMediaPhase::placeholder();
  bool ringShown = false;
  struct Pin {
    std::string url;
    std::int64_t bucket = 0;
    friend bool operator==(const Pin&, const Pin&) = default;
  };
  std::optional<Pin> pinned;
};

}  // namespace MarvaneDesign
