// The host's tab relay against a stand-in for the agent's channel: the hello, questions passed
// on to the extension only when they pass their checks (and re-encoded), the extension's tab
// answers passed back and kept from the session, and other messages left to the session.

#include "nmh/tab_relay.hpp"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "lib/browsers/native_framing.hpp"
#include "lib/browsers/tab_messages.hpp"
#include "platform/queue/serial_queue.hpp"

namespace nmh {
namespace {

namespace fs = std::filesystem;
namespace TabMessage = MacBrowsers::TabMessage;
using MacBrowsers::NativeFraming::frame;
using MacBrowsers::NativeFraming::unframe;

platform::Bytes bytes(std::string_view text) { return platform::Bytes(text.begin(), text.end()); }
std::string text(const platform::Bytes& b) { return std::string(b.begin(), b.end()); }

// The agent's end: a listening socket, one accepted peer, frames read and written by hand.
class AgentEnd {
 public:
  explicit AgentEnd(const fs::path& path) {
    listener_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 4);
  }
  ~AgentEnd() {
    if (peer_ >= 0) ::close(peer_);
    ::close(listener_);
  }
  void accept() { peer_ = ::accept(listener_, nullptr, nullptr); }
  void send(std::string_view message) {
    const auto f = frame(bytes(message));
    ::send(peer_, f.data(), f.size(), MSG_NOSIGNAL);
  }
  // The next frame, or empty after 3 seconds.
  std::string next() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < end) {
      auto messages = unframe(buffer_);
      pending_.insert(pending_.end(), messages.begin(), messages.end());
      if (!pending_.empty()) {
        const std::string first = text(pending_.front());
        pending_.erase(pending_.begin());
        return first;
      }
      std::uint8_t chunk[4096];
      timeval limit{.tv_sec = 0, .tv_usec = 100'000};
      ::setsockopt(peer_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
      const ssize_t n = ::recv(peer_, chunk, sizeof chunk, 0);
      if (n > 0) buffer_.insert(buffer_.end(), chunk, chunk + n);
    }
    return {};
  }

 private:
  int listener_ = -1;
  int peer_ = -1;
  platform::Bytes buffer_;
  std::vector<platform::Bytes> pending_;
};

class TabRelayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("tab-relay-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::vector<std::string> toExtension() {
    std::lock_guard guard(lock_);
    return toExtension_;
  }

  fs::path folder_;
  std::mutex lock_;
  std::vector<std::string> toExtension_;
};

TEST_F(TabRelayTest, PassesCheckedQuestionsOnAndAnswersBack) {
  AgentEnd agent(folder_ / "tab-channel");
  platform::SerialQueue loop("in.corvella.marvane.test.nmh");
  TabRelay relay({.channel = folder_ / "tab-channel",
                  .browser = "chrome",
                  .browserPid = 4321,
                  .loop = loop,
                  .toExtension = [this](platform::ByteView message) {
                    std::lock_guard guard(lock_);
                    toExtension_.emplace_back(message.begin(), message.end());
                    return true;
                  }});
  loop.sync([&] { relay.start(); });
  agent.accept();
  EXPECT_EQ(agent.next(), R"({"browser":"chrome","pid":4321,"type":"tabsHello","v":1})");

  agent.send(R"({"type":"moveTab","v":1,"id":5,"window":2,"tab":9,"host":"Example.com",)"
             R"("url":"http://127.0.0.1:47077/blocked","extra":"dropped"})");
  agent.send(R"({"type":"moveTab","v":1,"id":6,"window":2,"tab":9,"host":"example.com",)"
             R"("url":"https://example.net/"})");
  agent.send(R"({"type":"frontTab","v":1,"id":7})");
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (toExtension().size() < 2 && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(toExtension(),
            (std::vector<std::string>{R"({"host":"example.com","id":5,"tab":9,"type":"moveTab",)"
                                      R"("url":"http://127.0.0.1:47077/blocked","v":1,"window":2})",
                                      R"({"id":7,"type":"frontTab","v":1})"}));

  bool taken = false;
  loop.sync([&] {
    taken = relay.fromExtension(bytes(R"({"type":"tabMoved","v":1,"id":5,"result":"moved"})"));
  });
  EXPECT_TRUE(taken);
  EXPECT_EQ(agent.next(), R"({"id":5,"result":"moved","type":"tabMoved","v":1})");
  // A malformed tab answer is kept from the session and from the agent.
  loop.sync([&] { taken = relay.fromExtension(bytes(R"({"type":"tabMoved","v":1,"id":0})")); });
  EXPECT_TRUE(taken);
  // The protocol's other messages are the session's.
  loop.sync([&] { taken = relay.fromExtension(bytes(R"({"type":"beat","v":1})")); });
  EXPECT_FALSE(taken);
  loop.sync([&] { relay.stop(); });
}

TEST_F(TabRelayTest, WithoutAnAgentTheHostGoesOnAndTriesAgainLater) {
  platform::SerialQueue loop("in.corvella.marvane.test.nmh");
  TabRelay relay({.channel = folder_ / "tab-channel",
                  .browser = "chrome",
                  .browserPid = 4321,
                  .loop = loop,
                  .toExtension = [](platform::ByteView) { return true; }});
  loop.sync([&] { relay.start(); });
  EXPECT_FALSE(relay.connected());
  bool taken = true;
  loop.sync([&] {
    taken = relay.fromExtension(bytes(R"({"type":"tabMoved","v":1,"id":5,"result":"moved"})"));
  });
  EXPECT_TRUE(taken);  // dropped, not handed to the session
  loop.sync([&] { relay.stop(); });
}

}  // namespace
}  // namespace nmh
