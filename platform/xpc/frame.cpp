#include "platform/xpc/frame.hpp"

#include <string_view>

#include "platform/core/raw_values.hpp"

namespace platform::xpc {
namespace {

using json::read;
using json::readOptional;

constexpr RawValueTable<Frame::Kind, 5> kKinds = {{
    {Frame::Kind::welcome, "welcome"},
    {Frame::Kind::call, "call"},
    {Frame::Kind::send, "send"},
    {Frame::Kind::reply, "reply"},
    {Frame::Kind::fail, "fail"},
}};

// Only these errors travel; the others arise on the receiving side.
constexpr RawValueTable<ConnectionError, 2> kWireErrors = {{
    {ConnectionError::notHandled, "notHandled"},
    {ConnectionError::replyDropped, "replyDropped"},
}};

// An error that does not travel goes as notHandled.
std::string_view wireError(ConnectionError error) {
  const auto word = rawValueIn(kWireErrors, error);
  return word.empty() ? rawValueIn(kWireErrors, ConnectionError::notHandled) : word;
}

Json bodyOf(const Frame& frame) {
  Json body = Json::object();
  json::write(body, "kind", std::string(rawValueIn(kKinds, frame.kind)));
  switch (frame.kind) {
    case Frame::Kind::welcome:
      break;
    case Frame::Kind::call:
      json::write(body, "id", frame.id);
      [[fallthrough]];
    case Frame::Kind::send:
      json::write(body, "method", frame.method);
      if (frame.payload && !frame.payload->is_null()) body["argument"] = *frame.payload;
      break;
    case Frame::Kind::reply:
      json::write(body, "id", frame.id);
      if (frame.payload && !frame.payload->is_null()) body["value"] = *frame.payload;
      break;
    case Frame::Kind::fail:
      json::write(body, "id", frame.id);
      json::write(body, "error", std::string(wireError(frame.error)));
      break;
  }
  return body;
}

}  // namespace

Bytes encodeFrame(const Frame& frame) {
  const std::string text = json::dump(bodyOf(frame));
  const auto size = static_cast<std::uint32_t>(text.size());
  Bytes out;
  out.reserve(kFrameHeaderSize + text.size());
  out.push_back(static_cast<std::uint8_t>(size >> 24));
  out.push_back(static_cast<std::uint8_t>(size >> 16));
  out.push_back(static_cast<std::uint8_t>(size >> 8));
  out.push_back(static_cast<std::uint8_t>(size));
  out.insert(out.end(), text.begin(), text.end());
  return out;
}

std::uint32_t frameBodyLength(const std::uint8_t (&header)[kFrameHeaderSize]) {
  return (std::uint32_t{header[0]} << 24) | (std::uint32_t{header[1]} << 16) |
         (std::uint32_t{header[2]} << 8) | std::uint32_t{header[3]};
}

std::optional<Frame> decodeFrameBody(ByteView body) {
  try {
    const Json object = json::parse(body);
    json::requireObject(object, "frame");
    const auto kind = fromRawValueIn(kKinds, read<std::string>(object, "kind"));
    if (!kind) return std::nullopt;
    Frame frame;
    frame.kind = *kind;
    switch (*kind) {
      case Frame::Kind::welcome:
        break;
      case Frame::Kind::call:
        frame.id = read<std::uint64_t>(object, "id");
        [[fallthrough]];
      case Frame::Kind::send:
        frame.method = read<std::string>(object, "method");
        frame.payload = readOptional<Json>(object, "argument");
        break;
      case Frame::Kind::reply:
        frame.id = read<std::uint64_t>(object, "id");
        frame.payload = readOptional<Json>(object, "value");
        break;
      case Frame::Kind::fail: {
        frame.id = read<std::uint64_t>(object, "id");
        const auto error = fromRawValueIn(kWireErrors, read<std::string>(object, "error"));
        if (!error) return std::nullopt;
        frame.error = *error;
        break;
      }
    }
    return frame;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace platform::xpc
