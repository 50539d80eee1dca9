#pragma once

// What libcurl's answers mean to this layer, shared by its two transfer engines (the client's
// multi interface and the one-shot download). Not for callers of the layer.

#include <curl/curl.h>

#include <string>
#include <string_view>

#include "platform/http/http_result.hpp"

namespace platform::http::internal {

inline ErrorKind errorKindOf(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
      return ErrorKind::timedOut;
    case CURLE_URL_MALFORMAT:
      return ErrorKind::invalidUrl;
    case CURLE_UNSUPPORTED_PROTOCOL:
      return ErrorKind::insecureScheme;
    case CURLE_FILESIZE_EXCEEDED:
      return ErrorKind::tooLarge;
    case CURLE_ABORTED_BY_CALLBACK:
      return ErrorKind::cancelled;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_USE_SSL_FAILED:
      return ErrorKind::tls;
    default:
      return ErrorKind::network;
  }
}

inline bool isRedirect(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// One line of a response head, as libcurl hands it over, added to `headers`: names
// lower-cased, repeated fields joined with ", ". A status line starts a new response (an
// interim 1xx, or one before a redirect), so it clears what came before.
inline void readHeaderLine(Headers& headers, std::string_view line) {
  const auto trimmed = [](std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' ||
                             text.back() == '\n')) {
      text.remove_suffix(1);
    }
    return text;
  };
  line = trimmed(line);
  if (line.starts_with("HTTP/")) {
    headers.clear();
    return;
  }
  const auto colon = line.find(':');
  if (colon == std::string_view::npos || colon == 0) return;
  std::string name(trimmed(line.substr(0, colon)));
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  const std::string_view value = trimmed(line.substr(colon + 1));
  auto [it, inserted] = headers.try_emplace(std::move(name), value);
  if (!inserted) it->second.append(", ").append(value);
}

}  // namespace platform::http::internal
