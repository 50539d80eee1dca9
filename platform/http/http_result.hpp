#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/bytes.hpp"
#include "platform/http/http_request.hpp"

namespace platform::http {

// An HTTP response that arrived whole, whatever its status.
struct Response {
  int status = 0;
  Headers headers;  // names lower-cased; repeated fields joined with ", "
  Bytes body;
  std::string url;  // the address that answered, after redirects

  friend bool operator==(const Response&, const Response&) = default;
};

// Why a request brought no whole response.
enum class ErrorKind {
  invalidUrl,        // the address does not parse
  insecureScheme,    // not an "https" address
  redirectRefused,   // a redirect to another host or to an address that is not "https"
  tooManyRedirects,  // more redirects than the layer follows
  tooLarge,          // the body passed the request's maxResponseBytes
  timedOut,          // the request's time-out passed
  tls,               // the TLS handshake or the certificate check failed
  network,           // name resolution, connection or transfer failed
  cancelled,         // cancelled, or the client stopped
};

std::string_view errorKindName(ErrorKind kind);

struct Error {
  ErrorKind kind = ErrorKind::network;
  std::string message;
  // The status of the response that was refused (tooLarge, redirectRefused), when one came.
  std::optional<int> status;

  friend bool operator==(const Error&, const Error&) = default;
};

using Result = std::variant<Response, Error>;

}  // namespace platform::http
