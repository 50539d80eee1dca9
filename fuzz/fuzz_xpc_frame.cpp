// Feeds arbitrary bytes to the service layer's wire form as a stream of
// frames: each header's length is taken as a reader would (a body longer
// than what is left ends the stream), each body is decoded, and what
// decodes must encode to a frame that decodes back to the same value. Data
// arguments (Base64 text) must read back to the bytes they carry.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "platform/xpc/data.hpp"
#include "platform/xpc/frame.hpp"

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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ByteView input(data, size);
  checkBody(input);
  std::size_t offset = 0;
  while (size - offset >= xpc::kFrameHeaderSize) {
    std::uint8_t header[xpc::kFrameHeaderSize];
    for (std::size_t i = 0; i < xpc::kFrameHeaderSize; ++i) header[i] = input[offset + i];
    const std::uint32_t length = xpc::frameBodyLength(header);
    offset += xpc::kFrameHeaderSize;
    if (length > xpc::kDefaultMaxFrameSize || length > size - offset) break;
    checkBody(input.subspan(offset, length));
    offset += length;
  }
  return 0;
}
