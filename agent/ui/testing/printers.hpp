#pragma once

// Readable values in test failure messages.

#include <ostream>

#include "agent/ui/color.hpp"
#include "agent/ui/geometry.hpp"

namespace ui {

inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "Rect(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}
inline void PrintTo(const Size& s, std::ostream* os) {
  *os << "Size(" << s.width << ", " << s.height << ")";
}
inline void PrintTo(const Point& p, std::ostream* os) {
  *os << "Point(" << p.x << ", " << p.y << ")";
}
inline void PrintTo(const RGBA& c, std::ostream* os) { *os << c.hex(); }
inline void PrintTo(const Transform& t, std::ostream* os) {
  *os << "Transform(" << t.a << ", " << t.b << ", " << t.c << ", " << t.d << ", " << t.tx << ", "
      << t.ty << ")";
}

}  // namespace ui
