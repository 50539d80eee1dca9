// The agent's tab channel with a stand-in native host on a real socket, and the tab operations
// over it: the hello, questions and their answers, answers of the wrong kind or too late, the
// checks before anything is asked, and Safari left alone.

#include "agent/services/blockpage/tab_channel.hpp"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "agent/services/blockpage/browser_tabs.hpp"
#include "agent/services/blockpage/tests/raw_client.hpp"
#include "lib/browsers/native_framing.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace MarvaneBlockPage {
namespace {

namespace fs = std::filesystem;
namespace TabMessage = MacBrowsers::TabMessage;
using BrowserTabs::Browser;

// A native host as the channel sees it: says hello, then answers each question with `answer`.
class StandInHost {
 public:
  using Answerer = std::function<std::optional<std::string>(const TabMessage::Question&)>;

  // Sends the hello before the reader thread starts, so it is the first frame on the wire and no
  // answer can mix with it. A failed connect is kept in connected_ and does not stop the
  // construction.
  StandInHost(const fs::path& path, std::string hello, Answerer answer)
      : answer_(std::move(answer)) {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    send(hello);
    // Started in the body, not the initializer list: serve uses lock_ and questions_, which are
    // declared after reader_ and would not exist yet.
    reader_ = std::thread([this] { serve(); });
  }
  // The shutdown makes the reader's blocked recv return, which ends serve and lets the join
  // finish. The descriptor is closed after the join, so the reader cannot touch a number already
  // reused.
  ~StandInHost() {
    ::shutdown(fd_, SHUT_RDWR);
    reader_.join();
    ::close(fd_);
  }
  bool connected() const { return connected_; }
  // Gives a copy made under the lock, since the reader thread may be appending meanwhile.
  std::vector<std::string> questions() {
    std::lock_guard guard(lock_);
    return questions_;
  }

 private:
  void send(const std::string& message) {
    // MSG_NOSIGNAL below turns a write to a connection the channel has closed into an error
    // instead of a SIGPIPE that would end the test program.
    const auto frame =
        MacBrowsers::NativeFraming::frame(platform::Bytes(message.begin(), message.end()));
    ::send(fd_, frame.data(), frame.size(), MSG_NOSIGNAL);
  }
  void serve() {
    // Kept across reads because a stream may split a frame or join several; nothing else here
    // empties it, so the loop relies on unframe to take out the whole messages.
    platform::Bytes buffer;
    std::uint8_t chunk[4096];
    while (true) {
      const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
      if (n <= 0) return;
      buffer.insert(buffer.end(), chunk, chunk + n);
      for (const auto& message : MacBrowsers::NativeFraming::unframe(buffer)) {
        {
          // Recorded before the answer goes out, so a case that has its outcome from an answer
          // finds the question in the list. The lock is released before answer_ runs.
          std::lock_guard guard(lock_);
          questions_.emplace_back(message.begin(), message.end());
        }
        // A message that does not decode is recorded but not answered; an answerer giving nullopt
        // plays a host that stays silent.
        if (const auto q = TabMessage::decodeQuestion(message)) {
          if (auto reply = answer_(*q)) send(*reply);
        }
      }
    }
  }

  Answerer answer_;
  int fd_ = -1;
  bool connected_ = false;
  std::thread reader_;
  std::mutex lock_;
  std::vector<std::string> questions_;
};

// hello("brave", 99) gives {"browser":"brave","pid":99,"type":"tabsHello","v":1}.
std::string hello(const std::string& browser = "chrome", int pid = 4242) {
  return R"({"browser":")" + browser + R"(","pid":)" + std::to_string(pid) +
         R"(,"type":"tabsHello","v":1})";
}
std::string id(const TabMessage::Question& q) { return std::to_string(TabMessage::idOf(q)); }

class TabChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("tab-channel-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    // The folder must exist by now, as the socket is made inside it. A failed assertion here keeps
    // the case's body from running.
    ASSERT_TRUE(channel_.start());
  }
  void TearDown() override {
    channel_.stop();
    fs::remove_all(folder_);
  }
  // The hello arrives over the socket some time after the host is built, so this polls for up to 3
  // s. The result is dropped: on a timeout the case's own expectations fail.
  void waitRunning(Browser browser) {
    rawnet::waitFor([&] { return channel_.running(browser); }, 3);
  }

  fs::path folder_ = fs::temp_directory_path() / ("tab-channel-" + std::to_string(::getpid()));
  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
  platform::Logger log_{sink_, "in.corvella.marvane.mac.agent", "blockpage"};
  // Declared after folder_ and log_, which its initializer uses. Half a second for an answer keeps
  // the case with a silent host short.
  TabChannel channel_{{.path = folder_ / "tab-channel", .log = log_, .answerSeconds = 0.5}};
};

TEST_F(TabChannelTest, TheSocketIsTheUsersAloneAndAHostIsKnownByItsHello) {
  struct stat info {};
  // lstat does not follow a symbolic link, so the mode is that of the entry itself.
  ASSERT_EQ(::lstat((folder_ / "tab-channel").c_str(), &info), 0);
  EXPECT_TRUE(S_ISSOCK(info.st_mode));
  // 0077 covers the bits of group and others: mode 0600 leaves 0, while 0660 would leave 0060.
  EXPECT_EQ(info.st_mode & 0077, 0u);
  EXPECT_FALSE(channel_.running(Browser::chrome));
  StandInHost host(folder_ / "tab-channel", hello("brave", 99), [](auto&) { return std::nullopt; });
  waitRunning(Browser::brave);
  EXPECT_TRUE(channel_.running(Browser::brave));
  EXPECT_FALSE(channel_.running(Browser::chrome));
  EXPECT_EQ(channel_.browserOf(99), Browser::brave);
  EXPECT_EQ(channel_.browserOf(100), std::nullopt);
}

TEST_F(TabChannelTest, AHostThatDoesNotSayHelloFirstIsClosed) {
  StandInHost host(folder_ / "tab-channel", R"({"type":"frontTabIs","v":1,"id":1})",
                   [](auto&) { return std::nullopt; });
  // That something does not happen cannot be polled for, so the channel gets a fixed time to read
  // the message.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(channel_.running(Browser::chrome));
}

TEST_F(TabChannelTest, TheFrontTabMovesWhenItShowsTheSite) {
  StandInHost host(
      folder_ / "tab-channel", hello(),
      [](const TabMessage::Question& q) -> std::optional<std::string> {
        if (std::holds_alternative<TabMessage::FrontTab>(q)) {
          return R"({"type":"frontTabIs","v":1,"id":)" + id(q) +
                 R"(,"tab":{"window":3,"tab":41,"url":"https://www.example.com/x","title":"example.com"}})";
        }
        return R"({"type":"tabMoved","v":1,"id":)" + id(q) + R"(,"result":"moved"})";
      });
  waitRunning(Browser::chrome);
  const auto outcome =
      BrowserTabs::moveFrontTab(channel_, log_, Browser::chrome, {"other.org", "EXAMPLE.com"},
                                "http://127.0.0.1:47077/blocked", false);
  EXPECT_EQ(outcome, BrowserTabs::Outcome{BrowserTabs::Moved{.count = 1}});
  const auto asked = host.questions();
  ASSERT_EQ(asked.size(), 2u);
  // Window 3 and tab 41 come back from the front tab's answer, and the id is 2 because the first
  // question took 1. The host is the listed name in lower case, not the tab's www form.
  EXPECT_NE(asked[1].find(R"("host":"example.com","id":2,"tab":41,"type":"moveTab",)"
                          R"("url":"http://127.0.0.1:47077/blocked","v":1,"window":3)"),
            std::string::npos);
  EXPECT_EQ(sink_->texts(), std::vector<std::string>{"front chrome: a retry's error page moved"});
}

TEST_F(TabChannelTest, ARetryWantsTheTitleToNameTheSiteAndAGoneTabMovesNothing) {
  // The answerer reads both strings by reference on the reader thread. They are declared before
  // host so they outlive that thread, and changed between calls, when no question is open.
  std::string title = "Something else";
  std::string result = "moved";
  StandInHost host(
      folder_ / "tab-channel", hello(),
      [&](const TabMessage::Question& q) -> std::optional<std::string> {
        if (std::holds_alternative<TabMessage::FrontTab>(q)) {
          return R"({"type":"frontTabIs","v":1,"id":)" + id(q) +
                 R"(,"tab":{"window":3,"tab":41,"url":"https://example.com/","title":")" + title +
                 R"("}})";
        }
        return R"({"type":"tabMoved","v":1,"id":)" + id(q) + R"(,"result":")" + result + R"("})";
      });
  waitRunning(Browser::chrome);
  const std::string page = "http://127.0.0.1:47077/blocked";
  EXPECT_EQ(
      BrowserTabs::moveFrontTab(channel_, log_, Browser::chrome, {"example.com"}, page, false),
      BrowserTabs::Outcome{BrowserTabs::Nothing{}});
  // The address fits but the title does not, so the call ends after the front tab question and no
  // move is asked.
  EXPECT_EQ(host.questions().size(), 1u);
  // With true as the last argument, the same title no longer stands in the way.
  EXPECT_EQ(BrowserTabs::moveFrontTab(channel_, log_, Browser::chrome, {"example.com"}, page, true),
            BrowserTabs::Outcome{BrowserTabs::Moved{.count = 1}});
  // A tab closed between the two questions counts as Nothing, not as Failed.
  result = "gone";
  EXPECT_EQ(BrowserTabs::moveFrontTab(channel_, log_, Browser::chrome, {"example.com"}, page, true),
            BrowserTabs::Outcome{BrowserTabs::Nothing{}});
}

TEST_F(TabChannelTest, TheSearchMovesEveryTabOfTheSite) {
  StandInHost host(
      folder_ / "tab-channel", hello(),
      [](const TabMessage::Question& q) -> std::optional<std::string> {
        if (std::holds_alternative<TabMessage::FindTabs>(q)) {
          return R"({"type":"tabsFound","v":1,"id":)" + id(q) +
                 R"(,"tabs":[{"window":1,"tab":1,"url":"https://example.com/a","title":""},)"
                 R"({"window":1,"tab":2,"url":"https://example.com.evil.io/","title":""},)"
                 R"({"window":2,"tab":7,"url":"http://www.example.com/","title":""}]})";
        }
        // Whatever is not FindTabs must be a MoveTab here: std::get would otherwise throw on the
        // reader thread and end the program.
        const auto& move = std::get<TabMessage::MoveTab>(q);
        return R"({"type":"tabMoved","v":1,"id":)" + id(q) + R"(,"result":")" +
               (move.tab == 7 ? "gone" : "moved") + R"("})";
      });
  waitRunning(Browser::chrome);
  // Of the three tabs found, example.com.evil.io merely begins with the name and is left out. Tabs
  // 1 and 7 are asked to move, 7 is gone, so the count is 1.
  EXPECT_EQ(BrowserTabs::moveTabs(channel_, log_, Browser::chrome, "example.com",
                                  "http://127.0.0.1:47077/blocked"),
            BrowserTabs::Outcome{BrowserTabs::Moved{.count = 1}});
  EXPECT_EQ(sink_->texts(),
            std::vector<std::string>{"look chrome: 3 tab(s) hold the name, 2 are it, 1 moved"});
}

TEST_F(TabChannelTest, NoAnswerAWrongAnswerAndChecksBeforeAsking) {
  StandInHost host(folder_ / "tab-channel", hello(),
                   [](const TabMessage::Question& q) -> std::optional<std::string> {
                     // This answer carries the right id but the wrong type; a front tab question
                     // gets no answer at all. Both must end as Failed with -1.
                     if (std::holds_alternative<TabMessage::FindTabs>(q)) {
                       return R"({"type":"tabMoved","v":1,"id":)" + id(q) + R"(,"result":"moved"})";
                     }
                     return std::nullopt;
                   });
  waitRunning(Browser::chrome);
  const std::string page = "http://127.0.0.1:47077/blocked";
  EXPECT_EQ(BrowserTabs::moveFrontTab(channel_, log_, Browser::chrome, {"example.com"}, page, true),
            BrowserTabs::Outcome{BrowserTabs::Failed{.code = -1}});
  EXPECT_EQ(BrowserTabs::moveTabs(channel_, log_, Browser::chrome, "example.com", page),
            BrowserTabs::Outcome{BrowserTabs::Failed{.code = -1}});
  // The count so far, against which the end of the case shows that none of the calls below sent a
  // question.
  const auto before = host.questions().size();
  // Each address differs from page in one point: the port 80, the scheme, the host's spelling, the
  // path, or an added query.
  for (const std::string bad : {"http://127.0.0.1:80/blocked", "https://127.0.0.1:47077/blocked",
                                "http://localhost:47077/blocked", "http://127.0.0.1:47077/x",
                                "http://127.0.0.1:47077/blocked?t=1"}) {
    EXPECT_EQ(BrowserTabs::moveTabs(channel_, log_, Browser::chrome, "example.com", bad),
              BrowserTabs::Outcome{BrowserTabs::Nothing{}})
        << bad;
  }
  // An IP address is refused as a site, even with a valid page and a running browser.
  EXPECT_EQ(BrowserTabs::moveTabs(channel_, log_, Browser::chrome, "10.0.0.1", page),
            BrowserTabs::Outcome{BrowserTabs::Nothing{}});
  // The one host said hello as chrome, so edge has nobody to ask.
  EXPECT_EQ(BrowserTabs::moveTabs(channel_, log_, Browser::edge, "example.com", page),
            BrowserTabs::Outcome{BrowserTabs::Nothing{}});
  // Safari has no channel here: inert whatever is asked.
  EXPECT_EQ(BrowserTabs::moveFrontTab(channel_, log_, Browser::safari, {"example.com"}, page, true),
            BrowserTabs::Outcome{BrowserTabs::Nothing{}});
  EXPECT_EQ(host.questions().size(), before);
}

}  // namespace
}  // namespace MarvaneBlockPage
