#pragma once

// A path written out for the readers' tests: "M10,10 L20,20 C… Q… Z", numbers rounded to four
// places, so a table row reads as the path data it expects.

#include <cmath>
#include <string>

#include "agent/ui/path.hpp"

namespace MarvaneDesign::testing {

inline std::string written(const ui::Path& p) {
  auto num = [](double v) {
    const double r = std::round(v * 10000) / 10000;
    std::string s = std::to_string(r == 0 ? 0.0 : r);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  };
  auto pt = [&](ui::Point q) { return num(q.x) + "," + num(q.y); };
  std::string out;
  for (const auto& e : p.elements()) {
    if (!out.empty()) out += ' ';
    switch (e.op) {
      case ui::Path::Op::move:
        out += "M" + pt(e.p[0]);
        break;
      case ui::Path::Op::line:
        out += "L" + pt(e.p[0]);
        break;
      case ui::Path::Op::quad:
        out += "Q" + pt(e.p[0]) + " " + pt(e.p[1]);
        break;
      case ui::Path::Op::cubic:
        out += "C" + pt(e.p[0]) + " " + pt(e.p[1]) + " " + pt(e.p[2]);
        break;
      case ui::Path::Op::close:
        out += "Z";
        break;
    }
  }
  return out;
}

}  // namespace MarvaneDesign::testing
