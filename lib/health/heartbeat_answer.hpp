#pragma once

// What the server's answer to a heartbeat post means for the batch it
// carried.

#include <cstdint>
#include <optional>

namespace MacHealth {

enum class HeartbeatAnswer {
  delivered,     // the batch was taken: it leaves the queue
  tokenRefused,  // the token was refused: wait for a new one
  tryAgain,      // post the batch again after the back-off
  dropped,       // the server will never take this batch: drop it
};

// The answer for an HTTP status, absent when the request got no HTTP answer:
// 2xx delivered; 401 and 403 tokenRefused; 404, 408, 429 and 5xx tryAgain;
// any other 4xx dropped; anything else (no answer, 1xx, 3xx) tryAgain.
HeartbeatAnswer readHeartbeatAnswer(std::optional<std::int64_t> status);

}  // namespace MacHealth
