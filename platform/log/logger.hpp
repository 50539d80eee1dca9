#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "platform/log/log_argument.hpp"
#include "platform/log/log_level.hpp"
#include "platform/log/log_sink.hpp"

namespace platform {

// A log of one subsystem and category, writing to one sink. A copy costs one
// reference count; a logger is used from any thread at once.
//
//   logger.error("manifest for %{public}s: %{public}s", {logPublic(browser), logPublic(why)});
class Logger {
 public:
  // Throws std::invalid_argument when the sink is null.
  Logger(std::shared_ptr<LogSink> sink, std::string subsystem, std::string category);

  // The same sink and subsystem with another category.
  Logger withCategory(std::string category) const;

  const std::string& subsystem() const { return state_->subsystem; }
  const std::string& category() const { return state_->category; }

  // Whether an entry of `level` would be written. A line whose arguments cost something to make
  // is worth guarding with it on a busy path:
  //   if (logger.isEnabled(LogLevel::debug)) logger.debug("peek %{public}s", {logPublic(app)});
  bool isEnabled(LogLevel level) const {
    return state_->sink->accepts(level, state_->subsystem, state_->category);
  }

  // Writes nothing, and renders nothing, for a level the sink does not accept.
  void log(LogLevel level, std::string_view message,
           std::initializer_list<LogArgument> arguments = {}) const;

  void debug(std::string_view message, std::initializer_list<LogArgument> arguments = {}) const {
    log(LogLevel::debug, message, arguments);
  }
  void info(std::string_view message, std::initializer_list<LogArgument> arguments = {}) const {
    log(LogLevel::info, message, arguments);
  }
  void notice(std::string_view message, std::initializer_list<LogArgument> arguments = {}) const {
    log(LogLevel::notice, message, arguments);
  }
  void error(std::string_view message, std::initializer_list<LogArgument> arguments = {}) const {
    log(LogLevel::error, message, arguments);
  }
  void fault(std::string_view message, std::initializer_list<LogArgument> arguments = {}) const {
    log(LogLevel::fault, message, arguments);
  }

 private:
  struct State {
    std::shared_ptr<LogSink> sink;
    std::string subsystem;
    std::string category;
  };
  std::shared_ptr<const State> state_;
};

}  // namespace platform
