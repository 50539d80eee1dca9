#include "platform/xpc/socket_transport.hpp"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <asio/bind_executor.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/local/stream_protocol.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/strand.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

#include "platform/fs/close_on_exec.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/fs/owned_fd.hpp"
#include "platform/xpc/connection_settings.hpp"
#include "platform/xpc/frame.hpp"
#include "platform/xpc/frame_reader.hpp"
#include "platform/xpc/peer_slots.hpp"
#include "platform/xpc/process_pin.hpp"
#include "platform/xpc/sender_credentials.hpp"
#include "platform/xpc/service_name.hpp"

namespace platform::xpc {
namespace {

using Socket = asio::local::stream_protocol::socket;
using Acceptor = asio::local::stream_protocol::acceptor;
using Strand = asio::strand<asio::io_context::executor_type>;

// The services folder, opened without following a link at its own name.
// Socket addresses go through "/proc/self/fd/N/name", so a long folder path
// never overflows the 108 bytes of a socket address.
fs::OwnedFd openFolder(const std::filesystem::path& folder) {
  return fs::OwnedFd(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

bool socketAddress(int folderFd, std::string_view name, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  const std::string path = "/proc/self/fd/" + std::to_string(folderFd) + "/" + std::string(name);
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

// A connected, non-blocking socket to `name`; -1 when there is none.
int connectTo(int folderFd, std::string_view name) {
  sockaddr_un address{};
  if (!socketAddress(folderFd, name, address)) return -1;
  fs::OwnedFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (fd.get() < 0 || !passSenderCredentials(fd.get())) return -1;
  // Connecting to a listening Unix socket completes at once or fails; a full
  // backlog (EAGAIN) counts as failure rather than blocking the queue.
  if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    return -1;
  }
  return fd.release();
}

std::optional<PeerCredentials> credentialsOf(int socket, PeerSide side) {
  ucred cred{};
  socklen_t size = sizeof cred;
  if (::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0 || size != sizeof cred) {
    return std::nullopt;
  }
  return PeerCredentials{socket, cred.pid, cred.uid, cred.gid, side};
}

// A peer the verifier admitted, with its process pinned as it was while
// it was checked.
struct VerifiedPeer {
  PeerIdentity identity;
  ProcessPin process;
};

using PeerCheck = std::variant<VerifiedPeer, PeerRefusal>;

// Asks the verifier about the process at the other end of `socket`; a
// verifier that fails by throwing (a read it could not make, memory) refuses
// the peer as its verdict would. The process is pinned before and looked
// at again after, so the identity belongs to the program it runs
// throughout (not one it left or started meanwhile).
PeerCheck verifyPeer(PeerVerifier& verifier, int socket, std::string_view requirement,
                     PeerSide side) {
  const auto credentials = credentialsOf(socket, side);
  if (!credentials) return PeerRefusal{"no_credentials"};
  auto process = pinProcess(credentials->pid);
  if (!process) return PeerRefusal{"peer_gone"};
  PeerVerdict verdict = PeerRefusal{"verifier_failed"};
  try {
    verdict = verifier.verify(*credentials, requirement);
  } catch (const std::exception&) {
    // The refusal set above stands.
  }
  auto* identity = std::get_if<PeerIdentity>(&verdict);
  if (!identity) return std::get<PeerRefusal>(std::move(verdict));
  if (!unchanged(*process)) return PeerRefusal{"peer_changed"};
  return VerifiedPeer{std::move(*identity), std::move(*process)};
}

TransportError ioError(const std::string& step, int error) {
  return TransportError(TransportError::Kind::io, step + ": " + std::strerror(error));
}

}  // namespace

// Something the transport ends at stop().
class Endpoint {
 public:
  virtual ~Endpoint() = default;
  virtual Strand& strand() = 0;
  virtual void shutdown() = 0;  // on the strand
};

struct SocketTransport::Core {
  Core(std::filesystem::path folder, PeerVerifier& verifier, TransportOptions options)
      : folder(std::move(folder)), verifier(verifier), options(std::move(options)) {}

  // Posts a task to a strand unless the transport has stopped.
  bool post(Strand& strand, std::function<void()> task) {
    std::lock_guard lock(mutex);
    if (stopped) return false;
    asio::post(strand, std::move(task));
    return true;
  }

  void track(const std::shared_ptr<Endpoint>& endpoint) {
    std::lock_guard lock(mutex);
    std::erase_if(live, [](const std::weak_ptr<Endpoint>& e) { return e.expired(); });
    live.push_back(endpoint);
  }

  bool isStopped() {
    std::lock_guard lock(mutex);
    return stopped;
  }

  using WorkGuard = asio::executor_work_guard<asio::io_context::executor_type>;

  asio::io_context io;
  const std::filesystem::path folder;
  PeerVerifier& verifier;
  const TransportOptions options;

  std::mutex mutex;
  bool stopped = false;
  std::vector<std::weak_ptr<Endpoint>> live;
  // Keeps the threads running while there is nothing to do; dropped by stop().
  std::optional<WorkGuard> guard;
};

namespace {

using Core = SocketTransport::Core;

// One connection, either end. All of its state below `role_` is touched on
// the strand only; its settings come from any thread.
class SocketConnection final : public SettledConnection,
                               public Endpoint,
                               public std::enable_shared_from_this<SocketConnection> {
 public:
  enum class Role { client, service };

  SocketConnection(std::shared_ptr<Core> core, std::string name, std::string requirement,
                   FrameCap cap, Role role)
      : core_(std::move(core)),
        strand_(asio::make_strand(core_->io)),
        name_(std::move(name)),
        requirement_(std::move(requirement)),
        cap_(cap),
        role_(role),
        frameTimer_(strand_) {}

  // A service-side connection over an accepted, verified socket; `slot` is
  // its place among the peer's connections, held until it ends.
  void adopt(Socket socket, VerifiedPeer peer, std::unique_ptr<PeerSlots::Slot> slot) {
    socket_.emplace(std::move(socket));
    startReceiving(std::move(peer));
    slot_ = std::move(slot);
  }

  const std::string& serviceName() const override { return name_; }

  void resume() override {
    core_->post(strand_, [self = shared_from_this()] { self->resumeNow(); });
  }

  void invalidate() override {
    core_->post(strand_, [self = shared_from_this()] { self->invalidateNow(); });
  }

  void send(std::string method, Json argument, ErrorHandler onError) override {
    Frame frame{Frame::Kind::send, 0, std::move(method), std::move(argument)};
    auto bytes = encodeFrame(frame);
    auto task = [self = shared_from_this(), bytes = std::move(bytes), onError]() mutable {
      self->sendNow(std::move(bytes), std::move(onError));
    };
    if (!core_->post(strand_, std::move(task)) && onError) onError(ConnectionError::invalidated);
  }

  void call(std::string method, Json argument, ReplyHandler onReply,
            ErrorHandler onError) override {
    const std::uint64_t id = nextId_.fetch_add(1);
    // Encoding fails here, on the caller, for an argument with no JSON form.
    auto bytes = encodeFrame(Frame{Frame::Kind::call, id, std::move(method), std::move(argument)});
    auto task = [self = shared_from_this(), id, bytes = std::move(bytes), onReply,
                 onError]() mutable {
      self->callNow(id, std::move(bytes), std::move(onReply), std::move(onError));
    };
    if (!core_->post(strand_, std::move(task)) && onError) onError(ConnectionError::invalidated);
  }

  Strand& strand() override { return strand_; }
  void shutdown() override { invalidateNow(); }

 private:
  enum class State { suspended, idle, connected, invalidated };

  struct Outgoing {
    std::shared_ptr<const Bytes> frame;
    ErrorHandler onError;  // a one-way message, told when it is never written
  };

  struct Pending {
    ReplyHandler onReply;
    ErrorHandler onError;
  };

  // --- on the strand ---

  void resumeNow() {
    if (state_ != State::suspended) return;
    if (role_ == Role::service) {
      state_ = State::connected;
      // The welcome goes first, before anything sent while suspended.
      outbox_.push_front(Outgoing{std::make_shared<const Bytes>(encodeFrame(Frame{})), nullptr});
      startRead();
      flush();
    } else {
      state_ = State::idle;
      if (!outbox_.empty()) connectNow();
    }
  }

  void sendNow(Bytes bytes, ErrorHandler onError) {
    if (state_ == State::invalidated) {
      if (onError) onError(ConnectionError::invalidated);
      return;
    }
    enqueue(std::move(bytes), std::move(onError));
    kick();
  }

  void callNow(std::uint64_t id, Bytes bytes, ReplyHandler onReply, ErrorHandler onError) {
    if (state_ == State::invalidated) {
      if (onError) onError(ConnectionError::invalidated);
      return;
    }
    pending_.emplace(id, Pending{std::move(onReply), std::move(onError)});
    enqueue(std::move(bytes));
    kick();
  }

  void kick() {
    if (state_ == State::idle) {
      connectNow();
    } else {
      flush();
    }
  }

  void connectNow() {
    ++generation_;
    fs::OwnedFd folder = openFolder(core_->folder);
    fs::OwnedFd fd(folder.get() >= 0 && isValidServiceName(name_) ? connectTo(folder.get(), name_)
                                                                  : -1);
    if (fd.get() < 0) return invalidateNow();
    auto check = verifyPeer(core_->verifier, fd.get(), requirement_, PeerSide::service);
    auto* peer = std::get_if<VerifiedPeer>(&check);
    if (!peer) return invalidateNow();
    std::error_code error;
    socket_.emplace(core_->io);
    socket_->assign(asio::local::stream_protocol(), fd.get(), error);
    if (error) return invalidateNow();
    fd.release();
    startReceiving(std::move(*peer));
    state_ = State::connected;
    welcomed_ = false;
    // Nothing is written before the service's welcome.
    startRead();
  }

  // From now on every frame must come from the verified process.
  void startReceiving(VerifiedPeer peer) {
    settings_.setPeer(std::move(peer.identity));
    peerProcess_.emplace(std::move(peer.process));
    reader_.emplace(cap_.maxBodySize);
  }

  void enqueue(Bytes bytes, ErrorHandler onError = nullptr) {
    outbox_.push_back(
        Outgoing{std::make_shared<const Bytes>(std::move(bytes)), std::move(onError)});
  }

  void flush() {
    if (writing_ || state_ != State::connected || outbox_.empty()) return;
    if (role_ == Role::client && !welcomed_) return;
    writing_ = true;
    auto frame = outbox_.front().frame;
    asio::async_write(
        *socket_, asio::buffer(*frame),
        asio::bind_executor(strand_, [self = shared_from_this(), frame, generation = generation_](
                                         std::error_code error, std::size_t) {
          self->written(generation, error);
        }));
  }

  void written(std::uint64_t generation, std::error_code error) {
    if (generation != generation_) return;
    writing_ = false;
    if (error) return dropped();
    outbox_.pop_front();
    flush();
  }

  void startRead() {
    socket_->async_wait(
        Socket::wait_read,
        asio::bind_executor(
            strand_, [self = shared_from_this(), generation = generation_](std::error_code error) {
              self->readable(generation, error);
            }));
  }

  // One receive per turn, so a busy peer does not starve the others.
  void readable(std::uint64_t generation, std::error_code error) {
    if (generation != generation_ || state_ != State::connected) return;
    if (error) return dropped();
    if (receiveBuffer_.empty()) receiveBuffer_.resize(kReceiveSize);
    const auto outcome = receiveWithSender(socket_->native_handle(), receiveBuffer_);
    if (const auto* end = std::get_if<ReceiveEnd>(&outcome)) {
      if (*end == ReceiveEnd::wouldBlock) return startRead();
      return dropped();
    }
    const auto& received = std::get<Received>(outcome);
    // Bytes of any process but the verified one are never taken in.
    if (received.sender.pid != peerProcess_->pid) return dropped();
    std::vector<ReceivedFrame> frames;
    const ByteView bytes(receiveBuffer_.data(), received.size);
    if (reader_->take(bytes, received.sender, frames)) return dropped();
    timeFrame(!frames.empty());
    // The process must still run the program it was verified running, and
    // no code but what was verified.
    if (!frames.empty() && !stillVerified()) return dropped();
    for (const auto& each : frames) {
      auto frame = decodeFrameBody(each.body);
      if (!frame || !dispatch(std::move(*frame))) return dropped();
      if (generation != generation_ || state_ != State::connected) return;
    }
    startRead();
  }

  // Whether the peer is still the process that was verified, running code
  // the verifier admits. Its tracer or executable mappings changed (a
  // library loaded since, say): the verifier judges it again, and must find
  // the same identity in the same process.
  bool stillVerified() {
    switch (lookAgain(*peerProcess_)) {
      case PinLook::same:
        return true;
      case PinLook::otherProcess:
        return false;
      case PinLook::codeChanged:
        break;
    }
    auto check = verifyPeer(core_->verifier, socket_->native_handle(), requirement_,
                            role_ == Role::client ? PeerSide::service : PeerSide::caller);
    auto* peer = std::get_if<VerifiedPeer>(&check);
    if (!peer || peer->identity != settings_.peer() ||
        peer->process.startTime != peerProcess_->startTime) {
      return false;
    }
    peerProcess_.emplace(std::move(peer->process));
    return true;
  }

  // Gives an unfinished frame frameTimeout to complete from its first byte.
  void timeFrame(bool frameEnded) {
    if (timing_ && (frameEnded || !reader_->midFrame())) {
      timing_ = false;
      frameTimer_.cancel();
    }
    if (timing_ || !reader_->midFrame()) return;
    timing_ = true;
    frameTimer_.expires_after(core_->options.frameTimeout);
    frameTimer_.async_wait(
        asio::bind_executor(strand_, [self = shared_from_this(), generation = generation_,
                                      frame = ++frameSerial_](std::error_code error) {
          if (!error) self->frameLate(generation, frame);
        }));
  }

  void frameLate(std::uint64_t generation, std::uint64_t frame) {
    if (generation != generation_ || frame != frameSerial_ || !timing_) return;
    if (state_ == State::connected) dropped();
  }

  // Handles one frame; false for a frame that breaks the protocol.
  bool dispatch(Frame frame) {
    switch (frame.kind) {
      case Frame::Kind::welcome:
        if (role_ != Role::client || welcomed_) return false;
        welcomed_ = true;
        flush();
        return true;
      case Frame::Kind::call:
      case Frame::Kind::send:
        if (role_ == Role::client && !welcomed_) return false;
        serve(std::move(frame));
        return true;
      case Frame::Kind::reply:
      case Frame::Kind::fail:
        answered(std::move(frame));
        return true;
    }
    return false;
  }

  void serve(Frame frame) {
    const bool wantsReply = frame.kind == Frame::Kind::call;
    const Method method = settings_.method(frame.method);
    if (!method) {
      if (wantsReply) {
        Frame fail{Frame::Kind::fail, frame.id};
        fail.error = ConnectionError::notHandled;
        enqueue(encodeFrame(fail));
        flush();
      }
      return;
    }
    CallContext context{settings_.peer().value_or(PeerIdentity{}), shared_from_this()};
    Reply reply;
    if (wantsReply) reply = makeReply(frame.id);
    const Json argument = frame.payload ? std::move(*frame.payload) : Json();
    method(context, argument, std::move(reply));
  }

  Reply makeReply(std::uint64_t id) {
    std::weak_ptr<SocketConnection> weak = weak_from_this();
    const auto generation = generation_;
    auto send = [weak, generation, id](std::optional<Json> value) {
      if (auto self = weak.lock()) {
        self->core_->post(self->strand_, [self, generation, id, value = std::move(value)] {
          self->replyNow(generation, id, value);
        });
      }
    };
    auto dropped = [weak, generation, id] {
      if (auto self = weak.lock()) {
        self->core_->post(self->strand_, [self, generation, id] {
          self->answerNow(generation, replyDroppedFrame(id));
        });
      }
    };
    return Reply(std::move(send), std::move(dropped));
  }

  static Bytes replyDroppedFrame(std::uint64_t id) {
    Frame fail{Frame::Kind::fail, id};
    fail.error = ConnectionError::replyDropped;
    return encodeFrame(fail);
  }

  void replyNow(std::uint64_t generation, std::uint64_t id, const std::optional<Json>& value) {
    Frame reply{Frame::Kind::reply, id};
    reply.payload = value;
    std::optional<Bytes> bytes;
    try {
      bytes = encodeFrame(reply);
    } catch (const std::exception&) {
      // Left empty: the value has no JSON form.
    }
    // A value with no JSON form cannot travel, nor one over the cap, which
    // the caller would refuse by closing the connection: the caller learns
    // that the reply was lost instead of waiting.
    if (!bytes || bytes->size() - kFrameHeaderSize > cap_.maxBodySize) {
      return answerNow(generation, replyDroppedFrame(id));
    }
    answerNow(generation, std::move(*bytes));
  }

  void answerNow(std::uint64_t generation, Bytes frame) {
    if (generation != generation_ || state_ != State::connected) return;
    enqueue(std::move(frame));
    flush();
  }

  void answered(Frame frame) {
    const auto it = pending_.find(frame.id);
    if (it == pending_.end()) return;  // late or unknown: nobody waits for it
    Pending pending = std::move(it->second);
    pending_.erase(it);
    if (frame.kind == Frame::Kind::reply) {
      if (pending.onReply) pending.onReply(std::move(frame.payload));
    } else if (pending.onError) {
      pending.onError(frame.error);
    }
  }

  // The socket failed, closed or broke the protocol.
  void dropped() {
    if (role_ == Role::client && welcomed_ && state_ == State::connected) {
      closeSocket();
      state_ = State::idle;
      failAll(ConnectionError::interrupted);
      if (auto handler = settings_.interruptionHandler()) handler();
      return;
    }
    invalidateNow();
  }

  void invalidateNow() {
    if (state_ == State::invalidated) return;
    state_ = State::invalidated;
    closeSocket();
    slot_.reset();
    failAll(ConnectionError::invalidated);
    if (auto handler = settings_.release()) handler();
  }

  void closeSocket() {
    ++generation_;
    writing_ = false;
    welcomed_ = false;
    timing_ = false;
    frameTimer_.cancel();
    reader_.reset();
    peerProcess_.reset();
    receiveBuffer_ = Bytes();
    if (socket_) {
      std::error_code ignored;
      socket_->close(ignored);
      socket_.reset();
    }
  }

  void failAll(ConnectionError error) {
    auto outbox = std::move(outbox_);
    outbox_.clear();
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& outgoing : outbox) {
      if (outgoing.onError) outgoing.onError(error);
    }
    for (auto& [id, call] : pending) {
      if (call.onError) call.onError(error);
    }
  }

  const std::shared_ptr<Core> core_;
  Strand strand_;
  const std::string name_;
  const std::string requirement_;
  // The service's, for the frames read and the replies written.
  const FrameCap cap_;
  const Role role_;

  // Bytes taken from the socket at a time.
  static constexpr std::size_t kReceiveSize = 64 * 1024;

  State state_ = State::suspended;
  bool welcomed_ = false;
  bool writing_ = false;
  std::uint64_t generation_ = 0;
  std::atomic<std::uint64_t> nextId_{1};
  std::optional<Socket> socket_;
  std::deque<Outgoing> outbox_;
  std::map<std::uint64_t, Pending> pending_;

  // The verified process at the other end, and what it has sent so far.
  std::optional<ProcessPin> peerProcess_;
  std::optional<FrameReader> reader_;
  Bytes receiveBuffer_;
  // Runs while a frame is unfinished.
  asio::steady_timer frameTimer_;
  bool timing_ = false;
  std::uint64_t frameSerial_ = 0;
  // The service side's place among its peer's connections.
  std::unique_ptr<PeerSlots::Slot> slot_;
};

class SocketListener final : public Listener,
                             public Endpoint,
                             public std::enable_shared_from_this<SocketListener> {
 public:
  SocketListener(std::shared_ptr<Core> core, std::string name, std::string requirement,
                 FrameCap cap, AcceptHandler accept)
      : core_(std::move(core)),
        strand_(asio::make_strand(core_->io)),
        name_(std::move(name)),
        requirement_(std::move(requirement)),
        cap_(cap),
        accept_(std::move(accept)),
        slots_(std::make_shared<PeerSlots>(core_->options.maxConnectionsPerPeer)),
        retry_(strand_) {}

  ~SocketListener() override {
    if (acceptor_) removeSocketFile();
  }

  // Binds the name; throws TransportError.
  void bind() {
    fs::OwnedFd folder = openFolder(core_->folder);
    if (folder.get() < 0) throw ioError("open services folder", errno);
    replaceStale(folder.get());
    sockaddr_un address{};
    if (!socketAddress(folder.get(), name_, address)) {
      throw TransportError(TransportError::Kind::badName, "service name too long: " + name_);
    }
    fs::OwnedFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (fd.get() < 0) throw ioError("socket", errno);
    // Set before any client connects, so even a caller's first bytes name their writer.
    if (!passSenderCredentials(fd.get())) throw ioError("SO_PASSCRED", errno);
    if (::bind(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      if (errno == EADDRINUSE) {
        throw TransportError(TransportError::Kind::nameInUse, "service name in use: " + name_);
      }
      throw ioError("bind " + name_, errno);
    }
    // Anyone may knock; the verifier decides who comes in.
    if (::fchmodat(folder.get(), name_.c_str(), 0666, 0) != 0) throw ioError("chmod", errno);
    struct stat st {};
    if (::fstatat(folder.get(), name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      throw ioError("stat", errno);
    }
    inode_ = st.st_ino;
    device_ = st.st_dev;
    if (::listen(fd.get(), SOMAXCONN) != 0) throw ioError("listen", errno);
    std::error_code error;
    acceptor_.emplace(core_->io);
    acceptor_->assign(asio::local::stream_protocol(), fd.get(), error);
    if (error) throw TransportError(TransportError::Kind::io, "acceptor: " + error.message());
    fd.release();
  }

  const std::string& serviceName() const override { return name_; }

  void resume() override {
    core_->post(strand_, [self = shared_from_this()] {
      if (self->resumed_ || !self->acceptor_) return;
      self->resumed_ = true;
      self->acceptNext();
    });
  }

  void invalidate() override {
    core_->post(strand_, [self = shared_from_this()] { self->shutdown(); });
  }

  Strand& strand() override { return strand_; }

  void shutdown() override {
    if (!acceptor_) return;
    std::error_code ignored;
    acceptor_->close(ignored);
    acceptor_.reset();
    retry_.cancel();
    removeSocketFile();
    accept_ = nullptr;
  }

 private:
  // A socket file left by an ended process is removed; a live service keeps
  // its name.
  void replaceStale(int folder) {
    struct stat st {};
    if (::fstatat(folder, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return;
    if (S_ISDIR(st.st_mode)) {
      throw TransportError(TransportError::Kind::nameInUse, "a folder holds the name " + name_);
    }
    if (S_ISSOCK(st.st_mode)) {
      fs::OwnedFd probe(connectTo(folder, name_));
      if (probe.get() >= 0) {
        throw TransportError(TransportError::Kind::nameInUse, "service name in use: " + name_);
      }
    }
    if (::unlinkat(folder, name_.c_str(), 0) != 0 && errno != ENOENT) {
      throw ioError("remove stale " + name_, errno);
    }
  }

  void removeSocketFile() {
    fs::OwnedFd folder = openFolder(core_->folder);
    if (folder.get() < 0) return;
    struct stat st {};
    if (::fstatat(folder.get(), name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return;
    // Only our own socket: a successor may already hold the name.
    if (st.st_ino == inode_ && st.st_dev == device_) ::unlinkat(folder.get(), name_.c_str(), 0);
  }

  void acceptNext() {
    if (!acceptor_) return;
    acceptor_->async_accept(asio::bind_executor(
        strand_, [self = shared_from_this()](std::error_code error, Socket socket) {
          self->accepted(error, std::move(socket));
        }));
  }

  void accepted(std::error_code error, Socket socket) {
    if (!acceptor_) return;
    if (error) {
      // Out of descriptors and the like: pause briefly instead of spinning.
      retry_.expires_after(std::chrono::milliseconds(100));
      retry_.async_wait(
          asio::bind_executor(strand_, [self = shared_from_this()](std::error_code e) {
            if (!e) self->acceptNext();
          }));
      return;
    }
    admit(std::move(socket));
    acceptNext();
  }

  // Refused sockets close as they go.
  void admit(Socket socket) {
    if (!accept_) return;
    const int fd = socket.native_handle();
    // Asio accepts without close-on-exec: a program started from here must not hold a
    // service's connection.
    if (!fs::markCloseOnExec(fd)) return;
    // The connection inherits it from the listening socket; set again in case it did not.
    if (!passSenderCredentials(fd)) return;
    auto check = verifyPeer(core_->verifier, fd, requirement_, PeerSide::caller);
    auto* peer = std::get_if<VerifiedPeer>(&check);
    if (!peer) return;
    // A client waits for the welcome. Bytes already here were written
    // before the check, perhaps by the program the process ran before.
    if (queuedBytes(fd) != std::size_t{0}) return;
    auto slot = slots_->take(peer->identity);
    if (!slot) return;
    std::error_code error;
    socket.native_non_blocking(true, error);
    if (error) return;
    auto connection = std::make_shared<SocketConnection>(core_, name_, requirement_, cap_,
                                                         SocketConnection::Role::service);
    connection->adopt(std::move(socket), std::move(*peer), std::move(slot));
    core_->track(connection);
    if (!accept_(connection)) connection->invalidate();
  }

  const std::shared_ptr<Core> core_;
  Strand strand_;
  const std::string name_;
  const std::string requirement_;
  const FrameCap cap_;
  AcceptHandler accept_;
  const std::shared_ptr<PeerSlots> slots_;
  std::optional<Acceptor> acceptor_;
  asio::steady_timer retry_;
  bool resumed_ = false;
  ino_t inode_ = 0;
  dev_t device_ = 0;
};

}  // namespace

SocketTransport::SocketTransport(std::filesystem::path servicesFolder, PeerVerifier& verifier,
                                 TransportOptions options)
    : core_(std::make_shared<Core>(std::move(servicesFolder), verifier, options)) {
  core_->guard.emplace(core_->io.get_executor());
  const std::size_t count = options.threads == 0 ? 1 : options.threads;
  for (std::size_t i = 0; i < count; ++i) {
    threads_.emplace_back([core = core_] { core->io.run(); });
  }
}

SocketTransport::~SocketTransport() { stop(); }

std::shared_ptr<Connection> SocketTransport::connect(std::string_view serviceName,
                                                     std::string requirement, FrameCap cap) {
  auto connection = std::make_shared<SocketConnection>(
      core_, std::string(serviceName), std::move(requirement), cap, SocketConnection::Role::client);
  core_->track(connection);
  return connection;
}

std::shared_ptr<Listener> SocketTransport::listen(std::string_view serviceName,
                                                  std::string requirement, FrameCap cap,
                                                  AcceptHandler accept) {
  if (core_->isStopped()) throw TransportError(TransportError::Kind::stopped, "transport stopped");
  if (!isValidServiceName(serviceName)) {
    throw TransportError(TransportError::Kind::badName,
                         "not a service name: " + std::string(serviceName));
  }
  try {
    fs::createFolder(core_->folder, fs::FolderOptions{.mode = 0755});
  } catch (const fs::FsError& e) {
    throw TransportError(TransportError::Kind::folder, e.what());
  }
  auto found = fs::statNoFollow(core_->folder);
  if (!found) throw std::move(found).error();
  const auto& status = *found;
  if (!status || status->type != fs::FileType::directory || (status->mode & 022) != 0 ||
      status->owner != ::geteuid()) {
    throw TransportError(TransportError::Kind::folder,
                         "services folder is not ours alone: " + core_->folder.string());
  }
  auto listener = std::make_shared<SocketListener>(core_, std::string(serviceName),
                                                   std::move(requirement), cap, std::move(accept));
  listener->bind();
  core_->track(listener);
  return listener;
}

void SocketTransport::stop() {
  for (const auto& thread : threads_) {
    if (thread.get_id() == std::this_thread::get_id()) {
      throw std::logic_error("SocketTransport::stop called from its own thread");
    }
  }
  std::vector<std::shared_ptr<Endpoint>> endpoints;
  std::optional<Core::WorkGuard> guard;
  {
    std::lock_guard lock(core_->mutex);
    core_->stopped = true;
    for (const auto& weak : core_->live) {
      if (auto endpoint = weak.lock()) endpoints.push_back(std::move(endpoint));
    }
    core_->live.clear();
    if (core_->guard) {
      guard.emplace(std::move(*core_->guard));
      core_->guard.reset();
    }
  }
  for (auto& endpoint : endpoints) {
    asio::post(endpoint->strand(), [endpoint] { endpoint->shutdown(); });
  }
  endpoints.clear();
  guard.reset();
  for (auto& thread : threads_) {
    if (thread.joinable()) thread.join();
  }
  threads_.clear();
}

}  // namespace platform::xpc
