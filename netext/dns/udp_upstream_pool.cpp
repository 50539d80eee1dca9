#include "netext/dns/udp_upstream_pool.hpp"

#include <algorithm>
#include <asio/buffer.hpp>
#include <cerrno>
#include <span>

#include "platform/clock/seconds.hpp"
#include "platform/crypto/crypto_error.hpp"
#include "platform/crypto/random.hpp"
#include "platform/fs/close_on_exec.hpp"

namespace netext::dns {
namespace {

// Waiting queries are looked over this many times in one time-out.
constexpr int kSweepsPerTimeout = 16;
// Batches of answers read from one socket per wake-up before the loop's other work gets its turn.
constexpr int kBatchesPerWake = 4;

std::uint16_t idOf(platform::ByteView message) {
  return static_cast<std::uint16_t>((message[0] << 8) | message[1]);
}

}  // namespace

std::shared_ptr<UDPUpstreamPool> UDPUpstreamPool::make(asio::io_context& io,
                                                       asio::ip::udp::endpoint resolver,
                                                       double timeoutSeconds, std::size_t sockets,
                                                       std::size_t queriesPerSocket) {
  return std::shared_ptr<UDPUpstreamPool>(
      new UDPUpstreamPool(io, resolver, timeoutSeconds, std::max<std::size_t>(sockets, 1),
                          std::max<std::size_t>(queriesPerSocket, 1)));
}

UDPUpstreamPool::UDPUpstreamPool(asio::io_context& io, asio::ip::udp::endpoint resolver,
                                 double timeoutSeconds, std::size_t sockets,
                                 std::size_t queriesPerSocket)
    : io_(io),
      resolver_(std::move(resolver)),
      timeout_(platform::steadyDuration(timeoutSeconds)),
      queriesPerSocket_(queriesPerSocket),
      sweep_(std::max<std::chrono::steady_clock::duration>(timeout_ / kSweepsPerTimeout,
                                                           std::chrono::milliseconds(1))),
      sockets_(sockets),
      timer_(io),
      room_(std::make_unique_for_overwrite<std::uint8_t[]>(kBatch * kMaxDatagram)) {
  for (std::size_t i = 0; i < kBatch; ++i) {
    vectors_[i] = {room_.get() + i * kMaxDatagram, kMaxDatagram};
    batch_[i].msg_hdr.msg_iov = &vectors_[i];
    batch_[i].msg_hdr.msg_iovlen = 1;
  }
}

std::size_t UDPUpstreamPool::waiting() const {
  std::size_t count = 0;
  for (const auto& socket : open_) count += socket->waiting.size();
  return count;
}

void UDPUpstreamPool::exchange(platform::Bytes query, ExchangeDone done) {
  AnswerMatch match(query);
  const auto socket = match.readable() ? nextSocket() : nullptr;
  const auto id = socket ? freeId(*socket, idOf(query)) : std::nullopt;
  if (!id) {
    return exchangeOverUDP(io_, resolver_, std::move(query),
                           std::chrono::duration<double>(timeout_).count(), std::move(done));
  }
  const std::uint16_t queryId = idOf(query);
  query[0] = static_cast<std::uint8_t>(*id >> 8);
  query[1] = static_cast<std::uint8_t>(*id & 0xFF);
  socket->waiting.emplace(*id, Waiting{std::chrono::steady_clock::now() + timeout_,
                                       std::move(match), std::move(done), queryId});
  armTimer();
  if (++socket->sent >= queriesPerSocket_) retire(socket);
  send(socket, std::move(query), *id);
}

// The next socket in turn; none when it cannot be opened.
std::shared_ptr<UDPUpstreamPool::Socket> UDPUpstreamPool::nextSocket() {
  auto& slot = sockets_[next_];
  next_ = (next_ + 1) % sockets_.size();
  if (!slot) slot = open();
  return slot;
}

// A random id with no query waiting under it on the socket, and other than the query's own (so
// the resolver never sees the id the app chose). None when the generator fails, or, against all
// odds, every draw of a few is taken.
std::optional<std::uint16_t> UDPUpstreamPool::freeId(const Socket& socket, std::uint16_t queryId) {
  constexpr int kDraws = 8;
  for (int draw = 0; draw < kDraws; ++draw) {
    if (nextId_ == ids_.size()) {
      try {
        platform::crypto::fillRandom(
            std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(ids_.data()), sizeof ids_));
      } catch (const platform::crypto::CryptoError&) {
        return std::nullopt;
      }
      nextId_ = 0;
    }
    const std::uint16_t id = ids_[nextId_++];
    if (id != queryId && !socket.waiting.contains(id)) return id;
  }
  return std::nullopt;
}

std::shared_ptr<UDPUpstreamPool::Socket> UDPUpstreamPool::open() {
  auto socket = std::make_shared<Socket>(io_);
  std::error_code error;
  // Connected, so the kernel drops datagrams from any other address and port, and the source
  // port is a fresh random one of the ephemeral range.
  platform::fs::openCloseOnExec(socket->socket, resolver_.protocol(), error);
  if (!error) socket->socket.connect(resolver_, error);
  if (!error) socket->socket.non_blocking(true, error);
  if (error) return nullptr;
  ++opened_;
  open_.push_back(socket);
  awaitAnswers(socket);
  return socket;
}

void UDPUpstreamPool::retire(const std::shared_ptr<Socket>& socket) {
  socket->retired = true;
  for (auto& slot : sockets_) {
    if (slot == socket) slot.reset();  // a new socket takes its place at its next turn
  }
}

void UDPUpstreamPool::close(const std::shared_ptr<Socket>& socket) {
  std::error_code ignored;
  socket->socket.close(ignored);
  std::erase(open_, socket);
}

void UDPUpstreamPool::send(const std::shared_ptr<Socket>& socket, platform::Bytes query,
                           std::uint16_t id) {
  std::error_code error;
  socket->socket.send(asio::buffer(query), 0, error);
  // A refusal the resolver's host sent back for an earlier query is reported at the next call
  // on the socket, and then cleared: it is not this query's, which goes out at the second try.
  if (error == asio::error::connection_refused) socket->socket.send(asio::buffer(query), 0, error);
  if (error != asio::error::would_block) {
    if (error) finish(socket, id, {});
    return;
  }
  // The socket's send buffer is full: the send waits on the loop instead.
  auto bytes = std::make_shared<platform::Bytes>(std::move(query));
  socket->socket.async_send(asio::buffer(*bytes), [self = shared_from_this(), socket, bytes, id](
                                                      std::error_code error, std::size_t) {
    if (error) self->finish(socket, id, {});
  });
}

void UDPUpstreamPool::awaitAnswers(const std::shared_ptr<Socket>& socket) {
  socket->socket.async_wait(asio::ip::udp::socket::wait_read,
                            [self = shared_from_this(), socket](std::error_code error) {
                              if (error || !socket->socket.is_open()) return;
                              if (self->beforeAnswers_) self->beforeAnswers_();
                              self->readAnswers(socket);
                              if (self->afterAnswers_) self->afterAnswers_();
                              if (socket->socket.is_open()) self->awaitAnswers(socket);
                            });
}

// Takes the answers waiting on the socket a batch at a time, until fewer than a batch came (the
// socket is then empty, or what came meanwhile wakes it again) or a wake's share is read.
void UDPUpstreamPool::readAnswers(const std::shared_ptr<Socket>& socket) {
  for (int batch = 0; batch < kBatchesPerWake && socket->socket.is_open(); ++batch) {
    const int received =
        ::recvmmsg(socket->socket.native_handle(), batch_.data(), kBatch, MSG_DONTWAIT, nullptr);
    if (received < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK) return;
      // Other errors (the resolver's port unreachable, say) leave the queries to their
      // time-out; the error is cleared by being reported.
      continue;
    }
    for (int i = 0; i < received; ++i) {
      answered(socket, platform::ByteView(room_.get() + static_cast<std::size_t>(i) * kMaxDatagram,
                                          batch_[static_cast<std::size_t>(i)].msg_len));
    }
    if (static_cast<std::size_t>(received) < kBatch) return;
  }
}

void UDPUpstreamPool::answered(const std::shared_ptr<Socket>& socket, platform::ByteView answer) {
  if (answer.size() < 2) return;
  const auto found = socket->waiting.find(idOf(answer));
  if (found == socket->waiting.end()) return;
  platform::Bytes restored(answer.begin(), answer.end());
  restored[0] = static_cast<std::uint8_t>(found->second.queryId >> 8);
  restored[1] = static_cast<std::uint8_t>(found->second.queryId & 0xFF);
  if (!found->second.match(restored)) return;
  finish(socket, found->first, std::move(restored));
}

void UDPUpstreamPool::finish(const std::shared_ptr<Socket>& socket, std::uint16_t id,
                             platform::Bytes answer) {
  const auto found = socket->waiting.find(id);
  if (found == socket->waiting.end()) return;
  ExchangeDone done = std::move(found->second.done);
  socket->waiting.erase(found);
  if (socket->retired && socket->waiting.empty()) close(socket);
  done(std::move(answer));
}

void UDPUpstreamPool::armTimer() {
  if (timerArmed_) return;
  timerArmed_ = true;
  timer_.expires_after(sweep_);
  timer_.async_wait([self = shared_from_this()](std::error_code error) {
    self->timerArmed_ = false;
    if (!error) self->expire();
  });
}

void UDPUpstreamPool::expire() {
  const auto now = std::chrono::steady_clock::now();
  std::vector<std::pair<std::shared_ptr<Socket>, std::uint16_t>> late;
  for (const auto& socket : open_) {
    for (const auto& [id, waiting] : socket->waiting) {
      if (waiting.deadline <= now) late.emplace_back(socket, id);
    }
  }
  // Finishing runs the askers' work, which may send again: the lists are not walked meanwhile.
  for (const auto& [socket, id] : late) {
    // An earlier one's work may have finished this id and sent a new query under it.
    const auto found = socket->waiting.find(id);
    if (found != socket->waiting.end() && found->second.deadline <= now) finish(socket, id, {});
  }
  if (waiting() > 0) armTimer();
}

}  // namespace netext::dns
