/*
 * Works out the help story's picture for a beat at t milliseconds, keeping nothing between calls.
 * block and growAt cut t into windows with win, ease the progress and fill an MVHelpFrame;
 * climbLadder adds the day fields to growAt's. inPlace adapts those two to a figure that does not
 * travel, finished gives the resting frame, and afterStep picks or blends frames through mix. In
 * load, ring and burst, -1 means that the effect is not running.
 */
#include "agent/screens/stories/help_frame.hpp"

#include <cmath>
#include <numbers>

#include "agent/screens/stories/help_times.hpp"
#include "agent/screens/stories/internal/story_math.hpp"

namespace MarvaneStories {

namespace {

using internal::clamp01;
using internal::ease;
using internal::lerp;
using MVFace = MVHelpFrame::MVFace;
using MVGesture = MVHelpFrame::MVGesture;
namespace T = MVHelpTimes;

// win(t, s, d): the progress of a window that starts at s and lasts d.
double win(double t, double s, double d) { return clamp01((t - s) / d); }
// The kit's two settling curves and the overshooting pop.
double easeOutQuick(double p) { return ease(0.2, 0, 0, 1, p); }
double easeOutSoft(double p) { return ease(0.4, 0, 0.2, 1, p); }
double popIn(double p) { return ease(0.34, 1.56, 0.64, 1, p); }
constexpr double pi = std::numbers::pi;

// Width and height factors; 1 and 1 is the figure at rest.
struct Squash {
  double x = 1, y = 1;
};

// A crouch from `crouch`, a jump over [jump, land), a landing that settles by `settled`.
Squash jumpSquash(double t, double crouch, double jump, double land, double settled) {
  // The times must ascend. With 2250, 2300, 2560 and 2720 the figure nears 1.05 × 0.93 at the end
  // of the crouch, is 0.97 × 1.05 in mid-jump at 2430, lands at 1.07 × 0.92 and is back to 1 × 1
  // by 2720.
  if (t < crouch || t >= settled) return {};
  if (t < jump) {
    const double c = easeOutSoft(win(t, crouch, jump - crouch));
    return {1 + 0.05 * c, 1 - 0.07 * c};
  }
  if (t < land) {
    const double w = win(t, jump, land - jump);
    // The ends return exact rest, since the sine of pi is not quite zero in doubles.
    if (w == 0 || w == 1) return {};
    const double s = std::sin(pi * w);
    return {1 - 0.03 * s, 1 + 0.05 * s};
  }
  const double c = easeOutQuick(win(t, land, settled - land));
  return {1 + 0.07 * (1 - c), 1 - 0.08 * (1 - c)};
}

// The day, stage and the step's pop, pulse and ring, read off the ladder.
void climbLadder(MVHelpFrame& f, double t) {
  const auto& rows = T::days;
  // The first step counts from rows[1], so the ladder needs at least two rows. Until then the day
  // fields are set to rest explicitly.
  if (t < rows[1].at) {
    f.day = 0;
    f.stage = MarvaneCore::EmberStage::spark;
    f.pop = 1;
    f.pillPulse = 1;
    f.ring = -1;
    return;
  }
  // Finds the last row already reached, which relies on the rows being sorted by time.
  std::size_t current = 1;
  while (current + 1 < rows.size() && rows[current + 1].at <= t) ++current;
  const T::DayStep& row = rows[current];
  if (current + 1 < rows.size()) {
    const T::DayStep& next = rows[current + 1];
    // The day counts up between rows, rounded down so that the next row's day is not shown early:
    // halfway from 1 to 8 is 4.5, shown as 4. The window cannot be empty, because row.at <= t <
    // next.at.
    f.day = static_cast<int>(
        std::floor(row.day + (next.day - row.day) * win(t, row.at, next.at - row.at)));
  } else {
    f.day = row.day;
  }
  f.stage = row.stage;
  // The pop drops to 0.82, reaches 1.1 after 119 ms and is back at 1 after 340. The last row keeps
  // its age too, so its pop ends like the others.
  const double p = (t - row.at) / 340;
  f.pop = 1;
  if (p > 0 && p < 1)
    f.pop = p < 0.35 ? lerp(0.82, 1.1, easeOutQuick(p / 0.35))
                     : lerp(1.1, 1.0, easeOutSoft((p - 0.35) / 0.65));
  const double q = (t - row.at) / 260;
  // The pulse peaks at 1.1, 130 ms after the step.
  f.pillPulse = q > 0 && q < 1 ? 1 + 0.1 * std::sin(pi * q) : 1;
  f.ring = -1;
  if (T::rings(row.day)) {
    // The ring's progress is stored while below 1; on completion ring stays at -1.
    const double r = win(t, row.at, 650);
    if (r < 1) f.ring = r;
  }
}

}  // namespace

MVHelpFrame MVHelpFrame::finished(MVHelpBeat beat) {
  MVHelpFrame f;
  // Fields not set here keep the defaults of MVHelpFrame.
  const T::Spot spot = T::kipSpot(beat);
  f.kipAlpha = 1;
  f.shadow = 1;
  f.kipX = spot.x;
  f.kipY = spot.y;
  f.kipW = spot.width;
  if (beat == MVHelpBeat::block) {
    f.browser = 1;
  } else {
    f.stage = MarvaneCore::EmberStage::beacon;
    f.grown = true;
    f.grow = 1;
    f.grass = 1;
    f.pill = 1;
  }
  return f;
}

MVHelpFrame MVHelpFrame::block(double t, bool kipShown) {
  MVHelpFrame f;
  f.kipX = 84;
  f.kipY = 320;
  f.kipW = 156;
  f.stage = MarvaneCore::EmberStage::spark;
  // A figure that is already shown skips the fade, and with it the 10-point settling in hop, which
  // is derived from kipAlpha.
  f.kipAlpha = kipShown ? 1 : easeOutQuick(win(t, 60, 400));
  f.shadow = f.kipAlpha;
  const double jump =
      t >= T::jumpAt && t < T::landAt ? -20 * std::sin(pi * win(t, T::jumpAt, 260)) : 0;
  f.hop = 10 * (1 - f.kipAlpha) + jump;
  const Squash s = jumpSquash(t, T::crouchAt, T::jumpAt, T::landAt, 2140);
  f.squashX = s.x;
  f.squashY = s.y;
  f.face = t < T::surpriseAt ? MVFace::watch
           : t < T::jumpAt   ? MVFace::surprised
           : t < T::blockEnd ? MVFace::firm
                             : MVFace::proud;
  f.gesture = t >= T::jumpAt && t < T::blockEnd ? MVGesture::stop : MVGesture::idle;
  // Bobbing fades out from 1300 to 1500 ms, stays off through the jump and the knock, and returns
  // from 2700 to 3100.
  f.bob = std::min(1.0, (1 - win(t, 1300, 200)) + win(t, 2700, 400));
  const double b = easeOutQuick(win(t, 0, 420));
  f.browser = b;
  f.browserY = 16 * (1 - b);
  f.browserScale = 0.97 + 0.03 * b;
  f.typed = win(t, T::typeAt, T::typeFor);
  f.caret = t >= 360 && t < T::pressAt;
  const double v = (t - T::pressAt) / 160;
  f.press = v > 0 && v < 1 ? std::sin(pi * v) : 0;
  f.load = t < T::loadAt ? -1 : easeOutSoft(win(t, T::loadAt, 550));
  f.loadAlpha = 1 - win(t, 1650, 150);
  // The rows use the same curve, with each starting rowGap after the one before.
  for (std::size_t i = 0; i < f.rows.size(); ++i)
    f.rows[i] = easeOutQuick(win(t, T::rowsAt + T::rowGap * static_cast<double>(i), 220));
  f.rowsAlpha = 1 - win(t, T::landAt, 240);
  f.wipe = easeOutQuick(win(t, T::wipeAt, 360));
  // Held at zero until its time; popIn may then pass 1 before settling.
  f.shield = t < T::shieldAt ? 0 : popIn(win(t, T::shieldAt, 370));
  f.blocked = easeOutQuick(win(t, T::blockedAt, 260));
  const double u = win(t, 1910, 510);
  // A damped shake: about 5.1 at 2012 ms, -1.3 at 2216, and still at 2420.
  f.knock = u > 0 && u < 1 ? 8 * std::sin(2.5 * pi * u) * (1 - u) * (1 - u) : 0;
  f.burst = t >= 1880 && t <= 2320 ? win(t, 1880, 440) : -1;
  return f;
}

MVHelpFrame MVHelpFrame::growAt(double t) {
  MVHelpFrame f;
  f.kipAlpha = 1;
  f.shadow = 1;
  const double walk = easeOutQuick(win(t, 120, T::walkFor));
  const double exit = ease(0.3, 0, 0.8, 0.15, win(t, 0, 380));
  // The walk starts from the place and width that block uses, 84, 320 and 156, and ends at 180,
  // 296 and 168, so the two beats join without a jump.
  f.kipX = 84 + 96 * walk;
  f.kipY = 320 - 24 * walk;
  f.kipW = 156 + 12 * walk;
  // The minimum stops the sine at half a wave, so the walk's arc is over at 640 ms and does not
  // repeat.
  const double arc = t > 120 ? -18 * std::sin(pi * std::min(1.0, (t - 120) / 520)) : 0;
  const double jump = t >= 2300 && t < 2560 ? -16 * std::sin(pi * win(t, 2300, 260)) : 0;
  f.hop = arc + jump;
  const Squash s = jumpSquash(t, 2250, 2300, 2560, 2720);
  f.squashX = s.x;
  f.squashY = s.y;
  f.face = t < 160    ? MVFace::proud
           : t < 2250 ? MVFace::happy
           : t < 2950 ? MVFace::joy
                      : MVFace::proud;
  f.gesture = t >= 2250 && t < 2950 ? MVGesture::cheer : MVGesture::idle;
  // Bobbing is on between the walk and the cheer, from 760 to 2300 ms, and comes back from 2720,
  // when the landing has settled.
  const double up = win(t, 760, 240) * (1 - win(t, 2200, 100));
  f.bob = std::min(1.0, up + win(t, 2720, 280));
  f.browser = 1 - exit;
  f.browserX = 40 * exit;
  f.browserScale = 1 - 0.05 * exit;
  f.grass = easeOutQuick(win(t, 420, 400));
  f.pill = easeOutQuick(win(t, 700, 260));
  // grown switches at 800 ms, the moment the pop starts, so grow is zero as long as grown is
  // false.
  f.grown = t >= 800;
  f.grow = f.grown ? popIn(win(t, 800, 260)) : 0;
  climbLadder(f, t);
  return f;
}

MVHelpFrame MVHelpFrame::inPlace(MVHelpBeat beat, double t) {
  if (beat == MVHelpBeat::block) return block(t, true);
  // Takes the timing from growAt, then overrides what belongs to the walk and the leaving browser.
  // The figure stands at its final spot from the start and is happy, not proud, in the first 160
  // ms.
  MVHelpFrame f = growAt(t);
  const T::Spot spot = T::kipSpot(MVHelpBeat::grow);
  f.kipX = spot.x;
  f.kipY = spot.y;
  f.kipW = spot.width;
  if (t < 2250) f.face = MVFace::happy;
  f.browser = 0;
  f.browserX = 0;
  f.browserScale = 1;
  return f;
}

MVHelpFrame MVHelpFrame::mix(const MVHelpFrame& a, const MVHelpFrame& b, double p) {
  // Fields not assigned below, such as face, gesture and caret, jump at the halfway point. load,
  // ring and burst are among them: averaging their -1 with a real progress would give a value that
  // means neither.
  MVHelpFrame f = p >= 0.5 ? b : a;  // the switching fields
  const auto blend = [p](double x, double y) { return lerp(x, y, p); };
  f.kipX = blend(a.kipX, b.kipX);
  f.kipY = blend(a.kipY, b.kipY);
  f.kipW = blend(a.kipW, b.kipW);
  f.kipAlpha = blend(a.kipAlpha, b.kipAlpha);
  f.hop = blend(a.hop, b.hop);
  f.squashX = blend(a.squashX, b.squashX);
  f.squashY = blend(a.squashY, b.squashY);
  f.bob = blend(a.bob, b.bob);
  f.shadow = blend(a.shadow, b.shadow);
  f.grow = blend(a.grow, b.grow);
  f.pop = blend(a.pop, b.pop);
  f.grass = blend(a.grass, b.grass);
  f.pill = blend(a.pill, b.pill);
  f.pillPulse = blend(a.pillPulse, b.pillPulse);
  f.browser = blend(a.browser, b.browser);
  f.browserX = blend(a.browserX, b.browserX);
  f.browserY = blend(a.browserY, b.browserY);
  f.browserScale = blend(a.browserScale, b.browserScale);
  f.typed = blend(a.typed, b.typed);
  f.press = blend(a.press, b.press);
  f.loadAlpha = blend(a.loadAlpha, b.loadAlpha);
  for (std::size_t i = 0; i < f.rows.size(); ++i) f.rows[i] = blend(a.rows[i], b.rows[i]);
  f.rowsAlpha = blend(a.rowsAlpha, b.rowsAlpha);
  f.wipe = blend(a.wipe, b.wipe);
  f.shield = blend(a.shield, b.shield);
  f.blocked = blend(a.blocked, b.blocked);
  f.knock = blend(a.knock, b.knock);
  // The stage of the one frame that has begun to grow, when only one has.
  if ((a.grow > 0) != (b.grow > 0)) f.stage = a.grow > 0 ? a.stage : b.stage;
  // Growth counts if either frame has it, so a blend keeps the grown figure to its end. The day
  // follows b as soon as b shows a pill, which avoids a number between two labels.
  f.grown = a.grown || b.grown;
  f.day = b.pill > 0 ? b.day : a.day;
  return f;
}

MVHelpFrame MVHelpFrame::afterStep(MVHelpBeat beat, const std::optional<MVHelpFrame>& from,
                                   bool forward, double t) {
  // This test must come first, since the lines below read the optional. With nothing to come from,
  // the beat appears already finished.
  if (!from) return finished(beat);
  if (!forward) return mix(*from, finished(beat), easeOutSoft(win(t, 0, T::backFor)));
  // The target keeps moving during the blend, so its timeline is not delayed. At 150 ms the result
  // mixes the still from frame with the target at 150 ms, and from 300 ms on the target stands
  // alone. A from equal to a default frame skips the blend.
  const MVHelpFrame target = beat == MVHelpBeat::block ? block(t, false) : growAt(t);
  if (*from == MVHelpFrame() || t >= 300) return target;
  return mix(*from, target, easeOutQuick(t / 300));
}

}  // namespace MarvaneStories
