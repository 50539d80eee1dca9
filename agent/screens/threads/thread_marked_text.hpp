#pragma once

// A text with marked character ranges washed and underlined in red, where no editing is
// wanted; wraps freely.
//
//   MVThreadMarkedText{.text = title, .marks = {{150, 200}}, .role = MVThreadType::fieldTitle}

#include <string>
#include <vector>

#include "agent/kit/threads/thread_type.hpp"
#include "agent/screens/threads/thread_paper_rules.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVThreadMarkedText {
  std::string text;
  std::vector<MVThreadMark> marks{};
  MarvaneDesign::MVThreadType role = MarvaneDesign::MVThreadType::paperBody;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
