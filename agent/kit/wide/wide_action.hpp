#pragma once

// A titled action a wide view shows as a button: its words, whether it cancels, and what
// it runs.

#include <functional>
#include <string>

namespace MarvaneDesign {

struct MVWideAction {
  std::string title;
  bool isCancel = false;
  std::function<void()> run;
};

}  // namespace MarvaneDesign
