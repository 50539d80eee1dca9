#pragma once

// The timing rules of narrated lines: how a text is cut into word pieces, how long its words
// take to appear, how long a line stays, how a list of lines is laid out on the scene clock,
// and the speaker's hop between lines and walk from place to place. Times are milliseconds on
// the scene's clock (0 is the scene's start); distances are points; up is negative.
//
//   MVTelling told = MVTelling::timeLines({"Hi Sam!", "Let's set you up."}, MVSaidPace::brisk,
//                                         MVSayTimes::firstLineAt);
//   double y = told.hop(t);                       // the speaker's lift at scene time t
//
// All pure; any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MarvaneDesign {

// How fast words come: `moment` is the slower pace, `brisk` the quicker.
enum class MVSaidPace { moment, brisk };
// The delay between the starts of two words, the time one word takes to appear, and a hold
// offered to scenes after a line at this pace.
double wordStep(MVSaidPace pace);
double wordTime(MVSaidPace pace);
double hold(MVSaidPace pace);

// The text's word pieces: each word with the spaces and punctuation after it, the first also
// with whatever comes before it, so that the pieces joined give the text back exactly. A text
// with no word is one piece; the empty text has none.
std::vector<std::string_view> saidWordPieces(std::string_view text);

// One narrated line: when it starts to appear and, unless it stays, when it starts to leave.
struct MVSaid {
  std::string text;
  double at = 0;
  std::optional<double> until{};
  friend bool operator==(const MVSaid&, const MVSaid&) = default;
};

struct MVTelling {
  std::vector<MVSaid> said;
  friend bool operator==(const MVTelling&, const MVTelling&) = default;

  static constexpr double hopLead = 200;
  static constexpr double hopTime = 240;
  static constexpr double hopHeight = 3.5;

  // Each line for its reading time, the next starting the line hold and gap after.
  static MVTelling timeLines(const std::vector<std::string>& lines, MVSaidPace pace, double start);
  // A half-sine lift of up to 3.5 points that peaks 80 ms before each later line starts.
  double hop(double t) const;
};

// How closely a reader follows a story; the scenes decide what each changes.
enum class MVSayPace { read, skim, glance };

// How far a reader has skipped ahead in a story, 0 to 2.
struct MVReadingPace {
  int skipped = 0;
  friend bool operator==(const MVReadingPace&, const MVReadingPace&) = default;
  void skip();
  void skipAtLeastOnce();
};

// One walk of the speaker along one axis, with an arc that reaches full height for walks of
// `reach` or longer.
struct MVWalk {
  double from = 0;
  double to = 0;
  double at = 0;
  double reach = 0;
  double arc = 0;
  friend bool operator==(const MVWalk&, const MVWalk&) = default;

  static constexpr double settleLead = 60;  // from a line's end to the walk, in the scenes
  static constexpr double duration = 480;
  static constexpr double arcHeight = 16;

  double progress(double t) const;
  double position(double t) const;
  double lift(double t) const;
};

namespace MVSaidTiming {
// From the text's start until its last word has fully appeared.
double reveal(int words, MVSaidPace pace);
double reveal(std::string_view text, MVSaidPace pace);
}  // namespace MVSaidTiming

namespace MVSayTimes {
inline constexpr double fadeTime = 200;
inline constexpr double firstLineAt = 200;
inline constexpr double lineGap = 20;
inline constexpr double enterTime = 420;
inline constexpr double enterLift = 14;
inline constexpr double enterScale = 0.96;
inline constexpr double appearTime = 320;
inline constexpr double appearLift = 8;
// Read only by the scenes: a leave and a swap, each a length and a lead.
inline constexpr double leaveTime = 200;
inline constexpr double leaveLead = 120;
inline constexpr double swapTime = 200;
inline constexpr double swapLead = 120;
inline constexpr double lineHold = 260;
// The step scenes give their beats' counters.
inline constexpr int beatStep = 1;

// How long a line stays on screen: by its word count and its characters, CJK script weighing
// three, other characters beyond the basic plane two, kept within 800 … 2000 ms (brisk) or
// 1100 … 3000 ms (moment).
double readingTime(std::string_view text, MVSaidPace pace);
// The fade over 200 ms, eased; t is the time since the fade began.
double fade(double t);
// The entrance over 420 ms from `start`, eased to arrive fast and land long.
double enter(double t, double start);
}  // namespace MVSayTimes

// The progress over `length` ms from `start`, kept within 0 … 1; a span that does not grow
// (a start that is not finite) is 1 from its end on and 0 before.
double spanProgress(double t, double start, double length);

}  // namespace MarvaneDesign
