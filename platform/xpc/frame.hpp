#pragma once

// The wire form of the service layer. Every message is one frame: four bytes
// holding the length of the body (big-endian), then the body, one JSON
// object written by the system's JSON coder:
//   {"kind":"welcome"}                                   the service took the connection
//   {"kind":"call","id":7,"method":"m","argument":...}   a call waiting for reply 7
//   {"kind":"send","method":"m","argument":...}          a one-way message
//   {"kind":"reply","id":7,"value":...}                  the answer to call 7
//   {"kind":"fail","id":7,"error":"notHandled"}          call 7 got no answer
// "argument" and "value" are left out when there is none. Ids are the
// sender's own: each side numbers the calls it makes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/bytes.hpp"
#include "platform/json/json.hpp"
#include "platform/xpc/connection.hpp"

namespace platform::xpc {

inline constexpr std::size_t kFrameHeaderSize = 4;
// The largest body a connection takes is its service's FrameCap.

struct Frame {
  enum class Kind { welcome, call, send, reply, fail };

  Kind kind = Kind::welcome;
  std::uint64_t id = 0;                                 // call, reply, fail
  std::string method = {};                              // call, send
  std::optional<Json> payload = std::nullopt;           // call and send: argument; reply: value
  ConnectionError error = ConnectionError::notHandled;  // fail: notHandled or replyDropped

  bool operator==(const Frame&) const = default;
};

// The frame with its header. Throws json::EncodeError for a payload with no
// JSON form.
Bytes encodeFrame(const Frame& frame);

// The body length a header announces.
std::uint32_t frameBodyLength(const std::uint8_t (&header)[kFrameHeaderSize]);

// Reads a frame body; nullopt for anything that is not a well-formed frame.
std::optional<Frame> decodeFrameBody(ByteView body);

}  // namespace platform::xpc
