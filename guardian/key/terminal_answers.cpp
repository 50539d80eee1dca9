#include "guardian/key/terminal_answers.hpp"

namespace MacKey {

using platform::tools::TerminalAnswer;

PromptRule accountPrompts(const TerminalPasswords& passwords) {
  return [&passwords](std::string_view prompt) {
    return KeyMaking::secretForPrompt(prompt, passwords.me, passwords.myFullName,
                                      passwords.keyShort);
  };
}

platform::tools::TerminalResponder answering(const TerminalPasswords& passwords, PromptRule rule) {
  return [&passwords, rule = std::move(rule)](std::string_view printed) {
    const auto prompt = KeyMaking::pendingPrompt(printed);
    if (!prompt) return TerminalAnswer::keepReading();
    const auto secret = rule(*prompt);
    if (secret == KeyMaking::Secret::mine && passwords.mine) {
      return TerminalAnswer::with(*passwords.mine);
    }
    if (secret == KeyMaking::Secret::key && passwords.key) {
      return TerminalAnswer::with(*passwords.key);
    }
    return TerminalAnswer::stop();
  };
}

}  // namespace MacKey
