/*
 * Turns each datagram read from an app's flow into a route of callbacks, hands both to the
 * provider's query pipeline and then reads again. The callbacks hold the flow and not the relay,
 * so a late answer can still be written after the relay has gone.
 */
#include "netext/dns/dns_relay.hpp"

#include "netext/dns/dns_proxy_provider.hpp"
#include "netext/dns/udp_upstream_pool.hpp"
#include "netext/dns/upstream_exchange.hpp"

namespace netext::dns {

void DNSRelay::start() { read(); }

void DNSRelay::read() {
  flow_->readDatagrams([self = shared_from_this()](std::vector<platform::Bytes> datagrams) {
    if (datagrams.empty()) return self->flow_->close();
    const auto& environment = self->flow_->environment();
    for (auto& datagram : datagrams) {
      DNSQueryRoute route;
      route.askResolver = [flow = self->flow_](platform::Bytes query, ExchangeDone done) {
        const auto& environment = flow->environment();
        if (environment.upstreamUDP) {
          return environment.upstreamUDP->exchange(std::move(query), std::move(done));
        }
        exchangeOverUDP(environment.io, environment.resolverUDP, std::move(query),
                        environment.timeoutSeconds, std::move(done));
      };
      route.reply = [flow = self->flow_](platform::Bytes reply) {
        if (!reply.empty()) flow->writeDatagram(std::move(reply));
      };
      route.app = [flow = self->flow_] { return flow->app(); };
      route.client = self->flow_->client();
      self->provider_.runQuery(std::move(datagram), std::move(route), environment);
    }
    // The next read is asked for only after the whole batch has been handed on, so a relay has at
    // most one read outstanding.
    self->read();
  });
}

}  // namespace netext::dns
