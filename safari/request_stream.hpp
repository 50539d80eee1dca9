#pragma once

// How Safari's requests reach the handler on this system: a stream of
// requests framed as native messages are (a 4-byte little-endian length,
// then the JSON), taken one at a time, each answered with one framed reply
// before the next is read.
//
//   request  {"message": {...the extension's message...}, "profile": "<Safari profile>"}
//   reply    {"message": {...the handler's reply...}}
//
// A request that is no JSON object, or whose "message" is no object, is the
// empty message; a "profile" that is not text names no profile.

#include "lib/browsers/native_framing.hpp"
#include "platform/core/bytes.hpp"
#include "platform/json/json_fwd.hpp"
#include "safari/web_extension_handler.hpp"

namespace safari::RequestStream {

// The request one frame's bytes carry.
Request request(platform::ByteView bytes);

// The framed reply.
platform::Bytes replyFrame(const platform::json::Json& reply);

// How a stream ended.
enum class End {
  input,    // the input ended (a part of a frame at the end is dropped)
  tooLong,  // a frame announced more than a native message may hold
  output,   // the reply could not be written
  readFailed,
};

// Serves the requests read from `input` until it ends, writing each reply
// to `output` before taking the next request.
End serve(int input, int output, SafariWebExtensionHandler& handler);

}  // namespace safari::RequestStream
