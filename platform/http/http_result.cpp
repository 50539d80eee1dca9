#include "platform/http/http_result.hpp"

namespace platform::http {

std::string_view errorKindName(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::invalidUrl:
      return "invalid_url";
    case ErrorKind::insecureScheme:
      return "insecure_scheme";
    case ErrorKind::redirectRefused:
      return "redirect_refused";
    case ErrorKind::tooManyRedirects:
      return "too_many_redirects";
    case ErrorKind::tooLarge:
      return "too_large";
    case ErrorKind::timedOut:
      return "timed_out";
    case ErrorKind::tls:
      return "tls";
    case ErrorKind::network:
      return "network";
    case ErrorKind::cancelled:
      return "cancelled";
  }
  return "unknown";
}

}  // namespace platform::http
