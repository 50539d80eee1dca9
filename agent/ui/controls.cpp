// Buttons and toggles: the controls the kit's styles dress. A style is read from the
// environment and turns the control's label and state into the view drawn.

#include "agent/ui/internal/modifier_impl.hpp"
#include "agent/ui/internal/style_keys.hpp"

namespace ui {

using internal::BuildScope;

namespace {

std::vector<AccessibilityElement> childElements(const Node& n) {
  std::vector<AccessibilityElement> out;
  AXContext ax{out};
  for (const auto& c : n.children()) c->accessibility(ax);
  return out;
}

std::string joinedLabels(const std::vector<AccessibilityElement>& es) {
  std::string out;
  for (const auto& e : es) {
    if (e.label.empty()) continue;
    if (!out.empty()) out += ", ";
    out += e.label;
  }
  return out;
}

class ButtonNode final : public ModifierNode {
 public:
  ButtonNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> body,
             std::function<void()> action, State<bool> pressed)
      : ModifierNode(id, std::move(env), std::move(body)),
        action_(std::move(action)),
        pressed_(std::move(pressed)) {}
  std::function<void()> tapAction() const override {
    return this->env().isEnabled ? action_ : nullptr;
  }
  void setPressed(bool p) override {
    if (env().isEnabled || !p) pressed_.set(p);
  }
  void accessibility(AXContext& ax) const override {
    auto kids = childElements(*this);
    AccessibilityElement el{.label = joinedLabels(kids),
                            .traits = AccessibilityTrait::button,
                            .frame = frame_,
                            .source = this};
    if (!env().isEnabled) el.traits = el.traits | AccessibilityTrait::notEnabled;
    if (env().isEnabled) el.activate = action_;
    for (auto& k : kids)
      for (auto& a : k.actions) el.actions.push_back(a);
    ax.out.push_back(std::move(el));
  }
  const char* kind() const override { return "button"; }

 private:
  std::function<void()> action_;
  State<bool> pressed_;
};

class ButtonImpl final : public internal::ViewImpl {
 public:
  ButtonImpl(View label, std::function<void()> action)
      : label_(std::move(label)), action_(std::move(action)) {}
  std::unique_ptr<Node> build(const BuildScope& s) const override {
    auto& slot = s.graph().touch(s.id());
    auto& box = slot.values["pressed"];
    if (!box)
      box = std::make_shared<detail::StateBox<bool>>(
          detail::StateBox<bool>{false, s.graph().invalidator()});
    State<bool> pressed(std::static_pointer_cast<detail::StateBox<bool>>(box));
    bool shownPressed = pressed.get() && s.env()->isEnabled;
    auto style = s.env()->get<internal::ButtonStyleKey>();
    View body = style ? (*style)(ButtonConfiguration{label_, shownPressed}) : label_;
    // A style's own body is not styled again (a button inside it is a plain button).
    auto inner = std::make_shared<EnvironmentValues>(*s.env());
    inner->set<internal::ButtonStyleKey>(nullptr);
    return std::make_unique<ButtonNode>(
        s.id(), s.env(), internal::buildChild(body, s.inStack(std::nullopt).withEnv(inner), 0),
        action_, pressed);
  }

 private:
  View label_;
  std::function<void()> action_;
};

class ToggleNode final : public ModifierNode {
 public:
  ToggleNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> body, Binding<bool> isOn,
             std::string label)
      : ModifierNode(id, std::move(env), std::move(body)),
        isOn_(std::move(isOn)),
        label_(std::move(label)) {}
  std::function<void()> tapAction() const override {
    if (!env().isEnabled) return nullptr;
    return [b = isOn_] { b.set(!b.get()); };
  }
  void accessibility(AXContext& ax) const override {
    AccessibilityElement el{.label = label_.empty() ? joinedLabels(childElements(*this)) : label_,
                            .value = isOn_.get() ? "1" : "0",
                            .traits = AccessibilityTrait::toggle,
                            .frame = frame_,
                            .source = this};
    if (!env().isEnabled) el.traits = el.traits | AccessibilityTrait::notEnabled;
    if (env().isEnabled) el.activate = tapAction();
    ax.out.push_back(std::move(el));
  }
  const char* kind() const override { return "toggle"; }

 private:
  Binding<bool> isOn_;
  std::string label_;
};

// Without a style: the label, then a small switch at the trailing edge.
View defaultToggle(const ToggleConfiguration& c) {
  bool on = c.isOn.get();
  View knob = fill(Circle(), Color::white()).padding(2);
  return HStack({c.label, Spacer(),
                 ZStack(on ? Alignment::trailing() : Alignment::leading(),
                        {fill(Capsule(), on ? Color::hex(0x34C759) : Color::hex(0xE5E5EA)), knob})
                     .frame(38, 22)});
}

class ToggleImpl final : public internal::ViewImpl {
 public:
  ToggleImpl(View label, Binding<bool> isOn, std::string title)
      : label_(std::move(label)), isOn_(std::move(isOn)), title_(std::move(title)) {}
  std::unique_ptr<Node> build(const BuildScope& s) const override {
    auto style = s.env()->get<internal::ToggleStyleKey>();
    ToggleConfiguration config{label_, isOn_};
    View body = style ? (*style)(config) : defaultToggle(config);
    // A toggle inside the style's body (its accessibility stand-in) is not styled again.
    auto inner = std::make_shared<EnvironmentValues>(*s.env());
    inner->set<internal::ToggleStyleKey>(nullptr);
    return std::make_unique<ToggleNode>(
        s.id(), s.env(), internal::buildChild(body, s.inStack(std::nullopt).withEnv(inner), 0),
        isOn_, title_);
  }

 private:
  View label_;
  Binding<bool> isOn_;
  std::string title_;
};

}  // namespace

View Button(View label, std::function<void()> action) {
  return View(std::make_shared<ButtonImpl>(std::move(label), std::move(action)));
}
View Button(std::string title, std::function<void()> action) {
  return Button(Text(std::move(title)), std::move(action));
}
View Toggle(View label, Binding<bool> isOn) {
  return View(std::make_shared<ToggleImpl>(std::move(label), std::move(isOn), ""));
}
View Toggle(std::string title, Binding<bool> isOn) {
  std::string t = title;
  return View(std::make_shared<ToggleImpl>(Text(std::move(title)), std::move(isOn), std::move(t)));
}

}  // namespace ui
