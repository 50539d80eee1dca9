/*
 * Serves framed requests from one descriptor to another on the calling thread. Bytes collect in a
 * buffer, complete frames are cut from it, and each becomes a Request whose reply is awaited,
 * framed and written before the next is taken. A slow handler therefore holds back everything
 * queued behind it.
 */
#include "safari/request_stream.hpp"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <future>

#include "platform/json/json.hpp"

namespace safari::RequestStream {

namespace json = platform::json;

namespace {

constexpr std::string_view kMessageKey = "message";
constexpr std::string_view kProfileKey = "profile";

bool writeAll(int output, const platform::Bytes& bytes) {
  std::size_t done = 0;
  // A write may take only part of the bytes, so each round resumes at done: if 60 of 100 go out,
  // the next starts at 60 with 40 left. A result of zero counts as failure, which keeps the loop
  // from spinning.
  while (done < bytes.size()) {
    const auto wrote = ::write(output, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

// Hands the request to the handler and waits for its one reply.
json::Json answered(SafariWebExtensionHandler& handler, Request request) {
  // Shared so that the callback can be copied, which a promise alone cannot. The handler must call
  // it exactly once: a second set_value throws, and get() waits without a time limit.
  auto reply = std::make_shared<std::promise<json::Json>>();
  auto future = reply->get_future();
  handler.beginRequest(std::move(request),
                       [reply](json::Json answer) { reply->set_value(std::move(answer)); });
  return future.get();
}

}  // namespace

Request request(platform::ByteView bytes) {
  Request out;
  const auto parsed = json::tryParse(bytes);
  if (!parsed || !parsed->is_object()) return out;
  if (const auto message = parsed->find(kMessageKey);
      message != parsed->end() && message->is_object()) {
    out.message = *message;
  }
  if (const auto profile = parsed->find(kProfileKey);
      profile != parsed->end() && profile->is_string()) {
    out.profile = profile->get<std::string>();
  }
  return out;
}

platform::Bytes replyFrame(const json::Json& reply) {
  json::Json envelope = json::Json::object();
  envelope[std::string(kMessageKey)] = reply;
  auto bytes = json::encode(envelope);
  // An envelope that encodes to nothing becomes an empty message, so the sender still gets one
  // frame for this request.
  if (bytes.empty()) bytes = platform::toBytes(R"({"message":{}})");
  return MacBrowsers::NativeFraming::frame(bytes);
}

End serve(int input, int output, SafariWebExtensionHandler& handler) {
  platform::Bytes buffer;
  std::array<std::uint8_t, 16384> chunk{};
  while (true) {
    const auto got = ::read(input, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return End::readFailed;
    if (got == 0) return End::input;
    // A read can end inside a frame, so the buffer outlives the round: a 10-byte message takes 14
    // bytes with its length, and if 6 arrive first they wait here for the other 8.
    buffer.insert(buffer.end(), chunk.begin(), chunk.begin() + got);
    std::vector<platform::Bytes> frames;
    try {
      frames = MacBrowsers::NativeFraming::unframe(buffer);
    } catch (const MacBrowsers::NativeFraming::FramingError&) {
      return End::tooLong;
    }
    for (const auto& frame : frames) {
      if (!writeAll(output, replyFrame(answered(handler, request(frame))))) return End::output;
    }
  }
}

}  // namespace safari::RequestStream
