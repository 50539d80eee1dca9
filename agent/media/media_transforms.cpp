/*
 * Decides whether an address can go through the media host's resizing service, builds that
 * address, and checks that the answer is an image. The mutex-guarded switch holds what is known
 * about the service; callers read its state and pass it to the address builder, which yields
 * nothing once it is off.
 */
#include "agent/media/media_transforms.hpp"

#include "agent/media/media_url.hpp"

namespace MarvaneMedia {

TransformState TransformSwitch::state() const {
  const std::lock_guard lock(mutex_);
  return state_;
}

void TransformSwitch::markWorking() {
  const std::lock_guard lock(mutex_);
  // Only unknown moves to on, so a resized fetch that succeeds late cannot undo disable.
  if (state_ == TransformState::unknown) state_ = TransformState::on;
}

void TransformSwitch::disable() {
  const std::lock_guard lock(mutex_);
  state_ = TransformState::off;
}

namespace MediaTransforms {

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> url(std::string_view address, std::int64_t width, std::string_view host,
                               TransformState state) {
  if (state == TransformState::off) return std::nullopt;
  const auto parts = MediaUrl::parse(address);
  if (!parts || parts->scheme != "https" || parts->host.empty()) return std::nullopt;
  // The parsed host is already lower case, but the configured one may not be.
  if (!equalsIgnoringCase(parts->host, host)) return std::nullopt;
  const std::string& path = parts->path;
  // Skipping "/cdn-cgi" paths keeps an already resized address from being wrapped a second time.
  if (path.empty() || path == "/" || path.starts_with("/cdn-cgi")) return std::nullopt;
  // A width of 0 gives "width=1"; the original path follows the options, and withPath keeps the
  // query.
  std::string next = "/cdn-cgi/image/width=" + std::to_string(width < 1 ? 1 : width) +
                     ",quality=" + std::to_string(quality) + ",format=auto,fit=scale-down";
  if (!path.starts_with('/')) next.push_back('/');
  next += path;
  return MediaUrl::withPath(address, next);
}

bool isImageResponse(std::int64_t status, const std::optional<std::string>& mimeType) {
  if (status < 200 || status > 299 || !mimeType || mimeType->size() < 6) return false;
  return equalsIgnoringCase(std::string_view(*mimeType).substr(0, 6), "image/");
}

}  // namespace MediaTransforms

}  // namespace MarvaneMedia
