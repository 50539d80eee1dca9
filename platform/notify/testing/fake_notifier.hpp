#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/notify/notifier.hpp"

namespace platform::notify {

// Notifications within one process, for tests. Each post of a valid name
// hands the handler of every registration of that name to its queue at once;
// posts are recorded in order. Thread-safe.
class FakeNotifier final : public Notifier {
 public:
  void post(std::string_view name) override;
  std::int32_t observe(std::string_view name, Executor& queue, Handler handler) override;
  void cancel(std::int32_t token) override;

  // Every valid name posted so far, in order.
  std::vector<std::string> posted() const;
  // How many registrations are live.
  std::size_t observers() const;

 private:
  struct Registration;

  mutable std::mutex mutex_;
  std::vector<std::string> posted_;
  std::map<std::int32_t, std::shared_ptr<Registration>> registrations_;
  std::int32_t nextToken_ = 1;
};

}  // namespace platform::notify
