#pragma once

#include <memory>

#include "netext/dns/dns_flow.hpp"

namespace netext::dns {

class DNSProxyProvider;

// Relays the DNS stream of one app over TCP: the bytes read are cut into frames, each frame's
// query goes through the provider's pipeline with the asked resolver reached over a TCP
// connection of its own (made on the next of the environment's exchange loops, or on the flow's
// own loop without them), and each reply goes back framed. When the app stops sending, the
// stream is closed for writing as soon as no reply is outstanding. The flow is told how many
// replies are outstanding, for its idle time-out. All of its state is touched
// on the loop only, and every reply of the pipeline is queued onto it rather than written in
// place; refused names (DNSProxyProvider::answerRefused) are answered straight from the frames
// read, in one write per read.
class DNSStreamRelay : public std::enable_shared_from_this<DNSStreamRelay> {
 public:
  DNSStreamRelay(DNSProxyProvider& provider, std::shared_ptr<DNSStreamFlow> flow)
      : provider_(provider), flow_(std::move(flow)) {}

  void start();

 private:
  void read();
  void took(platform::Bytes data);
  void replied(platform::Bytes reply);

  DNSProxyProvider& provider_;
  const std::shared_ptr<DNSStreamFlow> flow_;
  platform::Bytes buffer_;  // read, not yet cut into frames
  long asking_ = 0;         // frames taken whose reply is not yet written or given up
  bool readClosed_ = false;
};

}  // namespace netext::dns
