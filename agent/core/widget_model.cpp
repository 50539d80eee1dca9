#include "agent/core/widget_model.hpp"

namespace MarvaneCore {

std::string WidgetEmber::assetName() const {
  const std::string n = std::to_string(stageNumber(stage));
  switch (face) {
    case EmberFace::happy:
      return "EmberStage" + n;
    case EmberFace::wave:
      return "EmberWave";
    case EmberFace::teary:
      return "EmberTeary";
    default:
      break;
  }
  std::string word(platform::rawValue(face));
  word.front() = static_cast<char>(word.front() - 'a' + 'A');
  return "Ember" + word + n;
}

std::optional<platform::Date> WidgetModel::dayStartedAt() const {
  if (!streakStart) return std::nullopt;
  return streakStart->adding(static_cast<double>(day) * 86400);
}

}  // namespace MarvaneCore
