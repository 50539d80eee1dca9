#include "netext/dns/dns_stream_relay.hpp"

#include <asio/post.hpp>

#include "netext/wire/dns_framing.hpp"
#include "netext/dns/dns_proxy_provider.hpp"
#include "netext/dns/upstream_exchange.hpp"

namespace netext {

using MacFilterCore::DNSFraming;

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
  while (auto frame = DNSFraming::take(buffer_)) {
    ++asking_;
    DNSQueryRoute route;
    route.askResolver = [flow = flow_](platform::Bytes query, ExchangeDone done) {
      const auto& environment = flow->environment();
      exchangeOverTCP(environment.io, environment.resolverTCP, std::move(query),
                      environment.timeoutSeconds, std::move(done));
    };
    route.reply = [self = shared_from_this()](platform::Bytes reply) {
      asio::post(self->flow_->environment().io,
                 [self, reply = std::move(reply)]() mutable { self->replied(std::move(reply)); });
    };
    route.app = [flow = flow_] { return flow->app(); };
    route.client = flow_->client();
    provider_.runQuery(std::move(*frame), std::move(route), environment);
  }
  if (asking_ != before) flow_->awaiting(asking_);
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

}  // namespace netext
