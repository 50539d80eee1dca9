/*
 * Path data is read in one forward pass over user-perceived characters. read() settles the command
 * in force, then perform() takes its numbers, checks the resulting points and appends to path_.
 * Both advance the same position_, so numbers must be taken in the order they are written. The
 * pen, the subpath's start and the last cubic control carry over between commands. When perform()
 * returns false the loop stops and what was already appended is returned.
 */
#include "agent/kit/design/art/svg_path_parser.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>
#include <vector>

#include "platform/text/characters.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneDesign {

namespace {

using platform::text::GeneralCategory;

// Whole characters are compared: a carriage return with its line feed is one user-perceived
// character, so it does not match the line feed here.
bool isPathSeparator(const std::string& c) { return c == " " || c == "," || c == "\n"; }

bool isPathLetter(const std::string& c) {
  switch (platform::text::generalCategory(platform::text::firstScalar(c))) {
    case GeneralCategory::uppercaseLetter:
    case GeneralCategory::lowercaseLetter:
    case GeneralCategory::titlecaseLetter:
    case GeneralCategory::modifierLetter:
    case GeneralCategory::otherLetter:
      return true;
    default:
      return false;
  }
}

// Wider than 0 to 9: a digit of another script is taken into the number, which then converts to 0,
// instead of ending the parse.
bool isPathDigit(const std::string& c) {
  return platform::text::isNumeric(platform::text::firstScalar(c));
}

bool startsPathNumber(const std::string& c) {
  return isPathDigit(c) || c == "-" || c == "." || c == "+";
}

// A taken number's text as a double in the C locale; 0 for text that does not convert whole
// or lies beyond the range of a double.
double convertedNumber(const std::string& text) {
  std::string_view digits = text;
  bool negative = false;
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                            std::chars_format::fixed);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return 0;
  return negative ? -value : value;
}

class PathDataReader {
 public:
  explicit PathDataReader(std::string_view data) : chars_(platform::text::characters(data)) {}

  ui::Path read() {
    // Numbers ahead of any letter count as a move: "1 2 3 4" moves to (1, 2) and draws a line to
    // (3, 4).
    std::string command = "M";
    while (true) {
      skipSeparators();
      if (atEnd()) break;
      const std::string& next = chars_[position_];
      if (isPathLetter(next) && next != "e" && next != "E") {
        command = next;
        ++position_;
      } else if (!startsPathNumber(next) || command == "Z" || command == "z") {
        // A number straight after a close would repeat it without reading anything.
        break;
      }
      if (!perform(command)) break;
    }
    return std::move(path_);
  }

 private:
  bool atEnd() const { return position_ >= chars_.size(); }

  void skipSeparators() {
    while (!atEnd() && isPathSeparator(chars_[position_])) ++position_;
  }

  // No separator is skipped after a sign, so "- 5" is two numbers, 0 and 5. A character that
  // cannot belong to the number stays unread: in "L5Z" y is 0 and the Z still closes.
  double number() {
    skipSeparators();
    std::string text;
    if (!atEnd() && (chars_[position_] == "-" || chars_[position_] == "+"))
      text += chars_[position_++];
    bool point = false;
    while (!atEnd()) {
      const std::string& c = chars_[position_];
      if (c == ".") {
        if (point) break;
        point = true;
      } else if (!isPathDigit(c)) {
        break;
      }
      text += c;
      ++position_;
    }
    return convertedNumber(text);
  }

  // Takes a single character: in "a5 5 0 0110 0" the flags are 0 and 1 and the end point is (10,
  // 0) from the pen.
  bool flag() {
    skipSeparators();
    if (atEnd()) return false;
    return chars_[position_++] == "1";
  }

  // current_ does not move until the whole segment is read, so the control points and end of a
  // relative curve all count from where the curve began.
  ui::Point point(bool relative) {
    const double x = number();
    const double y = number();
    return relative ? ui::Point{current_.x + x, current_.y + y} : ui::Point{x, y};
  }

  static bool finite(ui::Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

  // Runs one command, and moves the command in force from a move on to its lines; false ends
  // the parse (a letter that names no command, or a point beyond the range of a double).
  bool perform(std::string& command) {
    // A letter outside ASCII, or one with a combining mark, takes several bytes and so names no
    // command.
    if (command.size() != 1) return false;
    const char letter = command[0];
    const bool relative = letter >= 'a' && letter <= 'z';
    const char upper = relative ? static_cast<char>(letter - 'a' + 'A') : letter;
    bool cubic = false;
    switch (upper) {
      case 'M': {
        const ui::Point p = point(relative);
        if (!finite(p)) return false;
        path_.moveTo(p);
        current_ = start_ = p;
        break;
      }
      case 'L': {
        const ui::Point p = point(relative);
        if (!finite(p)) return false;
        path_.lineTo(p);
        current_ = p;
        break;
      }
      case 'H':
      case 'V': {
        const double v = number();
        ui::Point p = current_;
        (upper == 'H' ? p.x : p.y) = relative ? (upper == 'H' ? p.x : p.y) + v : v;
        if (!finite(p)) return false;
        path_.lineTo(p);
        current_ = p;
        break;
      }
      case 'C':
      case 'S': {
        // Without a cubic just before it, S has its first control on the pen. Otherwise the last
        // control is mirrored through the pen: pen (3, 3) and control (2, 1) give (4, 5).
        ui::Point c1 = current_;
        if (upper == 'C')
          c1 = point(relative);
        else if (previousCubic_)
          c1 = {2 * current_.x - lastControl_.x, 2 * current_.y - lastControl_.y};
        const ui::Point c2 = point(relative);
        const ui::Point end = point(relative);
        if (!finite(c1) || !finite(c2) || !finite(end)) return false;
        path_.cubicTo(c1, c2, end);
        current_ = end;
        lastControl_ = c2;
        cubic = true;
        break;
      }
      case 'Q': {
        const ui::Point c = point(relative);
        const ui::Point end = point(relative);
        if (!finite(c) || !finite(end)) return false;
        path_.quadTo(c, end);
        current_ = end;
        break;
      }
      case 'A':
        if (!arc(relative)) return false;
        break;
      case 'Z':
        path_.close();
        current_ = start_;
        break;
      default:
        return false;
    }
    // The new command keeps the move's case: "m1 1 2 2" draws its line to (3, 3).
    if (upper == 'M') command = relative ? "l" : "L";
    previousCubic_ = cubic;
    if (!cubic) lastControl_ = {0, 0};
    return true;
  }

  bool arc(bool relative) {
    const double rx = number();
    const double ry = number();
    number();  // the rotation: circular arcs have none
    const bool large = flag();
    const bool sweep = flag();
    const ui::Point from = current_;
    const ui::Point to = point(relative);
    if (!finite(to)) return false;
    current_ = to;
    const double dx = (from.x - to.x) * 0.5;
    const double dy = (from.y - to.y) * 0.5;
    const double d2 = dx * dx + dy * dy;
    // Equal end points draw nothing, yet the pen is set and the parse goes on; the division by d2
    // below needs it above zero.
    if (!(d2 > 0)) return true;
    const double half = std::sqrt(d2);
    double r = rx <= ry ? ry : rx;
    if (r <= half) r = half;
    // k is the centre's distance from the chord over half the chord. From (0, 0) to (6, 0) with
    // radius 5, d2 is 9 and k is 4/3; large 0 with sweep 1 puts the centre at (3, 4), equal flags
    // at (3, -4). When r was raised to half the chord, rounding could make the difference
    // negative, and max keeps the root real.
    double k = std::sqrt(std::max(r * r - d2, 0.0) / d2);
    if (large == sweep) k = -k;
    const ui::Point centre{(from.x + to.x) * 0.5 + k * dy, (from.y + to.y) * 0.5 - k * dx};
    // The squares of numbers near the end of a double's range overflow: such an arc ends the
    // parse as an overflowing point would.
    if (!finite(centre) || !std::isfinite(r)) return false;
    const double startAngle = std::atan2(from.y - centre.y, from.x - centre.x);
    const double endAngle = std::atan2(to.y - centre.y, to.x - centre.x);
    // The layer's clockwise follows the screen (growing angles), which is what sweep 1 means.
    path_.addArc(centre, r, startAngle, endAngle, sweep);
    return true;
  }

 private:
  std::vector<std::string> chars_;
  std::size_t position_ = 0;
  ui::Path path_;
  ui::Point current_{0, 0};
  ui::Point start_{0, 0};
  // Read only while previousCubic_ is true.
  ui::Point lastControl_{0, 0};
  bool previousCubic_ = false;
};

}  // namespace

ui::Path svgPathParser(std::string_view data) { return PathDataReader(data).read(); }

}  // namespace MarvaneDesign
