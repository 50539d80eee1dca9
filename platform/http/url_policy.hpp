#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/http/http_result.hpp"

namespace platform::http {

// The parts of an address as libcurl reads it, so the checks below judge exactly the address
// that would be fetched.
struct UrlParts {
  std::string scheme;  // lower case
  std::string host;    // lower case; an IPv6 address in brackets
  std::optional<int> port;
  std::string path;

  friend bool operator==(const UrlParts&, const UrlParts&) = default;
};

// The parts of an absolute address, or none when libcurl refuses it (no scheme, no host, white
// space, bad escapes ...).
std::optional<UrlParts> parseUrl(std::string_view url);

// Why an address may not be requested: invalidUrl, or insecureScheme for anything but
// "https". None when it may.
std::optional<Error> checkRequestUrl(std::string_view url);

// Why a redirect from one address to another may not be followed: the target must itself be
// a valid "https" address on the same host. None when it may.
std::optional<Error> checkRedirect(std::string_view from, std::string_view to);

}  // namespace platform::http
