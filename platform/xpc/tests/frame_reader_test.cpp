#include "platform/xpc/frame_reader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/xpc/frame.hpp"

namespace platform::xpc {
namespace {

const SenderCredentials kAlice{100, 501, 20};
const SenderCredentials kBob{200, 501, 20};

Bytes framed(const std::string& body) {
  const auto size = static_cast<std::uint32_t>(body.size());
  Bytes out = {static_cast<std::uint8_t>(size >> 24), static_cast<std::uint8_t>(size >> 16),
               static_cast<std::uint8_t>(size >> 8), static_cast<std::uint8_t>(size)};
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

Bytes joined(const std::vector<Bytes>& parts) {
  Bytes out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Every way of cutting the stream in two gives the same frames, in order.
TEST(FrameReader, FramesComeOutWhateverTheCuts) {
  const Bytes stream = joined({framed("one"), framed(""), framed(std::string(300, 'x'))});
  const std::vector<ReceivedFrame> expected = {
      {toBytes("one"), kAlice}, {Bytes{}, kAlice}, {toBytes(std::string(300, 'x')), kAlice}};
  for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
    SCOPED_TRACE(cut);
    FrameReader reader(1024);
    std::vector<ReceivedFrame> frames;
    EXPECT_EQ(reader.take(ByteView(stream).first(cut), kAlice, frames), std::nullopt);
    EXPECT_EQ(reader.take(ByteView(stream).subspan(cut), kAlice, frames), std::nullopt);
    EXPECT_EQ(frames, expected);
    EXPECT_FALSE(reader.midFrame());
  }
}

TEST(FrameReader, EachFrameKeepsItsOwnWriter) {
  FrameReader reader(1024);
  std::vector<ReceivedFrame> frames;
  ASSERT_EQ(reader.take(framed("a"), kAlice, frames), std::nullopt);
  ASSERT_EQ(reader.take(framed("b"), kBob, frames), std::nullopt);
  EXPECT_EQ(frames, (std::vector<ReceivedFrame>{{toBytes("a"), kAlice}, {toBytes("b"), kBob}}));
}

// A frame begun by one process and finished by another belongs to neither.
TEST(FrameReader, RefusesAFrameOfTwoWriters) {
  const Bytes frame = framed("{\"kind\":\"welcome\"}");
  const std::vector<std::size_t> cuts = {1, kFrameHeaderSize, frame.size() - 1};
  for (const auto cut : cuts) {
    SCOPED_TRACE(cut);
    FrameReader reader(1024);
    std::vector<ReceivedFrame> frames;
    ASSERT_EQ(reader.take(ByteView(frame).first(cut), kAlice, frames), std::nullopt);
    EXPECT_EQ(reader.take(ByteView(frame).subspan(cut), kBob, frames), FrameFault::mixedSenders);
    EXPECT_TRUE(frames.empty());
  }
  // The same writer with another uid is another writer too.
  FrameReader reader(1024);
  std::vector<ReceivedFrame> frames;
  ASSERT_EQ(reader.take(ByteView(frame).first(2), kAlice, frames), std::nullopt);
  EXPECT_EQ(reader.take(ByteView(frame).subspan(2), SenderCredentials{100, 0, 20}, frames),
            FrameFault::mixedSenders);
}

TEST(FrameReader, RefusesAnOversizedHeaderBeforeItsBody) {
  FrameReader reader(1024);
  std::vector<ReceivedFrame> frames;
  EXPECT_EQ(reader.take(Bytes{0, 0, 4, 0}, kAlice, frames), std::nullopt);  // exactly the cap
  FrameReader small(1024);
  EXPECT_EQ(small.take(Bytes{0, 0, 4, 1}, kAlice, frames), FrameFault::oversized);
  FrameReader huge(1024);
  EXPECT_EQ(huge.take(Bytes{0xff, 0xff}, kAlice, frames), std::nullopt);
  EXPECT_EQ(huge.take(Bytes{0xff, 0xff}, kAlice, frames), FrameFault::oversized);
}

// A header that announces a big frame costs nothing until the bytes come.
TEST(FrameReader, HoldsOnlyWhatArrived) {
  constexpr std::uint32_t announced = 48 * 1024 * 1024;
  FrameReader reader(announced);
  std::vector<ReceivedFrame> frames;
  Bytes start = {static_cast<std::uint8_t>(announced >> 24),
                 static_cast<std::uint8_t>(announced >> 16),
                 static_cast<std::uint8_t>(announced >> 8), static_cast<std::uint8_t>(announced)};
  start.resize(start.size() + 10, 'x');
  ASSERT_EQ(reader.take(start, kAlice, frames), std::nullopt);
  EXPECT_TRUE(reader.midFrame());
  EXPECT_EQ(reader.held(), kFrameHeaderSize + 10);
  EXPECT_TRUE(frames.empty());
}

}  // namespace
}  // namespace platform::xpc
