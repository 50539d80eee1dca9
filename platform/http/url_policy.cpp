#include "platform/http/url_policy.hpp"

#include <curl/curl.h>

#include <charconv>
#include <memory>

namespace platform::http {
namespace {

struct UrlFree {
  void operator()(CURLU* url) const noexcept { curl_url_cleanup(url); }
};
struct TextFree {
  void operator()(char* text) const noexcept { curl_free(text); }
};

std::optional<std::string> part(CURLU* url, CURLUPart which) {
  char* raw = nullptr;
  if (curl_url_get(url, which, &raw, 0) != CURLUE_OK || raw == nullptr) return std::nullopt;
  const std::unique_ptr<char, TextFree> owned(raw);
  return std::string(raw);
}

std::string lowercased(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace

std::optional<UrlParts> parseUrl(std::string_view url) {
  if (url.find('\0') != std::string_view::npos) return std::nullopt;
  const std::unique_ptr<CURLU, UrlFree> handle(curl_url());
  if (!handle) return std::nullopt;
  const std::string text(url);
  // No default scheme and no guessing: a relative or scheme-less address is refused.
  if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;
  auto scheme = part(handle.get(), CURLUPART_SCHEME);
  auto host = part(handle.get(), CURLUPART_HOST);
  if (!scheme || !host || host->empty()) return std::nullopt;
  UrlParts parts{lowercased(std::move(*scheme)), lowercased(std::move(*host)), std::nullopt,
                 part(handle.get(), CURLUPART_PATH).value_or("/")};
  if (const auto port = part(handle.get(), CURLUPART_PORT)) {
    int value = 0;
    const auto [end, error] = std::from_chars(port->data(), port->data() + port->size(), value);
    if (error != std::errc{} || end != port->data() + port->size()) return std::nullopt;
    parts.port = value;
  }
  return parts;
}

std::optional<Error> checkRequestUrl(std::string_view url) {
  const auto parts = parseUrl(url);
  if (!parts) return Error{ErrorKind::invalidUrl, "not a valid address", std::nullopt};
  if (parts->scheme != "https") {
    return Error{ErrorKind::insecureScheme, "only https addresses are fetched", std::nullopt};
  }
  return std::nullopt;
}

std::optional<Error> checkRedirect(std::string_view from, std::string_view to) {
  const auto origin = parseUrl(from);
  const auto target = parseUrl(to);
  if (!origin || !target || target->scheme != "https" || target->host != origin->host) {
    return Error{ErrorKind::redirectRefused, "redirect to another host or scheme refused",
                 std::nullopt};
  }
  return std::nullopt;
}

}  // namespace platform::http
