#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "platform/core/bytes.hpp"

namespace platform::http {

// Header fields by name. Request names are sent as written; response names are lower-cased.
using Headers = std::map<std::string, std::string>;

// One HTTPS request as a plain value. The layer sends it only to an "https" address, checks
// the server's certificate, follows redirects only to the same host, and ends it after
// timeoutSeconds or when the body grows past maxResponseBytes.
struct Request {
  std::string method = "GET";
  std::string url;
  Headers headers;
  Bytes body;
  // The whole exchange, redirects included.
  double timeoutSeconds = 60;
  // The layer keeps no response cache and no cookie store, so every request already ignores
  // cached responses and carries no cookies; the fields record what the caller asked for.
  bool ignoresCachedResponse = true;
  bool sendsCookies = false;
  // The largest response body accepted; a longer one ends the request as tooLarge.
  std::size_t maxResponseBytes = 1024 * 1024;

  friend bool operator==(const Request&, const Request&) = default;
};

}  // namespace platform::http
