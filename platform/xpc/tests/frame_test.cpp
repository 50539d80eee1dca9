#include "platform/xpc/frame.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::xpc {
namespace {

Frame roundTrip(const Frame& frame) {
  const Bytes bytes = encodeFrame(frame);
  EXPECT_GE(bytes.size(), kFrameHeaderSize);
  std::uint8_t header[kFrameHeaderSize] = {bytes[0], bytes[1], bytes[2], bytes[3]};
  EXPECT_EQ(frameBodyLength(header), bytes.size() - kFrameHeaderSize);
  const auto back = decodeFrameBody(ByteView(bytes).subspan(kFrameHeaderSize));
  EXPECT_TRUE(back);
  return back.value_or(Frame{});
}

TEST(Frame, EveryKindRoundTrips) {
  Frame fail{Frame::Kind::fail, 9};
  fail.error = ConnectionError::replyDropped;
  const std::vector<Frame> frames = {
      Frame{},
      Frame{Frame::Kind::call, 7, "hello:reply:", Json("AAEC")},
      Frame{Frame::Kind::call, 8, "policyWithReply:"},
      Frame{Frame::Kind::send, 0, "blocked:", Json::object({{"a", 1}})},
      Frame{Frame::Kind::reply, 7, "", Json(true)},
      Frame{Frame::Kind::reply, 7},
      fail,
  };
  for (const auto& frame : frames) EXPECT_EQ(roundTrip(frame), frame);
}

TEST(Frame, WritesTheDocumentedBody) {
  const Bytes bytes = encodeFrame(Frame{Frame::Kind::call, 7, "m", Json(5)});
  EXPECT_EQ(toString(ByteView(bytes).subspan(kFrameHeaderSize)),
            R"({"argument":5,"id":7,"kind":"call","method":"m"})");
  EXPECT_EQ(bytes[0], 0);
  EXPECT_EQ(bytes[3], bytes.size() - kFrameHeaderSize);
}

TEST(Frame, LengthIsBigEndian) {
  std::uint8_t header[kFrameHeaderSize] = {0x01, 0x02, 0x03, 0x04};
  EXPECT_EQ(frameBodyLength(header), 0x01020304u);
}

TEST(Frame, NullPayloadTravelsAsNone) {
  const auto back = roundTrip(Frame{Frame::Kind::reply, 3, "", Json(nullptr)});
  EXPECT_EQ(back.payload, std::nullopt);
}

TEST(Frame, RefusesMalformedBodies) {
  const std::vector<std::string> bodies = {
      "",
      "not json",
      "[1,2]",
      R"({"kind":"hello"})",
      R"({"id":1,"method":"m"})",
      R"({"kind":"call","method":"m"})",
      R"({"kind":"call","id":-1,"method":"m"})",
      R"({"kind":"call","id":"1","method":"m"})",
      R"({"kind":"call","id":1})",
      R"({"kind":"send","method":5})",
      R"({"kind":"reply"})",
      R"({"kind":"fail","id":1,"error":"interrupted"})",
      R"({"kind":"fail","id":1})",
      "{\"kind\":\"send\",\"method\":\"\xff\"}",
  };
  for (const auto& body : bodies) {
    EXPECT_EQ(decodeFrameBody(toBytes(body)), std::nullopt) << body;
  }
}

TEST(Frame, IgnoresUnknownKeys) {
  const auto frame = decodeFrameBody(toBytes(R"({"kind":"welcome","extra":1})"));
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->kind, Frame::Kind::welcome);
}

}  // namespace
}  // namespace platform::xpc
