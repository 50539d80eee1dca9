#pragma once

#include <sys/socket.h>

#include <array>  // a standard header before Asio's, which picks its handler allocator by them
#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>
#include <asio/steady_timer.hpp>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "netext/dns/upstream_exchange.hpp"
#include "platform/core/bytes.hpp"

namespace netext::dns {

// Sends the queries of one loop to one resolver over a few connected UDP sockets that stay open,
// rather than a socket per query: a query costs one send and a share of one receive instead of
// opening, connecting and closing a socket.
//
// A socket's port serves many queries, so it adds nothing to what an answer forger must guess:
// each query goes out under an id of the pool's own, drawn from the secure random generator and
// free on its socket, and otherwise byte for byte as given. An answer is taken only when it has
// the id and the first question of a query waiting on the socket it came in on (as AnswerMatch
// tells), and goes back with the query's own id. Anything else arriving is dropped. A query that
// cannot be read as DNS (it has no question to match and would take the first datagram that
// comes) goes over a socket of its own, as exchangeOverUDP sends it, and so does every query
// when no random id can be had.
//
// Each socket is connected, so the kernel drops datagrams from anywhere but the resolver, and
// has a random ephemeral port; it is replaced by a new one (a new port) after `queriesPerSocket`
// queries, and closes once its last query is answered or given up. Every query is given up
// `timeoutSeconds` after it is sent (looked over a few times per time-out, so at most a
// sixteenth of it later).
//
// Use on the loop's thread only.
class UDPUpstreamPool : public std::enable_shared_from_this<UDPUpstreamPool> {
 public:
  static constexpr std::size_t kDefaultSockets = 4;
  static constexpr std::size_t kDefaultQueriesPerSocket = 512;

  static std::shared_ptr<UDPUpstreamPool> make(
      asio::io_context& io, asio::ip::udp::endpoint resolver, double timeoutSeconds,
      std::size_t sockets = kDefaultSockets,
      std::size_t queriesPerSocket = kDefaultQueriesPerSocket);

  // The same promise as exchangeOverUDP: `done` is called exactly once, on the loop, with the
  // answer or with empty bytes when the exchange failed or timed out.
  void exchange(platform::Bytes query, ExchangeDone done);

  // Called on the loop around each handing out of the answers that woke it: `before` first, and
  // `after` once they have all been handed out, before the loop waits again, so that what they
  // made (replies to apps, say) can leave together, and at once.
  void watchAnswers(std::function<void()> before, std::function<void()> after) {
    beforeAnswers_ = std::move(before);
    afterAnswers_ = std::move(after);
  }

  // Queries waiting for an answer, and sockets opened so far (replacements included).
  std::size_t waiting() const;
  std::size_t socketsOpened() const { return opened_; }
  std::size_t socketsOpen() const { return open_.size(); }

 private:
  struct Waiting {
    std::chrono::steady_clock::time_point deadline;
    AnswerMatch match;  // made from the query as given, with its own id
    ExchangeDone done;
    std::uint16_t queryId = 0;
  };
  struct Socket {
    explicit Socket(asio::io_context& io) : socket(io) {}
    asio::ip::udp::socket socket;
    std::unordered_map<std::uint16_t, Waiting> waiting;
    std::size_t sent = 0;
    bool retired = false;
  };

  UDPUpstreamPool(asio::io_context& io, asio::ip::udp::endpoint resolver, double timeoutSeconds,
                  std::size_t sockets, std::size_t queriesPerSocket);

  std::shared_ptr<Socket> nextSocket();
  std::optional<std::uint16_t> freeId(const Socket& socket, std::uint16_t queryId);
  std::shared_ptr<Socket> open();
  void retire(const std::shared_ptr<Socket>& socket);
  void send(const std::shared_ptr<Socket>& socket, platform::Bytes query, std::uint16_t id);
  void awaitAnswers(const std::shared_ptr<Socket>& socket);
  void readAnswers(const std::shared_ptr<Socket>& socket);
  void answered(const std::shared_ptr<Socket>& socket, platform::ByteView answer);
  void finish(const std::shared_ptr<Socket>& socket, std::uint16_t id, platform::Bytes answer);
  void close(const std::shared_ptr<Socket>& socket);
  void armTimer();
  void expire();

  asio::io_context& io_;
  const asio::ip::udp::endpoint resolver_;
  const std::chrono::steady_clock::duration timeout_;
  const std::size_t queriesPerSocket_;
  // How often waiting queries are looked over for their time-out: a query is given up at most
  // this much after its time.
  const std::chrono::steady_clock::duration sweep_;
  std::vector<std::shared_ptr<Socket>> sockets_;  // the sockets new queries go to, in turn
  std::vector<std::shared_ptr<Socket>> open_;     // those and the retired ones still waiting
  std::size_t next_ = 0;
  std::size_t opened_ = 0;
  asio::steady_timer timer_;
  bool timerArmed_ = false;
  std::function<void()> beforeAnswers_;
  std::function<void()> afterAnswers_;
  // Answers are taken from the kernel a batch at a time, each slot into its own part of the
  // room. The room is reserved, not touched: only the pages answers land on become resident.
  static constexpr std::size_t kBatch = 32;
  static constexpr std::size_t kMaxDatagram = 65536;
  std::unique_ptr<std::uint8_t[]> room_;
  std::array<mmsghdr, kBatch> batch_{};
  std::array<iovec, kBatch> vectors_{};
  // Random ids drawn ahead, a batch at a time; the next one to use.
  std::array<std::uint16_t, 256> ids_{};
  std::size_t nextId_ = 256;
};

}  // namespace netext::dns
