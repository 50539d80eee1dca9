#pragma once

#include <sys/socket.h>

#include <array>  // a standard header before Asio's, which picks its handler allocator by them
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "netext/dns/asker_lookup.hpp"
#include "netext/dns/dns_connection_settings.hpp"
#include "netext/dns/dns_proxy_provider.hpp"
#include "netext/dns/query_limit.hpp"
#include "platform/log/logger.hpp"
#include "platform/settings/dns_proxy_settings.hpp"

namespace netext::dns {

// The DNS proxy on this machine: a DNS listener on a loopback address, over UDP and TCP on the
// same port, that hands every datagram it receives to the provider's query pipeline as a query
// of its own (DNSProxyProvider::runQuery, its reply sent back to the datagram's sender) and every
// accepted connection as a stream flow. The resolver the apps asked is the configured upstream
// resolver; the asking app is found by the asker lookup.
//
// Datagrams are taken in batches; a query of the common shape whose name is refused is answered
// at once from the batch (DNSProxyProvider::answerRefused), the answers of a batch given back in
// one call, so the blocked path allocates nothing.
//
// Queries from anything but a loopback address are dropped. Everything runs on threads of the
// listener's own, each with its own loop and UDP socket on the listen port and its own standing
// UDP sockets to the upstream. The senders are steered over as many of the threads as the rate
// of queries needs (each sender staying with one): one while it is low, so that a quiet machine
// keeps one thread warm rather than waking any of several for each query, all under load; the first
// also accepts the TCP connections and serves them, the upstream TCP connection each of their
// forwarded queries opens being made on the other threads in turn (its answer brought back to the
// first). stop() ends and joins them.
//
// TCP clients are bounded by the connection settings: at most so many open at once, in all and
// per client, below the descriptor limit less a reserve (so the UDP side's upstream sockets
// still open when the cap is reached); a connection beyond the cap is closed as soon as it is
// accepted, and the first such refusal logged. Each connection ends itself when idle, or when
// its client does not take its replies (see ListenerStreamFlow).
class DNSListener {
 public:
  class Failure : public std::runtime_error {
   public:
    enum class Kind {
      notLoopback,     // the listen address is not a loopback address
      badAddress,      // an address of the settings cannot be read
      pointsAtItself,  // the upstream resolver is the listener
      cannotBind,      // the port is taken or not allowed
    };
    Failure(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    Kind kind() const { return kind_; }

   private:
    Kind kind_;
  };

  // Checks the settings; throws Failure for addresses that cannot be read or are not allowed.
  // Logs to the provider's log.
  DNSListener(DNSProxyProvider& provider, AskerLookup& askers,
              platform::settings::DNSProxySettings settings,
              DNSConnectionSettings connections = {});
  ~DNSListener();
  DNSListener(const DNSListener&) = delete;
  DNSListener& operator=(const DNSListener&) = delete;

  // Binds the port (a free one for port 0), starts the loop and tells the provider the proxy
  // started. Throws Failure when the port cannot be bound or the bound listener would be its own
  // upstream. Nothing happens while it runs.
  void start();
  // Tells the provider the proxy stopped with the reason, closes the sockets, ends the queries
  // under way and joins the loop. Nothing happens when it does not run. May start again.
  void stop(long reason);

  bool running() const;
  // The port bound by the last start (the one picked for port 0).
  std::uint16_t port() const;
  // The threads a start runs (the setting, at least 1 and at most 64).
  std::size_t threads() const;
  // How many of them take UDP senders now: one at a low rate, more as it grows (the setting
  // queriesPerThread) or as the threads taking senders fall behind (a slow or contended core),
  // all of them when the kernel cannot be told to steer senders. Any thread.
  std::size_t takingThreads() const;
  // Datagrams each thread has read since the start, first thread first; none while stopped.
  // Called on the thread that starts and stops the listener.
  std::vector<std::uint64_t> datagramsPerThread() const;

  struct Worker;

 private:
  struct Loop;
  void bind(Loop& loop);
  void receive(Worker& worker);
  void sampleSpread(Worker& first);
  std::uint64_t totalRead() const;
  std::uint64_t timesBehind() const;
  void serve(Worker& worker);
  std::size_t readBatch(Worker& worker);
  static void sendBatch(Worker& worker, mmsghdr* out, std::size_t count);
  void queueReply(Worker& worker, const asio::ip::udp::endpoint& to, platform::ByteView reply);
  static void flushReplies(Worker& worker);
  void runDatagram(Worker& worker, const asio::ip::udp::endpoint& sender,
                   platform::ByteView datagram, std::optional<DNSProxyProvider::Judged> judged);
  static void sendReply(Worker& worker, const asio::ip::udp::endpoint& to,
                        platform::ByteView reply);
  void accept(Worker& worker);
  std::size_t tcpCapTotal() const;
  std::string tcpClient(const asio::ip::tcp::endpoint& peer, const asio::ip::tcp::endpoint& local);
  void admit(Worker& worker, asio::ip::tcp::socket socket, const asio::ip::tcp::endpoint& peer,
             const asio::ip::tcp::endpoint& local);

  DNSProxyProvider& provider_;
  AskerLookup& askers_;
  const platform::settings::DNSProxySettings settings_;
  const DNSConnectionSettings connections_;
  const platform::Logger logger_;
  std::unique_ptr<Loop> loop_;
  std::uint16_t port_ = 0;
  std::atomic<std::size_t> taking_{1};
};

}  // namespace netext::dns
