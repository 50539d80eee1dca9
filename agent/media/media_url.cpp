/*
 * Reads and edits addresses through libcurl's URL parser, so the store judges them by the same
 * rules as the library that fetches them. Each function opens its own handle, takes the parts it
 * needs as copies and frees the handle on return; an address that does not parse gives an empty
 * result.
 */
#include "agent/media/media_url.hpp"

#include <curl/curl.h>

#include <memory>

namespace MarvaneMedia::MediaUrl {

namespace {

struct UrlFree {
  void operator()(CURLU* url) const noexcept { curl_url_cleanup(url); }
};
using Handle = std::unique_ptr<CURLU, UrlFree>;

// libcurl allocates the text and the caller must release it with curl_free, so it is copied first.
std::optional<std::string> part(CURLU* url, CURLUPart which) {
  char* raw = nullptr;
  if (curl_url_get(url, which, &raw, 0) != CURLUE_OK || raw == nullptr) return std::nullopt;
  std::string text(raw);
  curl_free(raw);
  return text;
}

std::string lowercased(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

Handle open(std::string_view url) {
  // c_str() would end at an embedded NUL and a shortened address would be parsed instead.
  if (url.find('\0') != std::string_view::npos) return nullptr;
  Handle handle(curl_url());
  if (!handle) return nullptr;
  const std::string text(url);
  // These flags accept schemes libcurl cannot fetch itself and keep "/../" segments as written.
  const unsigned flags = CURLU_NON_SUPPORT_SCHEME | CURLU_PATH_AS_IS;
  if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), flags) != CURLUE_OK) return nullptr;
  return handle;
}

}  // namespace

std::optional<Parts> parse(std::string_view url) {
  const Handle handle = open(url);
  if (!handle) return std::nullopt;
  auto scheme = part(handle.get(), CURLUPART_SCHEME);
  if (!scheme) return std::nullopt;
  return Parts{lowercased(std::move(*scheme)),
               lowercased(part(handle.get(), CURLUPART_HOST).value_or("")),
               part(handle.get(), CURLUPART_PATH).value_or("")};
}

std::string hostText(std::string_view url) {
  const auto parts = parse(url);
  return parts ? parts->host : std::string();
}

std::string pathExtension(std::string_view url) {
  const auto parts = parse(url);
  if (!parts) return {};
  const std::string_view path = parts->path;
  const auto slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = name.rfind('.');
  // "/a/b.tar.GZ" gives "gz"; "/.hidden" gives nothing, because its only dot starts the name.
  if (dot == std::string_view::npos || dot == 0) return {};
  return lowercased(std::string(name.substr(dot + 1)));
}

std::optional<std::string> withPath(std::string_view url, std::string_view path) {
  const Handle handle = open(url);
  if (!handle) return std::nullopt;
  const std::string text(path);
  // Without CURLU_URLENCODE the path is not encoded here, so it must arrive percent-encoded.
  if (curl_url_set(handle.get(), CURLUPART_PATH, text.c_str(), 0) != CURLUE_OK) {
    return std::nullopt;
  }
  return part(handle.get(), CURLUPART_URL);
}

}  // namespace MarvaneMedia::MediaUrl
