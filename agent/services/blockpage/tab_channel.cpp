/*
 * Listens on a Unix socket for the browsers' native hosts and carries questions and answers
 * between them and the agent. One thread accepts connections and each peer has a reader thread;
 * ask() runs on the caller's thread and sleeps until a reader fills its slot in waiting_. lock_
 * guards the peers, the waiting slots and stopped_, and answered_ wakes the askers. start() comes
 * before any host can connect, and stop() ends every thread before the socket file is removed.
 */
#include "agent/services/blockpage/tab_channel.hpp"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace MarvaneBlockPage {

namespace TabMessage = MacBrowsers::TabMessage;

// One connected native host. browser, pid and closed are used under the channel's lock_; writing
// covers sends only.
struct TabChannel::Peer {
  int fd = -1;
  std::thread reader;
  std::optional<BrowserTabs::Browser> browser;
  pid_t pid = 0;
  std::mutex writing;
  bool closed = false;
};

namespace {

bool sendFrame(TabChannel::Peer& peer, platform::ByteView message) {
  // Keeps frames from two askers from mixing on one connection, without holding lock_ during a
  // send that may block.
  std::lock_guard guard(peer.writing);
  return TabMessage::sendFrame(peer.fd, message);
}

template <class Q>
TabMessage::Question withID(Q question, std::int64_t id) {
  question.id = id;
  return question;
}

}  // namespace

TabChannel::TabChannel(Options options) : options_(std::move(options)) {}

TabChannel::~TabChannel() { stop(); }

bool TabChannel::start() {
  const std::string path = options_.path.string();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The path needs room for its closing zero byte too, so a path that exactly fills sun_path is
  // refused, not cut short.
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  struct stat existing {};
  if (::lstat(path.c_str(), &existing) == 0) {
    // A socket left by an earlier run would make bind fail, so it is removed; anything else at
    // that path is left alone and the start fails.
    if (!S_ISSOCK(existing.st_mode)) return false;
    ::unlink(path.c_str());
  }
  listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) return false;
  // With this mask the socket file gets no permissions for group or others; the earlier mask is
  // put back right after bind.
  const mode_t before = ::umask(0077);
  const bool bound = ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::umask(before);
  if (!bound || ::listen(listener_, 8) != 0) {
    ::close(listener_);
    listener_ = -1;
    return false;
  }
  acceptor_ = std::thread([this] { acceptLoop(); });
  return true;
}

void TabChannel::acceptLoop() {
  while (true) {
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
      std::lock_guard guard(lock_);
      // stop() sets stopped_ before it shuts the listener down, so the failed accept that follows
      // ends the loop here.
      if (stopped_) return;
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;
    }
    ucred credentials{};
    socklen_t size = sizeof credentials;
    // Only processes of the agent's own user may connect; if the credentials cannot be read, the
    // connection is refused as well.
    const bool ownUser = ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
                         credentials.uid == ::getuid();
    std::lock_guard guard(lock_);
    // Clears ended peers before the limit is checked, so they take up no places. Joining under
    // lock_ does not deadlock: a reader sets closed as its last step under that lock and does not
    // take it again.
    std::erase_if(peers_, [](const std::shared_ptr<Peer>& peer) {
      if (!peer->closed) return false;
      if (peer->reader.joinable()) peer->reader.join();
      ::close(peer->fd);
      return true;
    });
    if (stopped_ || !ownUser || peers_.size() >= kMostPeers) {
      ::close(fd);
      continue;
    }
    auto peer = std::make_shared<Peer>();
    peer->fd = fd;
    peers_.push_back(peer);
    // Started while lock_ is held, so the thread cannot mark its peer closed before reader has
    // been assigned.
    peer->reader = std::thread([this, peer] { serve(peer); });
  }
}

// Reads one host's frames until the connection ends. The first frame must be a hello, and a bad
// one ends the connection; later frames count as answers.
void TabChannel::serve(const std::shared_ptr<Peer>& peer) {
  platform::Bytes buffer;
  bool greeted = false;
  while (auto messages = TabMessage::receiveFrames(peer->fd, buffer)) {
    bool bad = false;
    for (const auto& message : *messages) {
      if (!greeted) {
        const auto hello = TabMessage::decodeHello(message);
        if (!hello) {
          bad = true;
          break;
        }
        std::lock_guard guard(lock_);
        // A host of another browser, such as Firefox, stays connected with no browser set, so
        // peerFor and browserOf pass it over.
        peer->browser = BrowserTabs::fromHostWord(hello->browser);
        peer->pid = static_cast<pid_t>(hello->pid);
        greeted = true;
        continue;
      }
      const auto answer = TabMessage::decodeAnswer(message);
      if (!answer) continue;  // dropped; the question it meant to answer runs out
      std::lock_guard guard(lock_);
      const auto waiting = waiting_.find(TabMessage::idOf(*answer));
      // An answer whose asker has given up finds no slot and is dropped.
      if (waiting != waiting_.end()) waiting->second = *answer;
      answered_.notify_all();
    }
    if (bad) break;
  }
  std::lock_guard guard(lock_);
  // The descriptor is only shut down here; it is closed after this thread has been joined, in
  // acceptLoop or stop().
  peer->closed = true;
  ::shutdown(peer->fd, SHUT_RDWR);
}

std::shared_ptr<TabChannel::Peer> TabChannel::peerFor(BrowserTabs::Browser browser) {
  // The newest host of the browser: an older one may belong to a profile that closed.
  for (auto it = peers_.rbegin(); it != peers_.rend(); ++it) {
    if (!(*it)->closed && (*it)->browser == browser) return *it;
  }
  return nullptr;
}

bool TabChannel::running(BrowserTabs::Browser browser) {
  std::lock_guard guard(lock_);
  return peerFor(browser) != nullptr;
}

std::optional<BrowserTabs::Browser> TabChannel::browserOf(pid_t pid) {
  std::lock_guard guard(lock_);
  for (auto it = peers_.rbegin(); it != peers_.rend(); ++it) {
    if (!(*it)->closed && (*it)->pid == pid && (*it)->browser) return (*it)->browser;
  }
  return std::nullopt;
}

std::optional<TabMessage::Answer> TabChannel::ask(BrowserTabs::Browser browser,
                                                  TabMessage::Question question) {
  std::shared_ptr<Peer> peer;
  std::int64_t id = 0;
  {
    std::lock_guard guard(lock_);
    peer = peerFor(browser);
    if (!peer) return std::nullopt;
    id = nextID_++;
    // The slot exists before the question is sent, so even an immediate answer finds it.
    waiting_[id] = std::nullopt;
  }
  question = std::visit([id](auto q) { return withID(q, id); }, question);
  const bool sent = sendFrame(*peer, TabMessage::encode(question));
  std::unique_lock guard(lock_);
  // A failed send skips the wait and gives no answer at once. The condition looks at this
  // question's own slot because notify_all wakes every asker.
  if (sent) {
    answered_.wait_for(guard, std::chrono::duration<double>(options_.answerSeconds),
                       [&] { return waiting_[id].has_value() || stopped_; });
  }
  auto answer = waiting_[id];
  waiting_.erase(id);
  // An answer of another kind than the question asked for counts as none.
  if (answer && answer->index() != question.index()) return std::nullopt;
  return answer;
}

void TabChannel::stop() {
  std::vector<std::shared_ptr<Peer>> peers;
  {
    std::lock_guard guard(lock_);
    if (stopped_) return;
    stopped_ = true;
    // Works on a copy so that lock_ is free during the joins below; the readers need it to finish.
    peers = peers_;
    for (const auto& peer : peers) ::shutdown(peer->fd, SHUT_RDWR);
    answered_.notify_all();
  }
  if (listener_ >= 0) ::shutdown(listener_, SHUT_RDWR);
  if (acceptor_.joinable()) acceptor_.join();
  for (const auto& peer : peers) {
    if (peer->reader.joinable()) peer->reader.join();
    ::close(peer->fd);
  }
  {
    std::lock_guard guard(lock_);
    peers_.clear();
  }
  // Holds only when start() succeeded, so a file that made start() fail is not removed.
  if (listener_ >= 0) {
    ::close(listener_);
    listener_ = -1;
    ::unlink(options_.path.c_str());
  }
}

}  // namespace MarvaneBlockPage
