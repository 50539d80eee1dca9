// Feeds arbitrary bytes to the service layer's wire form as a stream of
// frames, cut into receives where the input says, through the reader the
// transport uses: it must hold no more than one frame's worth, and each
// frame it gives must be a cut of the stream. Each body is decoded, and
// what decodes must encode to a frame that decodes back to the same value.
// Data arguments (Base64 text) must read back to the bytes they carry.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/xpc/data.hpp"
#include "platform/xpc/frame.hpp"
#include "platform/xpc/frame_reader.hpp"

namespace {

using namespace platform;

void checkData(const std::optional<json::Json>& payload) {
  if (!payload) return;
  const auto data = xpc::dataFrom(*payload);
  if (!data) return;
  if (xpc::dataFrom(xpc::dataValue(*data)) != data) std::abort();
}

void checkBody(ByteView body) {
  const auto frame = xpc::decodeFrameBody(body);
  if (!frame) return;
  checkData(frame->payload);
  Bytes encoded;
  try {
    encoded = xpc::encodeFrame(*frame);
  } catch (const json::EncodeError&) {
    return;  // a payload with text that is not UTF-8 has no wire form
  }
  if (encoded.size() < xpc::kFrameHeaderSize) std::abort();
  std::uint8_t header[xpc::kFrameHeaderSize];
  for (std::size_t i = 0; i < xpc::kFrameHeaderSize; ++i) header[i] = encoded[i];
  if (xpc::frameBodyLength(header) != encoded.size() - xpc::kFrameHeaderSize) std::abort();
  const auto again = xpc::decodeFrameBody(ByteView(encoded).subspan(xpc::kFrameHeaderSize));
  if (!again || *again != *frame) std::abort();
}

}  // namespace

// A small cap, so that inputs reach it.
constexpr std::size_t kCap = 4096;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ByteView input(data, size);
  checkBody(input);
  // The first byte sets the size of the receives the stream is cut into.
  if (size == 0) return 0;
  const std::size_t step = std::size_t{input[0]} + 1;
  const ByteView stream = input.subspan(1);
  xpc::FrameReader reader(kCap);
  std::vector<xpc::ReceivedFrame> frames;
  std::size_t taken = 0;
  for (std::size_t offset = 0; offset < stream.size(); offset += step) {
    const auto part = stream.subspan(offset, std::min(step, stream.size() - offset));
    const std::size_t before = frames.size();
    if (reader.take(part, {1, 0, 0}, frames)) return 0;
    if (reader.held() > xpc::kFrameHeaderSize + kCap) std::abort();
    for (std::size_t i = before; i < frames.size(); ++i) {
      const auto& body = frames[i].body;
      // Each frame is the header's length of bytes that follow it in the stream.
      if (body.size() > kCap) std::abort();
      const auto at = stream.subspan(taken + xpc::kFrameHeaderSize, body.size());
      if (!std::equal(body.begin(), body.end(), at.begin())) std::abort();
      taken += xpc::kFrameHeaderSize + body.size();
      checkBody(body);
    }
  }
  return 0;
}
