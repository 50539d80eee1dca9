#pragma once

// A handler under a temporary root with everything it calls scripted: the
// clock, the notifications, the work queue, and the service, whose answers
// the test hands back when it likes.

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "lib/ipc/shared_folder.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/core/bytes.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/fs/tests/temporary_folder.hpp"
#include "platform/json/json.hpp"
#include "platform/notify/testing/fake_notifier.hpp"
#include "platform/paths/paths.hpp"
#include "platform/queue/testing/manual_executor.hpp"
#include "safari/web_extension_handler.hpp"

namespace safari::testing {

using TemporaryRoot = platform::fs::testing::TemporaryFolder;

inline std::string readText(const std::filesystem::path& path) {
  const auto bytes = platform::fs::readFileIfPresent(path).value();
  return bytes ? platform::toString(*bytes) : std::string();
}

inline void writeText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  platform::fs::writeFileAtomically(path, platform::toBytes(text));
}

// The service as the test plays it: each request's call waits until the test answers it.
class ScriptedService {
 public:
  using Done = std::function<void(std::optional<platform::Bytes>)>;

  PolicyCall call() {
    return [this](double timeout, Done done) {
      const std::lock_guard lock(mutex);
      timeouts.push_back(timeout);
      pending.push_back(std::move(done));
    };
  }

  // Answers the oldest waiting call.
  void answer(std::optional<std::string> data) { take(false)(bytes(data)); }
  // Answers the newest waiting call.
  void answerLast(std::optional<std::string> data) { take(true)(bytes(data)); }
  // Answers every waiting call with nothing, as a service that is down.
  void answerAllWithNothing() {
    while (waiting() > 0) answer(std::nullopt);
  }
  std::size_t waiting() {
    const std::lock_guard lock(mutex);
    return pending.size();
  }

  std::mutex mutex;
  std::vector<Done> pending;
  std::vector<double> timeouts;

 private:
  static std::optional<platform::Bytes> bytes(const std::optional<std::string>& data) {
    return data ? std::optional(platform::toBytes(*data)) : std::nullopt;
  }
  Done take(bool newest) {
    const std::lock_guard lock(mutex);
    auto at = newest ? pending.end() - 1 : pending.begin();
    Done done = std::move(*at);
    pending.erase(at);
    return done;
  }
};

class HandlerFixture {
 public:
  explicit HandlerFixture(std::optional<std::string> extensionID = "in.corvella.marvane.mac.safari")
      : paths(root.path(), platform::User{1000, "/home/tester"}),
        shared(paths, std::nullopt),
        handler(std::move(extensionID), {.shared = shared,
                                         .askPolicy = service.call(),
                                         .notifier = notifier,
                                         .clock = clock,
                                         .work = work,
                                         .calendar = [] { return platform::Calendar::utc(); }}) {}

  // Starts a request; the reply lands in `replies` once the work queue runs.
  void begin(const std::string& message, std::optional<std::string> profile = std::nullopt) {
    handler.beginRequest(
        {.message = platform::json::parse(message), .profile = std::move(profile)},
        [this](platform::json::Json reply) { replies.push_back(std::move(reply)); });
  }

  std::filesystem::path folder() const {
    return MacIPC::SharedFolder::location(paths, std::nullopt);
  }

  // Lets every waiting request end, the service answering nothing.
  void finish() {
    service.answerAllWithNothing();
    work.runUntilIdle();
  }

  TemporaryRoot root;
  platform::Paths paths;
  MacIPC::SharedFolder shared;
  platform::ManualClock clock{platform::Date(1'743'379'200)};  // 2025-03-31 00:00 UTC
  platform::ManualExecutor work{clock};
  platform::notify::FakeNotifier notifier;
  ScriptedService service;
  SafariWebExtensionHandler handler;
  std::vector<platform::json::Json> replies;
};

}  // namespace safari::testing
