#include "netext/dns/dns_stream_relay.hpp"

#include <array>  // a standard header before Asio's, which picks its handler allocator by them
#include <asio/post.hpp>
#include <cstdint>
#include <span>

#include "netext/dns/dns_proxy_provider.hpp"
#include "netext/dns/upstream_exchange.hpp"
#include "netext/wire/dns_framing.hpp"

namespace netext::dns {

using wire::DNSFraming;

namespace {
// Room for an answer given at once: never longer than its query, and common queries are short.
constexpr std::size_t kQuickAnswerRoom = 512;
}  // namespace

void DNSStreamRelay::start() { read(); }

void DNSStreamRelay::read() {
  flow_->read([self = shared_from_this()](platform::Bytes data) { self->took(std::move(data)); });
}

void DNSStreamRelay::took(platform::Bytes data) {
  if (data.empty()) {
    readClosed_ = true;
    flow_->closeRead();
    if (asking_ == 0) flow_->closeWrite();
    return;
  }
  buffer_.insert(buffer_.end(), data.begin(), data.end());
  const auto& environment = flow_->environment();
  const long before = asking_;
  // Refused names are answered from the frames at once, all of this read's answers in one write.
  platform::Bytes answered;
  bool took = false;
  while (auto frame = DNSFraming::take(buffer_)) {
    took = true;
    std::array<std::uint8_t, 2 + kQuickAnswerRoom> answer;
    std::optional<DNSProxyProvider::Judged> judged;
    const std::size_t length = provider_.answerRefused(
        *frame, std::span(answer).subspan(2), *environment.snapshots,
        [flow = flow_] { return flow->app(); }, &judged);
    if (length > 0) {
      answer[0] = static_cast<std::uint8_t>(length >> 8);
      answer[1] = static_cast<std::uint8_t>(length);
      answered.insert(answered.end(), answer.begin(),
                      answer.begin() + static_cast<std::ptrdiff_t>(2 + length));
      continue;
    }
    ++asking_;
    DNSQueryRoute route;
    route.askResolver = [flow = flow_](platform::Bytes query, ExchangeDone done) {
      const auto& environment = flow->environment();
      auto* loop = environment.tcpExchangeLoops ? environment.tcpExchangeLoops->next() : nullptr;
      if (loop == nullptr || loop == &environment.io) {
        return exchangeOverTCP(environment.io, environment.resolverTCP, std::move(query),
                               environment.timeoutSeconds, std::move(done));
      }
      asio::post(*loop,
                 [loop, resolver = environment.resolverTCP, timeout = environment.timeoutSeconds,
                  query = std::move(query), done = std::move(done)]() mutable {
                   exchangeOverTCP(*loop, resolver, std::move(query), timeout, std::move(done));
                 });
    };
    route.reply = [self = shared_from_this()](platform::Bytes reply) {
      asio::post(self->flow_->environment().io,
                 [self, reply = std::move(reply)]() mutable { self->replied(std::move(reply)); });
    };
    route.app = [flow = flow_] { return flow->app(); };
    route.client = flow_->client();
    provider_.runQuery(std::move(*frame), std::move(route), environment, std::move(judged));
  }
  if (!answered.empty()) flow_->write(std::move(answered));
  // Told whenever whole queries came, answered at once or not: a client asking keeps its
  // connection from counting as idle.
  if (took || asking_ != before) flow_->awaiting(asking_);
  read();
}

void DNSStreamRelay::replied(platform::Bytes reply) {
  --asking_;
  if (!reply.empty()) {
    if (auto framed = DNSFraming::frame(reply)) flow_->write(std::move(*framed));
  }
  flow_->awaiting(asking_);
  if (readClosed_ && asking_ == 0) flow_->closeWrite();
}

}  // namespace netext::dns
