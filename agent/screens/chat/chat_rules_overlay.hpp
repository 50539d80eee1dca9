#pragma once

// The community's rules laid over the room: a dimmed backdrop and, at the foot, a frosted
// panel with a title, a line, the rules (each with its glyph, some struck through), the
// warning and one button that closes it. It stays in its parent's tree; the caller shows and
// hides it with `visible` and hears every wish to close through `onDismiss`. It springs in,
// fades out, and takes its layers away once hidden.
//
//   MVChatRulesOverlay{.visible = showingRules, .title = "Community rules", .line = intro,
//                      .rules = rules, .consequence = "Breaking them can end your access.",
//                      .button = "GOT IT", .closeLabel = ChatWords::closeRules(table),
//                      .onDismiss = hideRules}

#include <functional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatRulesOverlay {
  struct Rule {
    std::string systemImage{};
    bool slashed = false;
    std::string title{};  // also the rule's identity
    std::string line{};
  };

  bool visible = false;
  std::string title{};
  std::string line{};
  std::vector<Rule> rules{};
  std::string consequence{};
  std::string button{};
  std::string closeLabel{};  // the backdrop read out
  std::function<void()> onDismiss{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
