#pragma once

// The steps of the how-to page and the small mock pictures beside them: a phone screen in flat
// shapes with a lilac touch mark where the user is to press. The pictures are drawn in an
// 84-unit design scaled by the frame's width alone (a taller frame changes no length, the
// wallpaper still fills it); they are decorative, so they say nothing to assistive technology.
//
//   MVHowToPicture{.art = MVHowToArt::findApp, .brand = "Marvane"}.frame(84, 66)

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

enum class MVHowToArt { holdHome, editMenu, findApp, holdLock, underClock };

// One step of the page: its words, shown verbatim, and its picture. A page tells its steps
// apart by their text, so the texts of one page all differ.
struct MVHowToStep {
  std::string text;
  MVHowToArt art = MVHowToArt::holdHome;

  const std::string& id() const { return text; }
  bool operator==(const MVHowToStep&) const = default;
};

struct MVHowToPicture {
  MVHowToArt art = MVHowToArt::holdHome;
  std::string brand;  // the app's name as the phone shows it; only the gallery picture shows it

  static constexpr double kDesignWidth = 84;
  static constexpr double kDesignHeight = 66;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
