#pragma once

// What the key service types at a tool's password prompts: the prompt at the
// end of the output (KeyMaking::pendingPrompt) is classified by a rule, and
// the everyday or the key password is typed, or the tool is stopped when
// the prompt asks for anything else, or for the key password in a call that
// must not give it.
//
//   terminal.run(call, answering(passwords, accountPrompts(passwords)), {.timeoutSeconds = 60});

#include <functional>
#include <optional>
#include <string_view>

#include "guardian/key/account_directory.hpp"
#include "guardian/key/key_making.hpp"
#include "platform/tools/terminal_runner.hpp"

namespace MacKey {

// Which password a prompt asks for; nothing stops the tool.
using PromptRule = std::function<std::optional<KeyMaking::Secret>(std::string_view prompt)>;

// Prompts naming the everyday or the key account, and "User password:".
PromptRule accountPrompts(const TerminalPasswords& passwords);

// The responder for a terminal run. `passwords` must outlive the run.
platform::tools::TerminalResponder answering(const TerminalPasswords& passwords, PromptRule rule);

}  // namespace MacKey
