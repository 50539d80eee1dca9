#pragma once

// One HTTPS transfer on the calling thread, its body streamed to the caller, with every rule
// decided by the caller: which redirect hop may be followed, how much body is accepted, how
// long the line may stay silent. For large downloads that must not sit in memory (update
// packages) and for fetches that must be reached through a fixed address in tests.
//
//   platform::http::DownloadOptions options{.timeoutSeconds = 60, .idleSeconds = 30,
//                                           .maxBodyBytes = size};
//   platform::http::DownloadHooks hooks{
//       .allowHop = [&](const std::string& url) { return allowed(url); },
//       .body = [&](platform::ByteView chunk) { return write(file, chunk); },
//   };
//   auto result = platform::http::download(url, options, hooks);   // DownloadAnswer or Error

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/bytes.hpp"
#include "platform/http/http_result.hpp"

namespace platform::http {

struct DownloadOptions {
  Headers headers = {};
  // The whole exchange, redirects included.
  double timeoutSeconds = 60;
  double connectTimeoutSeconds = 15;
  // The longest silence while the transfer waits for data, in whole seconds; none leaves only
  // the whole time-out.
  std::optional<long> idleSeconds = std::nullopt;
  // The largest body accepted: a longer one, or one announced longer, ends as tooLarge.
  std::uint64_t maxBodyBytes = 1024 * 1024;
  int maxRedirects = 5;
  // A PEM file of trust anchors in place of the system's store. Certificates are checked
  // either way; there is no switch to turn that off.
  std::optional<std::string> caFile = std::nullopt;
  // libcurl's connect-to entries ("HOST:PORT:CONNECT-HOST:CONNECT-PORT"): the address is
  // still the one named, and so is the certificate's name checked, but the connection goes
  // to the other address (a test's loopback server).
  std::vector<std::string> connectTo = {};
};

struct DownloadHooks {
  // Asked for every redirect target before it is followed; false ends the transfer as
  // redirectRefused. A target that is not "https" is refused before it is asked.
  std::function<bool(const std::string& url)> allowHop = nullptr;
  // Given each piece of the final answer's body, in order; false ends the transfer as
  // cancelled. Bodies of redirect answers are never given.
  std::function<bool(ByteView chunk)> body = nullptr;
  // Told the bytes of the final body received so far and the announced length, if any.
  std::function<void(std::uint64_t received, std::optional<std::uint64_t> announced)> progress =
      nullptr;
  // Set from another thread to end the transfer as cancelled.
  const std::atomic<bool>* cancel = nullptr;
};

// The final answer, whatever its status; its body went to the hooks.
struct DownloadAnswer {
  int status = 0;
  std::string url;  // the address that answered, after redirects
  Headers headers;  // names lower-cased
  std::uint64_t bodyBytes = 0;

  bool operator==(const DownloadAnswer&) const = default;
};

using DownloadResult = std::variant<DownloadAnswer, Error>;

// Runs the transfer and returns when it has ended. Only "https" addresses are fetched, the
// server's certificate and host name are always checked, and no cookie or cache is kept.
DownloadResult download(const std::string& url, const DownloadOptions& options,
                        const DownloadHooks& hooks);

}  // namespace platform::http
