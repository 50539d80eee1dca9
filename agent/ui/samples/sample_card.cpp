/*
 * Draws a settings card with custom button and switch styles, and gathers it with text, popup,
 * animation and scroll samples into one list. The styles are plain functions from a control's
 * configuration to a view: the card hands them to its toggle and button, which supply the label,
 * the pressed state or the binding. The switch writes back through that binding into the card's
 * own state, and the next drawing follows from it.
 */
#include "agent/ui/samples/sample_card.hpp"

#include "agent/ui/lifecycle.hpp"
#include "agent/ui/popup_views.hpp"
#include "agent/ui/samples/motion_frames.hpp"
#include "agent/ui/samples/scroll_sample.hpp"

namespace ui::samples {

namespace {

const Color kBrand = Color::hex(0xA08CF3);
const Color kBrandLip = Color::dynamic(Color::hex(0x5957BC), Color::hex(0x5640C2));
const Color kOnBrand = Color::hex(0x1B1433);
const Color kFill = Color::dynamic(Color::hex(0xE8E6F0), Color::hex(0x202023));
const Color kTextDisabled = Color::dynamic(Color::hex(0x8E8A9C), Color::hex(0x6E6B78));
const Color kLeaf = Color::hex(0x7DB82F);
const Color kSurface = Color::dynamic(Color::hex(0xFCFCFE), Color::hex(0x262529));

// The lip button, large, filling the width.
struct LipButtonBody {
  // A view of its own and not just a function, because it needs a context to read from the
  // environment whether the button is enabled.
  View label;
  bool pressed;
  View body(Context& ctx) const {
    bool enabled = ctx.environment().isEnabled;
    // A disabled button has no lip, and with it go the depth, the room below and the press
    // movement.
    std::optional<Color> lip = enabled ? std::optional(kBrandLip) : std::nullopt;
    Color ink = enabled ? kOnBrand : kTextDisabled;
    double depth = lip ? 4 : 0;
    // A press counts only while enabled, so the offset, the haptic and the animation all keep
    // still on a disabled button.
    bool down = pressed && enabled;
    // The order matters: the face is painted and moved first and the lip is added behind
    // afterwards, so a press slides the face 4 down over a lip that stays put. Adding the lip
    // before the offset would move both together.
    View v = label.font(Font::custom("Nunito-Black", 17, TextStyle::headline))
                 .lineLimit(2)
                 .multilineTextAlignment(TextAlignment::center)
                 .foregroundStyle(ink)
                 .tint(ink)
                 .padding(Edges::horizontal(), 20)
                 .frame({.maxWidth = infinity, .minHeight = 54})
                 .background(fill(RoundedRectangle(16), enabled ? kBrand : kFill)
                                 .accessibilityIdentifier("face"))
                 .offset(0, down ? depth : 0);
    if (lip)
      v = v.background(
          fill(RoundedRectangle(16), *lip).accessibilityIdentifier("lip").offset(0, depth),
          Alignment::top());
    // The padding makes room for the lip hanging 4 below the face, so an enabled button is at
    // least 58 high. The haptic's condition returns the new value, so it plays on the press and
    // not on the release.
    return v.padding(Edges::only(Edge::bottom), depth)
        .modifier(ui::sensoryFeedback(HapticFeedback::selection, down,
                                      [](const bool&, const bool& now) { return now; }))
        .animation(down ? kPressDown : kPressUp, down);
  }
};

View lipButtonStyle(const ButtonConfiguration& c) { return LipButtonBody{c.label, c.isPressed}; }

View switchDrawing(bool on) {
  // 28 with a padding of 2 all round fills the track's height of 32, and the thumb travels 52 - 32
  // = 20 between the two alignments.
  View thumb = fill(Circle(), Color::white())
                   .frame(28, 28)
                   .accessibilityIdentifier("thumb")
                   .padding(2)
                   .shadow(Color::black().opacity(0.18), 1.5, 0, 1);
  return fill(Capsule(), on ? kLeaf : kFill)
      .accessibilityIdentifier("track")
      .overlay(thumb, on ? Alignment::trailing() : Alignment::leading())
      .frame(52, 32);
}

View switchRowStyle(const ToggleConfiguration& c) {
  bool on = c.isOn.get();
  // Copied so that the action owns its binding and does not refer back to the configuration after
  // this function returns.
  Binding<bool> isOn = c.isOn;
  // The action reads the binding when it runs and does not use the value drawn, so it flips
  // whatever is current then.
  return Button(HStack({c.label, Spacer(12), switchDrawing(on)}), [isOn] { isOn.set(!isOn.get()); })
      .animation(kSnappy, on)
      .modifier(ui::sensoryFeedback(HapticFeedback::selection, on))
      .accessibilityRepresentation(Toggle(c.label, isOn));
}

}  // namespace

View SampleCard::body(Context& ctx) const {
  static constexpr ui::StateKey<bool> kBlocking{"blocking"};
  // The switch starts on, and the state outlives each call of body.
  auto blocking = ctx.state(kBlocking, true);
  return VStack(
             {.alignment = HorizontalAlignment::leading(), .spacing = 12},
             {
                 Text("Protection").font(Font::custom("Nunito-Black", 20)),
                 Toggle(Text("Block adult sites"), blocking.binding()).toggleStyle(switchRowStyle),
                 Button(Text("Save"), onSave).buttonStyle(lipButtonStyle).disabled(saveDisabled),
             })
      .padding(16)
      .background(fill(RoundedRectangle(20), kSurface));
}

// The text styling the kit uses, one line each.
View textStyles() {
  // Two runs in one text: the number has its own font, while the second run sets only a colour and
  // leaves its font to the one given to the whole text below.
  AttributedText streak;
  streak.append("12", {.font = Font::custom("Nunito-Black", 22), .color = kLeaf})
      .append(" days without a slip", {.color = kTextDisabled});
  const Font body = Font::custom("DMSans-Regular", 15);
  return VStack({.alignment = HorizontalAlignment::leading(), .spacing = 10},
                {
                    Text("Nunito Black").font(Font::custom("Nunito-Black", 20)),
                    Text("Fredoka SemiBold").font(Font::custom("Fredoka-SemiBold", 20)),
                    Text("System regular, then bold").font(Font::system(15)),
                    Text("System bold").font(Font::system(15)).bold(),
                    Text("tracked capitals").font(body).tracking(2).textCase(TextCase::uppercase),
                    Text("1111 / 8888").font(body).monospacedDigit(),
                    Text(streak).font(body),
                    Text("Two lines with extra space between them, wrapping in the card")
                        .font(body)
                        .lineSpacing(6),
                    Text("\u05e9\u05dc\u05d5\u05dd world")
                        .font(body)
                        .frame({.maxWidth = infinity, .alignment = Alignment::leading()})
                        .environment(&EnvironmentValues::layoutDirection,
                                     LayoutDirection::rightToLeft),
                })
      .padding(16)
      .frame({.maxWidth = infinity, .alignment = Alignment::leading()})
      .background(fill(RoundedRectangle(20), kSurface));
}

std::vector<SampleView> sampleViews() {
  return {
      {"sample-card",
       {332, 400},
       [] {
         return View(SampleCard{[] {}, false});
       }},
      {"sample-card-disabled",
       {332, 400},
       [] {
         return View(SampleCard{[] {}, true});
       }},
      {"text-styles", {332, 420}, textStyles},
      // What the window hosts show over a window: a context menu with its second row
      // highlighted, a popover's plate and a tooltip.
      {"popups",
       {440, 200},
       [] {
         // The actions are empty and so are the callbacks below, since this menu is only looked
         // at. The highlighted row is counted from zero, so 1 is "Rename".
         const std::vector<MenuItem> items{
             {.title = "Open", .action = {}},
             {.title = "Rename", .action = {}},
             {.title = "Move to Trash", .action = {}, .destructive = true}};
         // Two columns of 170, the gap between them and the padding take 412 of the 440 width.
         return View(
             HStack({.alignment = VerticalAlignment::top(), .spacing = 24},
                    {menuList(
                         items, 1, [](std::size_t) {}, [](std::optional<std::size_t>) {})
                         .frame(170, 92),
                     VStack({.spacing = 24},
                            {popoverPlate(Text("Sorted by name").padding(16)).frame(170, 56),
                             tooltipLabel("More about it")})})
                 .padding(24)
                 .frame({.maxWidth = infinity,
                         .maxHeight = infinity,
                         .alignment = Alignment::topLeading()})
                 .background(kSurface));
       }},
      {"repeat-forever-frames", {340, 200}, repeatForeverFrames},
      {.name = "scroll-part-way",
       .size = {260, 300},
       .make = scrollingList,
       .settle = scrollPartWay},
  };
}

}  // namespace ui::samples
