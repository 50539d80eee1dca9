#include "netext/dns/listener_stream_flow.hpp"

#include <asio/buffer.hpp>
#include <asio/post.hpp>
#include <utility>

namespace netext::dns {
namespace {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

}  // namespace

std::shared_ptr<ListenerStreamFlow> ListenerStreamFlow::make(tcp::socket socket,
                                                             const DNSFlowEnvironment& environment,
                                                             Setup setup) {
  auto flow = std::shared_ptr<ListenerStreamFlow>(
      new ListenerStreamFlow(std::move(socket), environment, std::move(setup)));
  flow->watch();
  return flow;
}

ListenerStreamFlow::ListenerStreamFlow(tcp::socket socket, const DNSFlowEnvironment& environment,
                                       Setup setup)
    : socket_(std::move(socket)),
      timer_(environment.io),
      environment_(environment),
      setup_(std::move(setup)),
      buffer_(std::make_unique_for_overwrite<std::array<std::uint8_t, 65536>>()),
      lastActivity_(Clock::now()),
      lastWriteProgress_(lastActivity_) {
  // Replies are first offered to the kernel in place; a socket that would block the loop instead
  // is not kept.
  std::error_code error;
  socket_.non_blocking(true, error);
  if (error) close();
}

std::optional<std::string> ListenerStreamFlow::app() {
  if (!app_) app_ = setup_.lookUpApp ? setup_.lookUpApp() : std::nullopt;
  return *app_;
}

void ListenerStreamFlow::read(std::function<void(platform::Bytes)> done) {
  if (closed_) {
    asio::post(environment_.io, [done = std::move(done)] { done({}); });
    return;
  }
  // The client is not taking its replies: its next queries wait in its socket until it does.
  if (pending_ > 0) {
    pausedRead_ = std::move(done);
    return;
  }
  startRead(std::move(done));
}

void ListenerStreamFlow::startRead(std::function<void(platform::Bytes)> done) {
  socket_.async_read_some(
      asio::buffer(*buffer_), [self = shared_from_this(), done = std::move(done)](
                                  std::error_code error, std::size_t length) {
        if (error || length == 0) return done({});
        done(platform::Bytes(self->buffer_->begin(),
                             self->buffer_->begin() + static_cast<std::ptrdiff_t>(length)));
      });
}

void ListenerStreamFlow::write(platform::Bytes bytes) {
  if (closed_ || bytes.empty()) return;
  if (pending_ > 0) {
    if (pending_ + bytes.size() > setup_.settings.maxPendingOutputBytes) return close();
    pending_ += bytes.size();
    waiting_.push_back(std::move(bytes));
    return;
  }
  std::error_code error;
  const std::size_t sent = socket_.write_some(asio::buffer(bytes), error);
  // Another error means the client is gone; its read ends as well.
  if (error && error != asio::error::would_block) return;
  if (sent == bytes.size()) return;
  taken_ = sent;
  pending_ = bytes.size() - sent;
  waiting_.push_back(std::move(bytes));
  lastWriteProgress_ = Clock::now();
  writeNext();
  watch();
}

void ListenerStreamFlow::writeNext() {
  const auto& front = waiting_.front();
  socket_.async_write_some(asio::buffer(front.data() + taken_, front.size() - taken_),
                           [self = shared_from_this()](std::error_code error, std::size_t length) {
                             self->wrote(error, length);
                           });
}

void ListenerStreamFlow::wrote(std::error_code error, std::size_t length) {
  if (closed_) return;
  if (error) {
    waiting_.clear();
    taken_ = 0;
    pending_ = 0;
    return drained();
  }
  lastWriteProgress_ = Clock::now();
  pending_ -= length;
  taken_ += length;
  if (taken_ == waiting_.front().size()) {
    waiting_.pop_front();
    taken_ = 0;
  }
  if (!waiting_.empty()) return writeNext();
  drained();
}

// Everything written (or given up): reading goes on, and the idle time counts from now.
void ListenerStreamFlow::drained() {
  if (closeWhenWritten_) return close();
  lastActivity_ = Clock::now();
  if (pausedRead_) startRead(std::exchange(pausedRead_, nullptr));
  watch();
}

void ListenerStreamFlow::closeRead() {
  if (closed_) return;
  std::error_code ignored;
  socket_.shutdown(tcp::socket::shutdown_receive, ignored);
}

void ListenerStreamFlow::closeWrite() {
  closeWhenWritten_ = true;
  if (pending_ == 0) close();
}

void ListenerStreamFlow::close() {
  if (closed_) return;
  closed_ = true;
  waiting_.clear();
  taken_ = 0;
  pending_ = 0;
  std::error_code ignored;
  timer_.cancel();
  socket_.shutdown(tcp::socket::shutdown_send, ignored);
  socket_.close(ignored);
  setup_.place.reset();
  // A read held back for replies not taken ends now, as a read of the closed socket would.
  if (pausedRead_) {
    asio::post(environment_.io, [done = std::exchange(pausedRead_, nullptr)] { done({}); });
  }
}

void ListenerStreamFlow::awaiting(long replies) {
  awaiting_ = replies;
  lastActivity_ = Clock::now();
  watch();
}

StreamActivity ListenerStreamFlow::activity() const {
  return {awaiting_, pending_, lastActivity_, lastWriteProgress_};
}

// Arms the timer for the closing time the flow has now, unless it is armed for that or sooner.
// The timer is armed rarely: once per time-out at most, not at every query or reply.
void ListenerStreamFlow::watch() {
  if (closed_) return;
  const auto at = closingTime(activity(), setup_.settings);
  if (!at || (timerArmed_ && armedAt_ <= *at)) return;
  arm(*at);
}

void ListenerStreamFlow::arm(StreamActivity::TimePoint at) {
  timerArmed_ = true;
  armedAt_ = at;
  timer_.expires_at(at);
  timer_.async_wait([self = shared_from_this()](std::error_code error) {
    if (error == asio::error::operation_aborted) return;  // armed again, or closed
    self->timerArmed_ = false;
    self->checkTime();
  });
}

void ListenerStreamFlow::checkTime() {
  if (closed_) return;
  const auto at = closingTime(activity(), setup_.settings);
  if (!at) return;  // waiting on the upstream: the next reply watches again
  if (*at <= Clock::now()) return close();
  arm(*at);
}

}  // namespace netext::dns
