#pragma once

// Addresses on the media host fetched through its resizing service at the wanted width:
//
//   MediaTransforms::url("https://media.example/a/b.jpg", 320, "media.example",
//                        TransformState::unknown);
//   //
//   "https://media.example/cdn-cgi/image/width=320,quality=82,format=auto,fit=scale-down/a/b.jpg"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace MarvaneMedia {

// Whether resized addresses work: unknown until the first resized fetch, then on, or off for
// good once a resized fetch failed where the plain address worked.
enum class TransformState { unknown, on, off };

// The one switch of a process, owned by the media store and shared with whoever asks.
class TransformSwitch {
 public:
  TransformState state() const;
  // unknown becomes on; on and off stay.
  void markWorking();
  // off, from any state.
  void disable();

 private:
  mutable std::mutex mutex_;
  TransformState state_ = TransformState::unknown;
};

namespace MediaTransforms {

inline constexpr int quality = 82;
inline constexpr std::string_view accept = "image/avif,image/webp,image/*;q=0.8";

// The resizing address of an "https" address on the media host (a setting) whose path is not
// empty, not "/" and not under "/cdn-cgi"; nothing for every other address and while the
// state is off. A width below 1 counts as 1.
std::optional<std::string> url(std::string_view url, std::int64_t width, std::string_view host,
                               TransformState state);

// An accepted answer to a resized request: a 2xx status and a MIME type that begins with
// "image/" in any case.
bool isImageResponse(std::int64_t status, const std::optional<std::string>& mimeType);

}  // namespace MediaTransforms

}  // namespace MarvaneMedia
