#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "platform/http/http_result.hpp"

namespace MarvaneMedia {

// Why a call of the media store brought no answer.
struct MediaError {
  enum class Kind {
    cancelled,   // the caller gave up, or the download was called off
    answer,      // the server answered with a status the store does not accept
    unreadable,  // the address, the bytes or the file cannot become an image
    urlLoading,  // the download failed: urlError says how
    fileSystem,  // a file of the caches could not be written or moved
  };

  Kind kind = Kind::unreadable;
  std::int64_t status = 0;  // answer
  std::optional<platform::http::ErrorKind> urlError = std::nullopt;
  // A urlLoading error that came while the network watch reported no network: not the host's
  // fault, so it is not counted against it.
  bool offline = false;
  std::string message = {};

  static MediaError cancelled() { return {.kind = Kind::cancelled, .message = "cancelled"}; }
  static MediaError answer(std::int64_t status) {
    return {.kind = Kind::answer, .status = status, .message = "status not accepted"};
  }
  static MediaError unreadable() { return {.kind = Kind::unreadable, .message = "unreadable"}; }

  friend bool operator==(const MediaError&, const MediaError&) = default;
};

template <class T>
using MediaOutcome = std::variant<T, MediaError>;

}  // namespace MarvaneMedia
