/*
 * Carries the agent's questions from a Unix socket to the extension, and tab answers back. A
 * reader thread receives frames and posts each to the loop, where it is decoded and forwarded.
 * When receiving ends, the reader posts lost(), which closes the descriptor and schedules
 * connect() again. The reader takes no lock; lock_ guards fd_ and stopped_ for the other methods.
 */
#include "nmh/tab_relay.hpp"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "lib/browsers/tab_messages.hpp"

namespace nmh {

namespace TabMessage = MacBrowsers::TabMessage;

namespace {

// A connected socket to the agent's channel whose peer runs as this user; -1 otherwise.
int connectTo(const std::filesystem::path& channel) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = channel.string();
  // The path needs room for its closing zero byte, so one that exactly fills sun_path is refused
  // too, rather than cut.
  if (path.size() >= sizeof address.sun_path) return -1;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  ucred peer{};
  socklen_t size = sizeof peer;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != ::getuid()) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

TabRelay::TabRelay(Parts parts) : parts_(std::move(parts)) {}

TabRelay::~TabRelay() { stop(); }

void TabRelay::start() { connect(); }

void TabRelay::connect() {
  {
    std::lock_guard guard(lock_);
    if (stopped_ || fd_ >= 0) return;
  }
  const int fd = connectTo(parts_.channel);
  if (fd < 0) {
    retry_ = parts_.loop.schedule(kRetrySeconds, [this] { connect(); });
    return;
  }
  if (reader_.joinable()) reader_.join();  // the reader of the lost connection has ended
  {
    std::lock_guard guard(lock_);
    fd_ = fd;
  }
  const bool greeted = write(TabMessage::encode(TabMessage::Hello{
      .browser = parts_.browser, .pid = static_cast<std::int64_t>(parts_.browserPid)}));
  reader_ = std::thread([this, fd] { read(fd); });
  // Shutting down instead of closing makes the reader's receive end, so a failed greeting takes
  // the same way through lost() to a retry.
  if (!greeted) ::shutdown(fd, SHUT_RDWR);
}

void TabRelay::read(int fd) {
  platform::Bytes buffer;
  while (auto messages = TabMessage::receiveFrames(fd, buffer)) {
    for (auto& message : *messages) {
      parts_.loop.post([this, message = std::move(message)] { question(message); });
    }
  }
  // Posted after the questions, so those already received run before the descriptor is closed.
  parts_.loop.post([this, fd] { lost(fd); });
}

void TabRelay::lost(int fd) {
  {
    std::lock_guard guard(lock_);
    // Once stop() has set fd_ to -1, a late call neither closes the descriptor twice nor schedules
    // a retry.
    if (fd_ != fd) return;
    fd_ = -1;
    ::close(fd);
    if (stopped_) return;
  }
  retry_ = parts_.loop.schedule(kRetrySeconds, [this] { connect(); });
}

void TabRelay::question(const platform::Bytes& bytes) {
  // Re-encoded from what was read and checked: only the known fields reach the extension.
  if (const auto question = TabMessage::decodeQuestion(bytes)) {
    parts_.toExtension(TabMessage::encode(*question));
  }
}

bool TabRelay::fromExtension(platform::ByteView message) {
  const auto answer = TabMessage::decodeAnswer(message);
  // An answer that does not read is dropped: it is still no message for the session.
  if (!answer) return TabMessage::isAnswerType(message);
  write(TabMessage::encode(*answer));
  return true;
}

bool TabRelay::write(platform::ByteView message) {
  std::lock_guard guard(lock_);
  return fd_ >= 0 && TabMessage::sendFrame(fd_, message);
}

void TabRelay::stop() {
  {
    std::lock_guard guard(lock_);
    stopped_ = true;
    // Wakes a reader blocked in receive; the close waits until after the join, so the descriptor's
    // number cannot be reused while the reader still holds it.
    if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
  }
  retry_.cancel();
  if (reader_.joinable()) reader_.join();
  std::lock_guard guard(lock_);
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

bool TabRelay::connected() const {
  std::lock_guard guard(lock_);
  return fd_ >= 0;
}

}  // namespace nmh
