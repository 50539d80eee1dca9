#include "netext/dns/safe_dns_upstream.hpp"

#include <utility>
#include <vector>

#include "netext/wire/dns_message.hpp"
#include "platform/text/internet_date.hpp"

namespace netext::dns {
namespace {

using platform::http::Result;

// The answer's bytes when the exchange succeeded: a status 200 whose body is a DNS message.
std::optional<platform::Bytes> answerOf(const Result& result) {
  const auto* response = std::get_if<platform::http::Response>(&result);
  if (response == nullptr || response->status != 200 || response->body.empty()) {
    return std::nullopt;
  }
  if (!wire::DNSMessage::parse(response->body)) return std::nullopt;
  return response->body;
}

}  // namespace

platform::http::CurlHttpClientOptions SafeDNSUpstream::clientOptions() {
  platform::http::CurlHttpClientOptions options;
  options.connectTimeoutSeconds = requestTimeoutSeconds;
  options.idleTimeoutSeconds = static_cast<long>(requestTimeoutSeconds);
  options.maxConnectionsPerHost = 4;
  return options;
}

SafeDNSUpstream::SafeDNSUpstream(platform::http::HttpClient& session,
                                 platform::net::PathMonitor& monitor, platform::Executor& queue,
                                 const platform::Clock& clock, const platform::Logger& logger,
                                 const platform::settings::FilterSettings& settings,
                                 rules::SafeResolver resolver)
    : session_(session),
      clock_(clock),
      logger_(logger.withCategory("dns")),
      resolver_(resolver),
      endpoint_(rules::SafeResolvers(settings).dohEndpoint(resolver)) {
  subscription_ = monitor.subscribe(
      queue, [this](const platform::net::NetworkPath& path) { pathChanged(path); });
}

SafeDNSUpstream::~SafeDNSUpstream() {
  // Once cancel returns no path report runs or starts.
  subscription_.cancel();
  requests_.cancelAllAndWait();
}

void SafeDNSUpstream::ask(platform::Bytes query, AnswerHandler answer, Fallback fallback) {
  bool resting = false;
  {
    std::lock_guard lock(restMutex_);
    resting = !rest_.mayAsk(clock_.now());
  }
  if (resting) {
    fallback(std::move(query), std::move(answer));
    return;
  }

  platform::http::Request request;
  request.method = "POST";
  request.url = endpoint_;
  request.headers["Content-Type"] = "application/dns-message";
  request.headers["Accept"] = "application/dns-message";
  request.body = query;  // unchanged: the message keeps its own id
  request.timeoutSeconds = resourceTimeoutSeconds;
  request.ignoresCachedResponse = true;
  request.sendsCookies = false;
  request.maxResponseBytes = maxAnswerBytes;

  requests_.send(std::move(request), [this, query = std::move(query), answer = std::move(answer),
                                      fallback = std::move(fallback)](Result result) mutable {
    completed(std::move(query), std::move(answer), std::move(fallback), result);
  });
}

void SafeDNSUpstream::completed(platform::Bytes query, AnswerHandler answer, Fallback fallback,
                                const Result& result) {
  if (auto bytes = answerOf(result)) {
    {
      std::lock_guard lock(restMutex_);
      rest_.answered();
    }
    answer(std::move(*bytes));
    return;
  }
  std::optional<platform::Date> restBegan;
  {
    std::lock_guard lock(restMutex_);
    const auto before = rest_.restUntil();
    rest_.failed(clock_.now());
    if (rest_.restUntil() != before) restBegan = rest_.restUntil();
  }
  if (restBegan) {
    logger_.notice("safe dns not answering; the network's resolver until %{public}s",
                   {platform::logPublic(platform::text::internetDateText(*restBegan))});
  }
  fallback(std::move(query), std::move(answer));
}

void SafeDNSUpstream::pathChanged(const platform::net::NetworkPath& path) {
  std::string now = signature(path);
  bool changed = false;
  {
    std::lock_guard lock(networkMutex_);
    // The first report after start only notes the network.
    changed = network_ && *network_ != now;
    network_ = std::move(now);
  }
  if (!changed) return;
  std::lock_guard lock(restMutex_);
  rest_.networkChanged();
}

family::SafeDNSRest SafeDNSUpstream::rest() const {
  std::lock_guard lock(restMutex_);
  return rest_;
}

bool SafeDNSUpstream::isFailing() const {
  std::lock_guard lock(restMutex_);
  return rest_.isFailing();
}

std::string SafeDNSUpstream::signature(const platform::net::NetworkPath& path) {
  std::string text;
  for (const auto& name : path.interfaces) {
    if (!text.empty()) text += ',';
    text += name;
  }
  text += '|';
  text += platform::net::statusName(path.status);
  return text;
}

}  // namespace netext::dns
