#pragma once

#include <array>  // a standard header before Asio's, which picks its handler allocator by them
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "netext/dns/loop_gate.hpp"
#include "netext/dns/query_limit.hpp"
#include "netext/provider/provider_authority.hpp"
#include "platform/core/bytes.hpp"

namespace netext::dns {

class UDPUpstreamPool;

// The loops a loop's upstream TCP exchanges are made on, each in turn. Touched on the owning loop
// only.
class ExchangeLoops {
 public:
  explicit ExchangeLoops(std::vector<asio::io_context*> loops) : loops_(std::move(loops)) {}
  // The next loop in turn; none when there are none.
  asio::io_context* next() {
    if (loops_.empty()) return nullptr;
    auto* loop = loops_[next_];
    next_ = (next_ + 1) % loops_.size();
    return loop;
  }

 private:
  std::vector<asio::io_context*> loops_;
  std::size_t next_ = 0;
};

// What every flow of one listener's loop shares: its loop, the resolver its apps' queries go to,
// the time an exchange with it may take, the bound on queries in flight (over all the listener's
// loops) and the way back onto the loop for answers from other threads.
struct DNSFlowEnvironment {
  asio::io_context& io;
  asio::ip::udp::endpoint resolverUDP;
  asio::ip::tcp::endpoint resolverTCP;
  double timeoutSeconds = 5;
  std::shared_ptr<QueryLimit> limit;
  std::shared_ptr<LoopGate> gate;
  // The loop's standing UDP sockets to the resolver; without it each UDP query opens its own.
  std::shared_ptr<UDPUpstreamPool> upstreamUDP = nullptr;
  // The snapshot the loop's queries are judged by, kept while it holds (ProviderAuthority::
  // keptSnapshot); touched on the loop only.
  std::shared_ptr<provider::SnapshotKeep> snapshots = std::make_shared<provider::SnapshotKeep>();
  // Where the upstream TCP exchanges of the loop's stream flows are made; without it, on the loop
  // itself. An exchange made on another loop completes there.
  std::shared_ptr<ExchangeLoops> tcpExchangeLoops = nullptr;
};

// The part every flow has: the asking app and the client it is counted as.
class DNSFlow {
 public:
  virtual ~DNSFlow() = default;
  // The asking app's signing identifier; none when it cannot be told. Looked up on first use,
  // as only the reports of blocked queries need it.
  virtual std::optional<std::string> app() = 0;
  // The client the query bound counts the flow's queries under.
  virtual const std::string& client() const = 0;
  virtual const DNSFlowEnvironment& environment() const = 0;
};

// The DNS datagrams of one app. All calls and completions happen on the loop.
class DNSDatagramFlow : public DNSFlow {
 public:
  // The next datagrams the app sent; an empty list once it sends no more.
  virtual void readDatagrams(std::function<void(std::vector<platform::Bytes>)> done) = 0;
  // A reply to the app, addressed as its query came; write errors are ignored.
  virtual void writeDatagram(platform::Bytes datagram) = 0;
  // No more reading. Replies to queries still under way may still be written.
  virtual void close() = 0;
};

// The DNS stream of one app over TCP. All calls and completions happen on the loop.
class DNSStreamFlow : public DNSFlow {
 public:
  // The next bytes the app sent; empty bytes when it has stopped sending or reading failed.
  virtual void read(std::function<void(platform::Bytes)> done) = 0;
  // Bytes to the app, after those written before; write errors are ignored.
  virtual void write(platform::Bytes bytes) = 0;
  virtual void closeRead() = 0;
  // Ends the app's stream once the bytes written so far have gone.
  virtual void closeWrite() = 0;
  // The relay's count of queries taken whose reply is not yet written or given up, told each
  // time a read brings whole queries and each time a reply is handled. A stream that awaits no
  // reply and has nothing left to write is idle, and may end itself after a while of that.
  virtual void awaiting(long replies) = 0;
};

}  // namespace netext::dns
