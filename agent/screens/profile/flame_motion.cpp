/*
 * Wraps content in views that each watch one motion channel and redraw the content moved, or
 * brightened and scaled, by the value held there. The modifiers' call operators build these
 * wrappers and hand the content back unchanged when they hold no motion. Writes go through apply
 * or reset, and a channel whose value changes tells its watchers.
 */
#include "agent/screens/profile/flame_motion.hpp"

#include "agent/ui/compositing.hpp"

namespace MarvaneProfile {

namespace {

// The sign is tested before the cast, because a negative index would become a huge unsigned
// number. With {0.5}, index 0 reads 0.5 and index 1 reads 0, so a view without an entry stays at
// rest.
double at(const std::vector<double>& list, long long index) {
  if (index < 0 || static_cast<unsigned long long>(index) >= list.size()) return 0;
  return list[static_cast<std::size_t>(index)];
}

// Each reads one channel, so each is built again only when that channel changes.
struct ShakenView {
  ui::View content;
  std::shared_ptr<MVFlameMotion> motion;
  ui::View body(ui::Context& ctx) const {
    ctx.observe(motion->shake);
    const ui::Size s = motion->shake.get();
    return content.offset(s.width, s.height);
  }
};

struct NudgedView {
  ui::View content;
  std::shared_ptr<MVFlameMotion> motion;
  long long index;
  ui::View body(ui::Context& ctx) const {
    ctx.observe(motion->nudges);
    return content.offset(0, motion->nudge(index));
  }
};

struct RippledView {
  ui::View content;
  std::shared_ptr<MVFlameMotion> motion;
  long long index;
  ui::View body(ui::Context& ctx) const {
    ctx.observe(motion->ripples);
    const double r = motion->ripple(index);
    // A ripple of 0.5 gives 0.125 more brightness, a scale of 1.05 and a lift of 2 points.
    return content.modifier(ui::brightness(0.25 * r))
        .scaleEffect(1 + 0.1 * r, 1 + 0.1 * r)
        .offset(0, -4 * r);
  }
};

}  // namespace

void MVFlameMotion::apply(ui::Size shakeTo, std::vector<double> nudgesTo,
                          std::vector<double> ripplesTo, std::optional<MVFlameTileLook> tileTo) {
  shake.set(shakeTo);
  nudges.set(std::move(nudgesTo));
  ripples.set(std::move(ripplesTo));
  tile.set(std::move(tileTo));
}

// These are the channels' starting values, so resetting an untouched motion notifies nobody.
void MVFlameMotion::reset() { apply({0, 0}, std::vector<double>(3, 0.0), {}, std::nullopt); }

double MVFlameMotion::nudge(long long index) const { return at(nudges.get(), index); }
double MVFlameMotion::ripple(long long index) const { return at(ripples.get(), index); }

ui::View MVFlameShake::operator()(const ui::View& content) const {
  if (!motion) return content;
  return ShakenView{content, motion};
}

ui::View MVFlameNudge::operator()(const ui::View& content) const {
  if (!motion) return content;
  return NudgedView{content, motion, index};
}

ui::View MVFlameRipple::operator()(const ui::View& content) const {
  if (!motion) return content;
  return RippledView{content, motion, index};
}

}  // namespace MarvaneProfile
