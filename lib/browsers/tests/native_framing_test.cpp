#include "lib/browsers/native_framing.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MacBrowsers {
namespace {

using platform::Bytes;
using namespace NativeFraming;

Bytes header(std::uint32_t length) {
  return {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
          static_cast<std::uint8_t>(length >> 16), static_cast<std::uint8_t>(length >> 24)};
}

Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

TEST(NativeFraming, ShortBuffersWaitUnchanged) {
  for (std::size_t size = 0; size < 4; ++size) {
    Bytes buffer(size, 0x00);
    EXPECT_TRUE(unframe(buffer).empty()) << size;
    EXPECT_EQ(buffer.size(), size);
  }
}

TEST(NativeFraming, TakesCompleteMessagesAtTheLengthLimits) {
  struct Case {
    const char* name;
    Bytes buffer;
    std::vector<std::size_t> messageSizes;
    std::size_t left;
  };
  const std::vector<Case> cases{
      {"empty message", header(0), {0}, 0},
      {"five bytes", concat({header(5), Bytes(5, 'x')}), {5}, 0},
      {"exactly the maximum", concat({header(65536), Bytes(65536, 'a')}), {65536}, 0},
      {"maximum not yet complete", concat({header(65536), Bytes(100, 'a')}), {}, 104},
      {"two and a half",
       concat({header(2), Bytes(2, 'a'), header(1), Bytes(1, 'b'), header(6), Bytes(3, 'c')}),
       {2, 1},
       7},
  };
  for (const auto& c : cases) {
    Bytes buffer = c.buffer;
    const auto messages = unframe(buffer);
    ASSERT_EQ(messages.size(), c.messageSizes.size()) << c.name;
    for (std::size_t i = 0; i < messages.size(); ++i) {
      EXPECT_EQ(messages[i].size(), c.messageSizes[i]) << c.name;
    }
    EXPECT_EQ(buffer.size(), c.left) << c.name;
  }
}

TEST(NativeFraming, TheRestOfASplitFrameCompletesIt) {
  Bytes buffer = concat({header(3), Bytes{'a', 'b', 'c'}, header(4), Bytes{'d', 'e'}});
  ASSERT_EQ(unframe(buffer).size(), 1u);
  EXPECT_EQ(buffer, concat({header(4), Bytes{'d', 'e'}}));
  buffer.push_back('f');
  buffer.push_back('g');
  const auto rest = unframe(buffer);
  ASSERT_EQ(rest.size(), 1u);
  EXPECT_EQ(rest[0], (Bytes{'d', 'e', 'f', 'g'}));
  EXPECT_TRUE(buffer.empty());
}

TEST(NativeFraming, ALengthAboveTheLimitFailsAsSoonAsItsHeaderIsIn) {
  struct Case {
    const char* name;
    Bytes buffer;
    std::int64_t length;
    std::size_t left;
  };
  const std::vector<Case> cases{
      {"65,537 without a message byte", Bytes{0x01, 0x00, 0x01, 0x00}, 65537, 4},
      {"last header byte set", Bytes{0x00, 0x00, 0x00, 0x01}, 16777216, 4},
      {"largest header", Bytes{0xff, 0xff, 0xff, 0xff}, 4294967295, 4},
      // The message before the bad header is dropped with the call.
      {"after a good frame", concat({header(2), Bytes{'o', 'k'}, header(70000)}), 70000, 4},
  };
  for (const auto& c : cases) {
    Bytes buffer = c.buffer;
    try {
      unframe(buffer);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const FramingError& error) {
      EXPECT_EQ(error, FramingError(FramingError::Kind::tooLong, c.length)) << c.name;
    }
    EXPECT_EQ(buffer.size(), c.left) << c.name;
    EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + 4), Bytes(c.buffer.end() - 4, c.buffer.end()))
        << c.name;
  }
}

TEST(NativeFraming, FramesCarryTheLengthLittleEndianWithoutALimit) {
  EXPECT_EQ(frame({}), (Bytes{0, 0, 0, 0}));
  const Bytes big(70000, 'z');
  const Bytes framed = frame(big);
  EXPECT_EQ(Bytes(framed.begin(), framed.begin() + 4), (Bytes{0x70, 0x11, 0x01, 0x00}));
  EXPECT_EQ(Bytes(framed.begin() + 4, framed.end()), big);

  Bytes buffer = concat({frame(platform::toBytes("{}")), frame(platform::toBytes("[1]"))});
  const auto messages = unframe(buffer);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(platform::toString(messages[1]), "[1]");
}

}  // namespace
}  // namespace MacBrowsers
