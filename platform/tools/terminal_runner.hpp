#pragma once

// Runs a tool that asks for passwords on its terminal and types the answers.
// The runner opens a pseudo-terminal itself and starts the tool on it in a
// session of its own (the terminal is its controlling terminal and its
// standard input, output and error). Echo is off before the tool starts, so
// a typed answer is never printed back; the tool gets the fixed environment
// of toolEnvironment(); a time-out on the monotonic clock kills it.
//
// The caller decides what to type through a responder: after every read it
// sees the output printed since the last answer and says keep reading,
// answer with a secret, or stop. An answer is the secret's bytes and one line
// feed, built in a buffer of its own that is overwritten with zeros right
// after the write.
//
//   auto status = runner.run(call, [&](std::string_view printed) {
//     if (!endsWithPrompt(printed)) return TerminalAnswer::keepReading();
//     return TerminalAnswer::with(password);
//   }, {.timeoutSeconds = 60});

#include <functional>
#include <string_view>

#include "platform/core/bytes.hpp"
#include "platform/crypto/secret_bytes.hpp"
#include "platform/tools/tool_call.hpp"

namespace platform::tools {

struct TerminalAnswer {
  enum class Kind { keepReading, answer, stop };
  Kind kind = Kind::keepReading;
  // With `answer`: the secret to type. Borrowed; it must outlive the call.
  const crypto::SecretBytes* secret = nullptr;

  static TerminalAnswer keepReading() { return {}; }
  static TerminalAnswer stop() { return {Kind::stop, nullptr}; }
  static TerminalAnswer with(const crypto::SecretBytes& secret) { return {Kind::answer, &secret}; }
};

// Gets the output printed since the last answer (invalid UTF-8 replaced by
// U+FFFD); a prompt printed in pieces shows whole once its last piece came.
using TerminalResponder = std::function<TerminalAnswer(std::string_view printed)>;

struct TerminalOptions {
  // Seconds from the start until the tool is killed; reading ends then too.
  double timeoutSeconds = 60;
  // Called with the answer buffer right after it was written and zeroed, so
  // tests can see that nothing of the secret stays in it.
  std::function<void(ByteView)> afterAnswer = nullptr;
};

class TerminalRunner {
 public:
  virtual ~TerminalRunner() = default;
  // The tool's status as ToolResult::status gives it: the exit code, 128
  // plus the signal when a signal (the runner's kill included) ended it, or
  // kNotStarted when it could not be started. A `stop` from the responder,
  // the end of the tool's output or the time-out ends the reading; a tool
  // still running then is killed.
  virtual int run(const ToolCall& call, const TerminalResponder& responder,
                  const TerminalOptions& options) = 0;
};

// The real runner over openpty and fork. One call at a time per thread;
// separate calls share nothing.
class PtyTerminalRunner final : public TerminalRunner {
 public:
  int run(const ToolCall& call, const TerminalResponder& responder,
          const TerminalOptions& options) override;
};

}  // namespace platform::tools
