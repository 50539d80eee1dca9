/*
 * Checks the request stream in parts, then as a whole: the parsing of one request, the framing of
 * one reply, and full runs through two pipes. In a run, a server thread reads framed text from the
 * first pipe and passes the messages to the fixture's handler, while the test thread plays the
 * service and the work queue until serving ends. Replies are read from the second pipe only after
 * that.
 */
#include "safari/request_stream.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "lib/browsers/native_framing.hpp"
#include "safari/tests/handler_fixture.hpp"

namespace safari {
namespace {

namespace json = platform::json;
using MacBrowsers::NativeFraming::frame;
using MacBrowsers::NativeFraming::unframe;

struct RequestCase {
  const char* name;
  std::string frame;
  json::Json message;
  std::optional<std::string> profile;
};

TEST(SafariRequestFrames, ReadMessageAndProfileLeniently) {
  const auto empty = json::Json::object();
  // A member of the wrong type costs only itself: the profile 7 counts as none, and the message
  // [1] becomes an empty object while the profile "P" survives.
  const std::vector<RequestCase> cases{
      {"both", R"({"message":{"beat":true},"profile":"P1"})", json::parse(R"({"beat":true})"),
       "P1"},
      {"no profile", R"({"message":{"page":true}})", json::parse(R"({"page":true})"), {}},
      {"a profile that is no text", R"({"message":{},"profile":7})", empty, {}},
      {"a message that is no object", R"({"message":[1],"profile":"P"})", empty, "P"},
      {"no message", R"({"profile":"P"})", empty, "P"},
      {"not an object", R"(["message"])", empty, {}},
      {"not JSON", "\x01\x02", empty, {}},
  };
  for (const auto& c : cases) {
    const auto request = RequestStream::request(platform::toBytes(c.frame));
    EXPECT_EQ(request.message, c.message) << c.name;
    EXPECT_EQ(request.profile, c.profile) << c.name;
  }
}

TEST(SafariRequestFrames, ReplyIsFramedUnderMessage) {
  auto bytes = RequestStream::replyFrame(json::parse(R"({"v":1})"));
  const auto messages = unframe(bytes);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(platform::toString(messages[0]), R"({"message":{"v":1}})");
}

// The handler served through a pair of pipes, its service answering nothing.
class RequestStreamTest : public ::testing::Test, public testing::HandlerFixture {
 protected:
  RequestStreamTest() {
    // EXPECT, since the ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_EQ(::pipe2(input, O_CLOEXEC), 0);
    EXPECT_EQ(::pipe2(output, O_CLOEXEC), 0);
  }
  ~RequestStreamTest() override {
    for (int fd : {input[0], input[1], output[0], output[1]}) {
      if (fd >= 0) ::close(fd);
    }
  }

  // Serves on a thread of its own while the service and the work queue are driven here.
  RequestStream::End serveAll(const std::string& written) {
    const auto bytes = platform::toBytes(written);
    // The whole input is written before a reader exists, so it has to fit in the pipe's buffer; a
    // larger one would block here for good.
    EXPECT_EQ(::write(input[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(input[1]);
    input[1] = -1;
    std::atomic<bool> ended{false};
    RequestStream::End end{};
    std::thread server([&] {
      end = RequestStream::serve(input[0], output[1], handler);
      ended = true;
    });
    // An answer needs both the service's reply and a run of the work queue, and this loop supplies
    // the two; `end` is read only after the join.
    while (!ended) {
      service.answerAllWithNothing();
      work.runUntilIdle();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    server.join();
    ::close(output[1]);
    // With the write end closed, replies() meets end of file instead of waiting; -1 keeps the
    // destructor from closing the number twice.
    output[1] = -1;
    return end;
  }

  std::vector<json::Json> replies() {
    platform::Bytes buffer;
    std::uint8_t chunk[4096];
    ssize_t got = 0;
    while ((got = ::read(output[0], chunk, sizeof chunk)) > 0)
      buffer.insert(buffer.end(), chunk, chunk + got);
    std::vector<json::Json> out;
    for (const auto& message : unframe(buffer)) out.push_back(json::parse(message));
    return out;
  }

  static std::string framed(const std::string& text) {
    return platform::toString(frame(platform::toBytes(text)));
  }

  int input[2] = {-1, -1};
  int output[2] = {-1, -1};
};

TEST_F(RequestStreamTest, AnswersEachRequestInTurnUntilTheInputEnds) {
  const std::string written =
      framed(R"({"message":{"type":"catch","reason":"adult_url","id":"a"}})") +
      framed(R"({"message":{"type":"catch","reason":"adult_url","id":"b"},"profile":"W"})") +
      framed("garbage") + framed(R"({"message":{"page"})").substr(0, 3);  // a part at the end
  EXPECT_EQ(serveAll(written), RequestStream::End::input);
  const auto answers = replies();
  // Three answers for three whole frames: "garbage" still gets one, the three-byte tail none. `on`
  // is true because the service supplied no policy.
  ASSERT_EQ(answers.size(), 3u);
  for (const auto& answer : answers) EXPECT_EQ(answer.at("message").at("on"), true);
  const auto status = json::parse(testing::readText(*handler.statusFile().path()));
  EXPECT_EQ(status.at("catchIDs"), json::parse(R"(["a","b"])"));
  EXPECT_TRUE(status.at("profiles").contains("W"));
}

TEST_F(RequestStreamTest, AFrameLongerThanANativeMessageEndsTheStream) {
  std::string header(4, '\0');
  // 65537 is 0x10001, so the loop, low byte first, gives the header 1, 0, 1, 0. Only 100 bytes
  // follow, so the length alone has to end the stream.
  const std::uint32_t length = 65537;
  for (int i = 0; i < 4; ++i) header[i] = static_cast<char>((length >> (8 * i)) & 0xff);
  EXPECT_EQ(serveAll(header + std::string(100, 'x')), RequestStream::End::tooLong);
  EXPECT_TRUE(replies().empty());
}

}  // namespace
}  // namespace safari
