#include "platform/log/logger.hpp"

#include <chrono>
#include <stdexcept>
#include <utility>

namespace platform {

Logger::Logger(std::shared_ptr<LogSink> sink, std::string subsystem, std::string category) {
  if (!sink) throw std::invalid_argument("a logger needs a sink");
  state_ = std::make_shared<const State>(
      State{std::move(sink), std::move(subsystem), std::move(category)});
}

Logger Logger::withCategory(std::string category) const {
  return Logger(state_->sink, state_->subsystem, std::move(category));
}

void Logger::log(LogLevel level, std::string_view message,
                 std::initializer_list<LogArgument> arguments) const {
  if (!isEnabled(level)) return;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  LogEntry entry;
  entry.time = Date(std::chrono::duration<double>(now).count());
  entry.level = level;
  entry.subsystem = state_->subsystem;
  entry.category = state_->category;
  entry.message = std::string(message);
  RenderedLogMessage rendered =
      renderLogMessage(message, std::vector<LogArgument>(arguments.begin(), arguments.end()));
  entry.arguments = std::move(rendered.arguments);
  entry.text = std::move(rendered.text);
  state_->sink->write(entry);
}

}  // namespace platform
