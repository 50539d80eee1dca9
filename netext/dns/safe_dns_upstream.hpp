#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "netext/family/safe_dns_rest.hpp"
#include "netext/rules/safe_resolver.hpp"
#include "platform/clock/clock.hpp"
#include "platform/core/bytes.hpp"
#include "platform/http/curl_http_client.hpp"
#include "platform/http/http_client.hpp"
#include "platform/http/request_set.hpp"
#include "platform/log/logger.hpp"
#include "platform/net/path_monitor.hpp"
#include "platform/queue/executor.hpp"
#include "platform/settings/filter_settings.hpp"

namespace netext::dns {

// Sends the queries that the DNS policy marks for safe DNS to a family-filtering resolver over
// DNS-over-HTTPS. It never costs the user name resolution: every failed exchange hands the
// query to the fallback (the resolver the app asked) at once, and after three failures in a
// row the safe resolver is left alone for a rest that grows from 30 seconds to 5 minutes. A
// change of the network gives it a fresh chance at once.
//
// The program makes one and shares it between the DNS relays and the health reading. The
// destructor stops the path reports and ends the requests under way (their fallbacks run)
// before it returns; it must not run on the HTTP client's thread.
class SafeDNSUpstream {
 public:
  using AnswerHandler = std::function<void(platform::Bytes answer)>;
  using Fallback = std::function<void(platform::Bytes query, AnswerHandler answer)>;

  // The label of the serial queue the program gives it for the path reports.
  static constexpr std::string_view queueLabel = "in.corvella.marvane.safedns";
  // The longest a connection to the resolver may take to set up, and the whole exchange.
  static constexpr double requestTimeoutSeconds = 2;
  static constexpr double resourceTimeoutSeconds = 3;
  // The largest DNS message there is; a longer body cannot be an answer.
  static constexpr std::size_t maxAnswerBytes = 65535;

  // The settings of the HTTP client the program makes for it (certificates checked as ever).
  static platform::http::CurlHttpClientOptions clientOptions();

  // Starts listening to the monitor's path reports on `queue`. The logger's sink and subsystem
  // are used with the category "dns".
  SafeDNSUpstream(platform::http::HttpClient& session, platform::net::PathMonitor& monitor,
                  platform::Executor& queue, const platform::Clock& clock,
                  const platform::Logger& logger,
                  const platform::settings::FilterSettings& settings = {},
                  rules::SafeResolver resolver = rules::SafeResolver::cloudflare);
  ~SafeDNSUpstream();
  SafeDNSUpstream(const SafeDNSUpstream&) = delete;
  SafeDNSUpstream& operator=(const SafeDNSUpstream&) = delete;

  // Asks the safe resolver and returns at once. Later exactly one of the two runs, once: the
  // answer handler with the resolver's answer bytes unchanged, or the fallback with the query
  // and the answer handler. Either runs on the HTTP client's thread, or on the calling thread
  // when the safe resolver is resting. Callable from any thread.
  void ask(platform::Bytes query, AnswerHandler answer, Fallback fallback);

  // A copy of the failure counter, taken under its lock.
  family::SafeDNSRest rest() const;
  bool isFailing() const;

  rules::SafeResolver resolver() const noexcept { return resolver_; }
  const std::string& endpoint() const noexcept { return endpoint_; }

  // A network path in the form changes are told by: the interface names joined by commas, a
  // vertical bar, and the status.
  static std::string signature(const platform::net::NetworkPath& path);

 private:
  void completed(platform::Bytes query, AnswerHandler answer, Fallback fallback,
                 const platform::http::Result& result);
  void pathChanged(const platform::net::NetworkPath& path);

  platform::http::HttpClient& session_;
  const platform::Clock& clock_;
  const platform::Logger logger_;
  const rules::SafeResolver resolver_;
  const std::string endpoint_;

  mutable std::mutex restMutex_;
  family::SafeDNSRest rest_;

  std::mutex networkMutex_;
  std::optional<std::string> network_;

  // The requests under way, which the destructor ends and waits for.
  platform::http::RequestSet requests_{session_};

  platform::net::PathSubscription subscription_;
};

}  // namespace netext::dns
