#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace MarvaneMedia::MediaUrl {

// The parts of an absolute address that the media store judges, read as libcurl reads it.
struct Parts {
  std::string scheme;  // lower case
  std::string host;    // lower case; empty when the address has none
  std::string path;    // percent-encoded, as written
};

std::optional<Parts> parse(std::string_view url);

// The address's host in lower case, or the empty text when it has none: the key of the
// per-host failure counts.
std::string hostText(std::string_view url);

// The extension of the path's last component in lower case ("jpg"), or empty.
std::string pathExtension(std::string_view url);

// The address with its percent-encoded path replaced, everything else kept; nothing when the
// result is no address.
std::optional<std::string> withPath(std::string_view url, std::string_view path);

}  // namespace MarvaneMedia::MediaUrl
