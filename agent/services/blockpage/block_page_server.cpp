/*
 * Connections are accepted, read up to the end of the request head, answered, drained and closed
 * by asynchronous handlers on one thread that runs the io_context. Each handler starts the next
 * step, and a shared pointer captured in it keeps the connection alive meanwhile. Other threads
 * only post work to that thread or read the port, which is why the port is kept under the loop's
 * lock. The font cache has a lock of its own. Listener failures feed a restart timer whose wait
 * grows until a listener works again.
 */
#include "agent/services/blockpage/block_page_server.hpp"

#include <algorithm>
#include <array>  // a standard header before Asio's, which picks its handler allocator by them
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <thread>

#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/services/blockpage/block_page_request.hpp"
#include "platform/crypto/random.hpp"
#include "platform/fs/close_on_exec.hpp"

namespace MarvaneBlockPage {

using asio::ip::tcp;

namespace {

std::chrono::steady_clock::duration seconds(double value) {
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(value));
}

constexpr std::string_view kHeadEnd = "\r\n\r\n";

// An IPv4 address fills only the first four bytes; the rest keep what SocketAddress starts with.
platform::net::SocketAddress socketAddress(const tcp::endpoint& endpoint) {
  platform::net::SocketAddress address;
  const auto ip = endpoint.address();
  if (ip.is_v6()) {
    const auto bytes = ip.to_v6().to_bytes();
    std::copy(bytes.begin(), bytes.end(), address.bytes.begin());
    address.v6 = true;
  } else {
    const auto bytes = ip.to_v4().to_bytes();
    std::copy(bytes.begin(), bytes.end(), address.bytes.begin());
  }
  address.port = endpoint.port();
  return address;
}

}  // namespace

// One accepted connection: its bytes so far, its deadline and its finish-once flag. It lives
// on the loop's thread only.
struct PageConnection : std::enable_shared_from_this<PageConnection> {
  PageConnection(tcp::socket s, asio::io_context& io) : socket(std::move(s)), deadline(io) {}
  tcp::socket socket;
  asio::steady_timer deadline;
  std::string buffer;
  // Every read of the connection reuses this array, so only one read may be pending at a time.
  std::array<char, BlockPageServer::kReadSize> chunk{};
  // Kept here because async_write refers to the bytes without copying them; they must stay in
  // place until the write completes.
  std::string answer;
  bool finished = false;
};

// The io_context is declared before the timers and the acceptor made from it, so it is destroyed
// after them.
struct BlockPageServer::Loop {
  explicit Loop(BlockPageServer& owner) : server(owner), restartTimer(io) {}

  BlockPageServer& server;
  asio::io_context io;
  // Keeps run() from returning while nothing is pending, such as before the first start().
  asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
  asio::steady_timer restartTimer;
  std::thread thread;

  // Guarded by `lock`: read from other threads by pageURL() and start().
  mutable std::mutex lock;
  std::optional<std::uint16_t> boundPort;
  double restartDelay = kFirstRestartDelay;
  int open = 0;
  bool stopped = false;
  // True at first, so the first listener asks for the preferred port. A restart turns it false,
  // and it then stays false for later starts too.
  bool usedPreferred = true;

  // The current listener; touched on the loop's thread only.
  std::unique_ptr<tcp::acceptor> acceptor;
  // Raised for each new listener. An accept handler that carries an older number belongs to a
  // replaced listener and does nothing.
  std::uint64_t generation = 0;

  void startOnLoop();
  void listen(bool preferred);
  void accept(std::uint64_t listenerGeneration);
  void listenerFailed(std::uint64_t listenerGeneration);
  void scheduleRestart();
  void admit(tcp::socket socket);
  bool openedByTheUser(const tcp::socket& socket) const;
  void receive(const std::shared_ptr<PageConnection>& connection);
  void respond(const std::shared_ptr<PageConnection>& connection, std::string answer);
  void drain(const std::shared_ptr<PageConnection>& connection);
  void finish(const std::shared_ptr<PageConnection>& connection);
};

void BlockPageServer::Loop::startOnLoop() {
  bool preferred = false;
  {
    std::lock_guard guard(lock);
    stopped = false;
    // A restart may still be waiting here. If this attempt succeeds, the timer later finds a
    // listener and does nothing; if it fails, scheduleRestart() replaces the earlier wait.
    if (acceptor) return;
    preferred = usedPreferred;
  }
  listen(preferred);
}

void BlockPageServer::Loop::listen(bool preferred) {
  const std::uint16_t wanted = preferred ? server.options_.preferredPort : 0;
  // Built in a local so that a failed attempt drops its socket and leaves acceptor and boundPort
  // alone. Each step runs only while there is no error, which keeps the first error for the check
  // below.
  auto next = std::make_unique<tcp::acceptor>(io);
  std::error_code error;
  // Close-on-exec from the start: a program the agent starts never holds the page's port, not
  // even one started while the listener opens.
  platform::fs::openCloseOnExec(*next, tcp::v4(), error);
  // Address reuse only, never port sharing: a second socket on the same port would split the
  // page's connections with whoever opened it.
  if (!error) next->set_option(tcp::acceptor::reuse_address(true), error);
  if (!error) next->bind({asio::ip::address_v4::loopback(), wanted}, error);
  if (!error) next->listen(asio::socket_base::max_listen_connections, error);
  // Asked back from the socket because port 0 lets the system choose the number.
  const std::uint16_t bound = error ? 0 : next->local_endpoint(error).port();
  {
    std::lock_guard guard(lock);
    usedPreferred = preferred;
  }
  if (error) {
    scheduleRestart();
    return;
  }
  if (acceptor) acceptor->close(error);
  acceptor = std::move(next);
  const std::uint64_t current = ++generation;
  {
    // A working listener resets the wait, so the next failure is followed by a restart after 1
    // second again.
    std::lock_guard guard(lock);
    boundPort = bound;
    restartDelay = kFirstRestartDelay;
  }
  server.options_.log.notice("block page listening");
  accept(current);
}

void BlockPageServer::Loop::accept(std::uint64_t listenerGeneration) {
  acceptor->async_accept([this, listenerGeneration](std::error_code error, tcp::socket socket) {
    if (listenerGeneration != generation) return;
    if (error) {
      // An aborted accept comes from closing the acceptor on purpose, so it must not count as a
      // failure and cause a restart.
      if (error != asio::error::operation_aborted) listenerFailed(listenerGeneration);
      return;
    }
    admit(std::move(socket));
    // Accepting goes on even when all slots are taken: with 8 connections open, the ninth is
    // accepted and closed at once rather than left waiting in the backlog.
    accept(listenerGeneration);
  });
}

// Clearing the port makes pageURL() return nothing until a new listener is up. Connections already
// accepted carry on.
void BlockPageServer::Loop::listenerFailed(std::uint64_t listenerGeneration) {
  if (listenerGeneration != generation || !acceptor) return;
  std::error_code ignored;
  acceptor->close(ignored);
  acceptor.reset();
  {
    std::lock_guard guard(lock);
    boundPort.reset();
  }
  scheduleRestart();
}

void BlockPageServer::Loop::scheduleRestart() {
  double wait = 0;
  {
    std::lock_guard guard(lock);
    if (stopped) return;
    // The current wait is used and the doubled one is stored for the next failure, both under one
    // lock.
    wait = restartDelay;
    restartDelay = nextRestartDelay(wait);
  }
  // Setting a new expiry cancels a wait still pending; its handler then gets an error and returns,
  // which leaves one restart at a time.
  restartTimer.expires_after(seconds(wait));
  restartTimer.async_wait([this](std::error_code error) {
    if (error) return;
    {
      std::lock_guard guard(lock);
      if (stopped) return;
    }
    // A start() during the wait may already have opened a listener, which must not be replaced.
    if (!acceptor) listen(false);
  });
}

void BlockPageServer::Loop::admit(tcp::socket socket) {
  // Asio accepts without close-on-exec; a connection a started program inherited would stay
  // open after the agent closed it.
  bool taken = platform::fs::markCloseOnExec(socket.native_handle()) && openedByTheUser(socket);
  if (taken) {
    // The check and the increment share one lock. A connection refused here never reaches
    // finish(), which would lower the count for a slot it did not take.
    std::lock_guard guard(lock);
    taken = open < kMostOpen;
    if (taken) ++open;
  }
  if (!taken) {
    std::error_code ignored;
    socket.close(ignored);
    return;
  }
  auto connection = std::make_shared<PageConnection>(std::move(socket), io);
  connection->deadline.expires_after(seconds(kDeadlineSeconds));
  // One deadline covers reading, answering and draining together, and progress does not extend it,
  // so a client that sends a byte now and then still loses its slot after 5 seconds.
  connection->deadline.async_wait([this, connection](std::error_code error) {
    if (!error) finish(connection);
  });
  receive(connection);
}

// Each failure refuses the connection, including an endpoint that cannot be read because the
// client has already gone. The lookup runs on the loop's thread, so other connections wait for it.
bool BlockPageServer::Loop::openedByTheUser(const tcp::socket& socket) const {
  const auto& owners = server.options_.owners;
  if (!owners) return false;
  std::error_code error;
  const tcp::endpoint client = socket.remote_endpoint(error);
  if (error) return false;
  const tcp::endpoint own = socket.local_endpoint(error);
  if (error) return false;
  return owners->ownerOf(socketAddress(client), socketAddress(own)) == server.options_.user;
}

void BlockPageServer::Loop::receive(const std::shared_ptr<PageConnection>& connection) {
  connection->socket.async_read_some(
      asio::buffer(connection->chunk), [this, connection](std::error_code error, std::size_t n) {
        if (connection->finished) return;
        connection->buffer.append(connection->chunk.data(), n);
        // The whole buffer is searched each time because the end mark may be split between two
        // reads, such as CR LF CR in one and LF in the next.
        const auto end = connection->buffer.find(kHeadEnd);
        if (end != std::string::npos) {
          // The blank line is left out, as BlockPageRequest::parse expects, and any body bytes
          // after it are not passed on.
          std::string head = connection->buffer.substr(0, end);
          respond(connection, server.handleOnLoop(head));
          return;
        }
        // Checked only after the search, so a head whose end has arrived is handled whatever its
        // size. Without an end, 8191 bytes are read on from and 8192 get the 431.
        if (connection->buffer.size() > kHeadLimit) {
          respond(connection, BlockPageResponse::status(431, "Request Header Fields Too Large"));
          return;
        }
        if (error) {
          finish(connection);  // a read error, or the peer ended before its head did
          return;
        }
        receive(connection);
      });
}

void BlockPageServer::Loop::respond(const std::shared_ptr<PageConnection>& connection,
                                    std::string answer) {
  connection->answer = std::move(answer);
  asio::async_write(connection->socket, asio::buffer(connection->answer),
                    [this, connection](std::error_code error, std::size_t) {
                      if (connection->finished) return;
                      if (error) {
                        finish(connection);
                        return;
                      }
                      std::error_code ignored;
                      // Closing only the sending side tells the client that the answer is
                      // complete, while the receiving side stays open for drain().
                      connection->socket.shutdown(tcp::socket::shutdown_send, ignored);
                      drain(connection);
                    });
}

// After the answer, reads what the client still sends until it closes, so that closing never
// resets the connection under an answer the client has not read yet (a body left unread makes
// the kernel answer the close with a reset). The deadline still ends it.
void BlockPageServer::Loop::drain(const std::shared_ptr<PageConnection>& connection) {
  connection->socket.async_read_some(asio::buffer(connection->chunk),
                                     [this, connection](std::error_code error, std::size_t) {
                                       if (connection->finished) return;
                                       if (error) {
                                         finish(connection);
                                         return;
                                       }
                                       drain(connection);
                                     });
}

void BlockPageServer::Loop::finish(const std::shared_ptr<PageConnection>& connection) {
  if (connection->finished) return;
  // The deadline, a read or write error and the end of draining can each lead here; the flag lets
  // only the first lower the count. Handlers woken by the cancel and close below find it set or
  // get an error, and stop.
  connection->finished = true;
  {
    std::lock_guard guard(lock);
    --open;
  }
  std::error_code ignored;
  connection->deadline.cancel();
  connection->socket.close(ignored);
}

BlockPageServer::BlockPageServer(Options options)
    : options_(std::move(options)), loop_(std::make_unique<Loop>(*this)) {
  // Started in the body, once options_ and loop_ are ready, because the handlers use both. The
  // thread holds a plain pointer, which stays valid since the destructor joins it first.
  loop_->thread = std::thread([loop = loop_.get()] { loop->io.run(); });
}

BlockPageServer::~BlockPageServer() {
  {
    std::lock_guard guard(loop_->lock);
    loop_->stopped = true;
  }
  loop_->work.reset();
  // After stop() the handler now running finishes and no further one begins, so join() waits for
  // at most that one. The server must not be destroyed from page or onAction, which run on the
  // thread being joined.
  loop_->io.stop();
  loop_->thread.join();
}

void BlockPageServer::start() {
  // Posted because the acceptor belongs to the loop's thread. It returns before the port is bound,
  // so pageURL() may still give nothing right afterwards.
  asio::post(loop_->io, [loop = loop_.get()] { loop->startOnLoop(); });
}

std::optional<std::uint16_t> BlockPageServer::port() const {
  std::lock_guard guard(loop_->lock);
  return loop_->boundPort;
}

std::optional<std::string> BlockPageServer::pageURL() const {
  // Read once, so that the check and the address use the same port even if the listener fails in
  // between.
  const auto bound = port();
  if (!bound) return std::nullopt;
  return "http://127.0.0.1:" + std::to_string(*bound) + "/blocked";
}

std::string BlockPageServer::handleOnLoop(const std::string& head) {
  // The port is read afresh for each request, since a restarted listener may have another one.
  return handle({.head = head,
                 .port = port(),
                 .token = options_.token,
                 .page = options_.page,
                 .fontData = [this](std::string_view name) { return fontData(name); },
                 .onAction = options_.onAction});
}

std::optional<platform::Bytes> BlockPageServer::fontData(std::string_view name) {
  const auto file = options_.fonts.find(name);
  if (file == options_.fonts.end()) return std::nullopt;
  {
    // The lock is not held while the file is read. Two threads may then both read the same font;
    // emplace keeps the first copy and each returns its own bytes.
    std::lock_guard guard(lock_);
    const auto cached = fontData_.find(name);
    if (cached != fontData_.end()) return cached->second;
  }
  std::ifstream in(file->second, std::ios::binary);
  if (!in) return std::nullopt;
  platform::Bytes bytes;
  std::array<char, 65536> block{};
  while (in) {
    in.read(block.data(), block.size());
    // The last read usually comes up short and sets the fail state, so its bytes are added before
    // the loop tests the stream. A file of 70000 bytes arrives as 65536 and then 4464.
    bytes.insert(bytes.end(), block.data(), block.data() + in.gcount());
    // Tested after each block, so an oversized file is given up at most 65536 bytes past the
    // limit; a file of exactly the limit is served.
    if (bytes.size() > kLargestFont) return std::nullopt;
  }
  // Reaching the end also sets the fail bit, so only bad() tells a real read error from a normal
  // finish.
  if (in.bad()) return std::nullopt;
  std::lock_guard guard(lock_);
  fontData_.emplace(std::string(name), bytes);
  return bytes;
}

std::string BlockPageServer::makeToken() {
  const platform::Bytes bytes = platform::crypto::randomBytes(16);
  std::string token;
  for (const std::uint8_t byte : bytes) {
    std::array<char, 3> digits{};
    // Padding to two digits keeps the length fixed: a byte of 10 becomes "0a". The third char
    // holds the terminating zero.
    std::snprintf(digits.data(), digits.size(), "%02x", byte);
    token += digits.data();
  }
  return token;
}

std::map<std::string, std::filesystem::path, std::less<>> BlockPageServer::fontFiles(
    const MarvaneDesign::KitBundle& bundle) {
  std::map<std::string, std::filesystem::path, std::less<>> files;
  for (const std::string_view name : {"fredoka_600", "nunito_700", "nunito_800", "nunito_900"}) {
    if (auto url = MarvaneDesign::MVFonts::fileURL(bundle, name)) {
      // The key gets the extension, while the bundle is asked without it. A font the bundle lacks
      // is left out, and fontData() then returns nothing for its name.
      files.emplace(std::string(name) + ".ttf", std::move(*url));
    }
  }
  return files;
}

double BlockPageServer::nextRestartDelay(double wait) {
  // After 32 the doubled 64 is cut to 60, and from 60 it stays there.
  return std::min(kLongestRestartDelay, 2 * wait);
}

}  // namespace MarvaneBlockPage
