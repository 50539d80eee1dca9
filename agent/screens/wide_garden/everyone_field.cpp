/*
 * Draws the field as layers placed in card coordinates, with the header above and a column of
 * labels below. Each frame works out the field's rectangle from the card's size and the measured
 * heights of header and labels, fetches a layout for it from the cache, and passes everything to
 * the layer builders in one `FieldScene`. Pointer and labels never touch the layers directly: they
 * write the `lit` and `lens` states, and the next frame builds veils and lens from these. The
 * measured heights travel the same way, so the first frame uses minimum margins and a later one
 * the real ones.
 */
#include "agent/screens/wide_garden/everyone_field.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/garden/plant_pictures.hpp"
#include "agent/kit/wide/wide_shimmer.hpp"
#include "agent/screens/garden/garden_eyebrow.hpp"
#include "agent/screens/garden/meadow_you_tag.hpp"
#include "agent/screens/wide_garden/everyone_field_art.hpp"
#include "agent/screens/wide_garden/everyone_field_cache.hpp"
#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/layout.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/pointer_input.hpp"
#include "agent/ui/text_modifiers.hpp"
#include "agent/ui/transaction.hpp"

namespace MarvaneWideGarden {
namespace {

using namespace MarvaneDesign;
using FieldMetrics = MVWideEveryoneMetrics;
using Field = MVWideEveryoneField;

// What the field's pieces share for one frame.
struct FieldScene {
  // The three references point into the `Field` held by the reader's closure and are good only
  // while the frame is built. Handlers that run later must capture copies, as the tap and label
  // actions do.
  const Field& field;
  const Field::Words& words;
  const std::vector<Field::Bed>& beds;
  ui::Size card;
  ui::Rect frame;  // the field, in the card's coordinates
  // Shared, so the art and the tap handler can hold on to this layout after the frame that fetched
  // it.
  std::shared_ptr<const MVWideEveryoneFieldLayout> layout;
  std::vector<MVPlantStage> stages;
  // Index of the bed under a hovered label; while it is empty no bed is veiled.
  ui::State<std::optional<std::int64_t>> lit;
  // The pointer in field coordinates, or empty when the hover has no location, which removes the
  // lens.
  ui::State<std::optional<ui::Point>> lens;
  // Written by `bedLabels` and read by `fieldFrame` on the next frame.
  ui::State<double> labelsHeight;
  // Also true from the first frame under reduced motion, so the plants do not wait for the appear
  // handler there.
  bool plantsShown;
  std::shared_ptr<MVPlantPictures> pictures;
  std::shared_ptr<ui::Transactions> tx;
};

// A layer of the field and where it stands in the card: laid out there (not moved by an offset,
// which moves the drawing but not the frame), so that it is hit and reports its frame where it
// is drawn.
struct FieldPlaced {
  ui::View view;
  ui::Point at;
  ui::UnitPoint anchor = ui::UnitPoint::topLeading();
};

FieldPlaced placedAt(ui::View view, ui::Point p) { return {std::move(view), p}; }
FieldPlaced centredAt(ui::View view, ui::Point p) {
  return {std::move(view), p, ui::UnitPoint::center()};
}

// Puts each layer at its point, at its own size, in a card that takes the size offered.
struct FieldSpots final : ui::Layout {
  // One entry for each subview, in the same order; the two are matched by index alone.
  std::vector<std::pair<ui::Point, ui::UnitPoint>> spots;
  ui::Size sizeThatFits(ui::ProposedSize proposal, const ui::LayoutSubviews&) const override {
    // A side without a proposal counts as 0, so the layers never decide the card's size.
    return {proposal.width.value_or(0), proposal.height.value_or(0)};
  }
  void placeSubviews(ui::Rect bounds, ui::ProposedSize,
                     const ui::LayoutSubviews& subviews) const override {
    // Stops at the shorter of the two lists. The points count from the card's corner, hence the
    // added origin of `bounds`.
    for (std::size_t i = 0; i < subviews.size() && i < spots.size(); ++i)
      subviews[i].place({bounds.x + spots[i].first.x, bounds.y + spots[i].first.y},
                        spots[i].second);
  }
};

// Margins around the field. With a header of 100 and labels of 40, the top is 114 and the bottom
// 62, unless the minimums are larger; a card 1000 wide gives a field of 968. Before anything is
// measured both heights are 0, and the minimums hold the place.
ui::Rect fieldFrame(ui::Size card, double headerHeight, double labelsHeight) {
  const double top = std::max(headerHeight + 14, FieldMetrics::minimumTop);
  // The 10 is the gap at which `bedLabels` sets the labels below the field, and the two must
  // change together; the 12 is free space under them.
  const double bottom = std::max(labelsHeight + 10 + 12, FieldMetrics::minimumBottom);
  // A card too small for its margins gives a field of size 0, not a negative one.
  return {16, top, std::max(0.0, card.width - 32), std::max(0.0, card.height - top - bottom)};
}

// The first bed marked as the viewer's counts; further marks are ignored. None tells the layout
// that there is no plant of the viewer's to place.
std::optional<std::int64_t> yourBed(const std::vector<Field::Bed>& beds) {
  for (std::size_t i = 0; i < beds.size(); ++i)
    if (beds[i].mine) return static_cast<std::int64_t>(i);
  return std::nullopt;
}

// The first bed whose range holds x (field coordinates), when it has members: a click in a gap
// or on an empty bed opens nothing.
std::optional<std::size_t> bedAt(const MVWideEveryoneFieldLayout& layout,
                                 const std::vector<Field::Bed>& beds, double x) {
  for (std::size_t i = 0; i < layout.beds.size(); ++i) {
    // Both ends are included, so where two ranges touch the earlier bed wins. With beds at 0–100
    // and 106–200, x = 100 is the first bed and x = 103 is none.
    if (layout.beds[i].lower <= x && x <= layout.beds[i].upper) {
      // The search ends at the first range that holds x, even when that bed is empty.
      if (i < beds.size() && beds[i].count > 0) return i;
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// Clicks on the field and on a label both end here. The count is checked again because a label
// calls this without `bedAt`, so the label of an empty bed can be pressed but opens nothing.
void openBed(const Field& field, const std::vector<Field::Bed>& beds, std::size_t i) {
  if (field.action && i < beds.size() && beds[i].count > 0)
    field.action(static_cast<std::int64_t>(i));
}

void addDividers(std::vector<FieldPlaced>& layers, const FieldScene& s) {
  const ui::Rect& f = s.frame;
  // Starts at 1, since each divider stands before its bed. For a lower edge of 106, the centre is
  // at 103 and the bar, 4 wide, covers 101 to 105. It reaches 11 points above the field and 3
  // below.
  for (std::size_t i = 1; i < s.layout->beds.size(); ++i) {
    layers.push_back(centredAt(ui::fill(ui::Capsule(), MVColor::page.opacity(0.7))
                                   .frame(4, f.height + 14)
                                   .accessibilityHidden(),
                               {f.minX() + s.layout->beds[i].lower - 3, f.midY() - 4}));
  }
}

// Lighting a bed means fading the others: each gets a veil in the card's own surface colour, and
// the lit bed is left as it is. The change fades because the labels set `lit` inside an animation.
void addVeils(std::vector<FieldPlaced>& layers, const FieldScene& s) {
  if (!s.lit.get()) return;
  const ui::Rect& f = s.frame;
  for (std::size_t i = 0; i < s.layout->beds.size(); ++i) {
    if (static_cast<std::int64_t>(i) == *s.lit.get()) continue;
    // The veil reaches 3 points past the bed on each side and 2 above and below, so plants at the
    // edge are covered too.
    const MVFieldRange bed = s.layout->beds[i];
    layers.push_back(centredAt(ui::fill(ui::Rectangle(), MVColor::surface.opacity(0.68))
                                   .frame(bed.upper - bed.lower + 6, f.height + 4)
                                   .allowsHitTesting(false)
                                   .accessibilityHidden()
                                   .transition(ui::Transition::opacity()),
                               {(bed.lower + bed.upper) * 0.5 + f.minX(), f.midY()}));
  }
}

void addYou(std::vector<FieldPlaced>& layers, const FieldScene& s) {
  if (!s.layout->you) return;
  const ui::Rect y = *s.layout->you;
  const double x = s.frame.minX() + y.midX();
  const ui::RadialGradient glow{.stops = {{MVColor::brand.opacity(0.65), 0},
                                          {MVColor::brand.opacity(0.2), 0.5},
                                          {MVColor::brand.opacity(0), 1}},
                                .startRadius = 0,
                                .endRadius = 40};
  layers.push_back(centredAt(
      ui::fill(ui::Ellipse(), glow).frame(78, 50).allowsHitTesting(false).accessibilityHidden(),
      {x, s.frame.minY() + y.maxY() - 0.45 * y.height}));
  layers.push_back(centredAt(ui::View(MarvaneGarden::MVMeadowYouTag{.label = s.words.you})
                                 .fixedSize()
                                 .allowsHitTesting(false),
                             {x, s.frame.minY() + y.maxY() - 1.15 * y.height - 12}));
}

// Over the whole field: the lens follows the pointer, a click opens the bed under it.
FieldPlaced pointerArea(const FieldScene& s) {
  // A clear fill with an explicit hit shape catches the pointer without being seen. Its frame is
  // exactly the field, so local positions are already the field coordinates that `bedAt` and the
  // lens expect.
  return placedAt(ui::fill(ui::Rectangle(), ui::Color::clear())
                      .frame(s.frame.width, s.frame.height)
                      .contentShape(ui::Rectangle())
                      .modifier(ui::onContinuousHover(
                          [lens = s.lens](const ui::HoverPhase& h) { lens.set(h.location); }))
                      .modifier(ui::onTapGesture(
                          [field = s.field, beds = s.beds, layout = s.layout](ui::Point p) {
                            if (auto bed = bedAt(*layout, beds, p.x)) openBed(field, beds, *bed);
                          }))
                      .accessibilityHidden()
                      .accessibilityIdentifier("everyone.field"),
                  s.frame.origin());
}

// The lens is the one layer that reaches past the card's edge, and the card's rounded edge
// clips it there: clipping it alone (not the whole card) spares the card a layer of its own,
// which would be composited again with its 60,000 plants on every frame.
ui::Shape cardEdgeAround(ui::Size card, ui::Point lensOrigin) {
  // The clip is drawn in the lens's coordinates, so the card has to be moved back by the lens's
  // origin. With the lens at (−20, 50) in the card, the card's left edge falls 20 points inside
  // the lens, and everything left of it is cut.
  return ui::PathShape("everyoneCardEdge", [card, lensOrigin](const ui::Rect& lens) {
    return ui::RoundedRectangle(FieldMetrics::corner)
        .path({lens.x - lensOrigin.x, lens.y - lensOrigin.y, card.width, card.height});
  });
}

// Two coordinate systems meet here: the art gets the point within the field, while the placement
// needs it within the card. Hit testing must stay off, because the lens lies above the pointer
// area and would otherwise take the hover that moves it.
void addLens(std::vector<FieldPlaced>& layers, const FieldScene& s) {
  const auto at = s.lens.get();
  if (!at) return;
  const ui::Point center{s.frame.minX() + at->x, s.frame.minY() + at->y};
  // The layer is placed by its centre, but the clip needs its top left corner, half a lens away.
  const double half = FieldMetrics::lensSize / 2;
  layers.push_back(
      centredAt(MVWideEveryoneArt::lens(s.layout, s.stages, *at, s.pictures)
                    .clipShape(cardEdgeAround(s.card, {center.x - half, center.y - half}))
                    .allowsHitTesting(false)
                    .accessibilityHidden()
                    .accessibilityIdentifier("everyone.lens")
                    .transition(ui::Transition::opacity()),
                center));
}

ui::View bedLabel(const FieldScene& s, std::size_t i, double width) {
  const auto index = static_cast<std::int64_t>(i);
  const Field::Bed& bed = s.beds[i];
  // The pill's word goes to the viewer's own bed only, which is what the label expects of `you`.
  return ui::View(MVWideEveryoneBedLabel{
                      .bed = bed,
                      .lit = s.lit.get() == index,
                      .you = bed.mine ? std::optional<std::string>(s.words.you) : std::nullopt,
                      .hover =
                          [lit = s.lit, tx = s.tx, index](bool inside) {
                            // Leaving clears the light only if it is still this bed's. When the
                            // pointer goes from bed 2 to bed 3 and the enter arrives first, `lit`
                            // is already 3, and the late exit of bed 2 leaves it alone.
                            tx->withAnimation(MVMotion::snapSpring, [&] {
                              if (inside)
                                lit.set(index);
                              else if (lit.get() == index)
                                lit.set(std::nullopt);
                            });
                          },
                      .action = [field = s.field, beds = s.beds, i] { openBed(field, beds, i); }})
      .frame(width, std::nullopt)
      .frame({.maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .id(index);
}

// The label columns tile the beds, each gap split between its two neighbours.
FieldPlaced bedLabels(const FieldScene& s) {
  const auto& ranges = s.layout->beds;
  std::vector<ui::View> labels;
  for (std::size_t i = 0; i < ranges.size() && i < s.beds.size(); ++i) {
    // Neighbours compute the same middle, so no strip between labels is without an owner. Beds at
    // 0–100 and 106–200 give columns 0–103 and 103–200; the outer edges stay at the first and last
    // bed.
    const double start = i == 0 ? ranges[0].lower : (ranges[i - 1].upper + ranges[i].lower) * 0.5;
    const double end =
        i + 1 == ranges.size() ? ranges[i].upper : (ranges[i].upper + ranges[i + 1].lower) * 0.5;
    // A column whose end falls before its start gets width 0 and not a negative one.
    labels.push_back(bedLabel(s, i, std::max(start, end) - start));
  }
  // The row begins at the first bed's edge, not the field's. The columns follow without spacing,
  // so their widths alone keep each label under its bed.
  const double left = ranges.empty() ? 0 : ranges[0].lower;
  return placedAt(ui::HStack({.spacing = 0}, std::move(labels))
                      .fixedSize({.horizontal = false, .vertical = true})
                      .modifier(ui::onGeometryChange<double>(
                          [](const ui::GeometryProxy& g) { return g.size.height; },
                          [h = s.labelsHeight](const double& v) {
                            // Writing only a changed height lets the frames settle: the height
                            // moves the field, which builds the labels and measures them again.
                            if (h.get() != v) h.set(v);
                          })),
                  {s.frame.minX() + left, s.frame.maxY() + 10});
}

// Order is depth, back to front. Veils must follow the plants to dim them, the pointer area lies
// over both to catch the pointer, and the lens comes after it to show on top.
ui::View fieldLayers(const FieldScene& s) {
  std::vector<FieldPlaced> layers;
  addDividers(layers, s);
  // Hidden plants stay in the stack at opacity 0, so setting `shown` inside an animation fades
  // them in.
  layers.push_back(placedAt(MVWideEveryoneArt::plants(s.layout, s.stages, s.pictures)
                                .frame(s.frame.width, s.frame.height)
                                .accessibilityIdentifier("everyone.plants")
                                .opacity(s.plantsShown ? 1 : 0)
                                .accessibilityHidden(),
                            s.frame.origin()));
  addVeils(layers, s);
  addYou(layers, s);
  layers.push_back(pointerArea(s));
  addLens(layers, s);
  layers.push_back(bedLabels(s));
  // The field's coordinates run left to right whatever the reading direction: the beds, the
  // plants and the labels under them stay together.
  FieldSpots spots;
  std::vector<ui::View> views;
  for (auto& layer : layers) {
    // Point and view are added in the same step, which keeps the index match that `FieldSpots`
    // relies on.
    spots.spots.emplace_back(layer.at, layer.anchor);
    views.push_back(std::move(layer.view));
  }
  return ui::LayoutView(std::move(spots), std::move(views))
      .environment(&ui::EnvironmentValues::layoutDirection, ui::LayoutDirection::leftToRight);
}

// Spoken as a single heading with the caller's `description` in place of the separate texts. Total
// and unit keep their full width when space is short; the line and the note are the ones cut to
// fit.
ui::View fieldHeadline(const std::string& face, const Field::Words& w) {
  std::vector<ui::View> line{ui::Text(w.line)
                                 .font(mvFont(MVFace::nunitoExtraBold, 14, ui::TextStyle::footnote))
                                 .foregroundStyle(MVColor::text2)
                                 .lineLimit(1)};
  if (w.note)
    line.push_back(ui::Text(*w.note)
                       .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote))
                       .foregroundStyle(MVColor::leafInk)
                       .lineLimit(1));
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
             {MarvaneGarden::MVGardenEyebrow{.text = w.eyebrow, .color = MVColor::leafInk},
              ui::HStack({.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = 10},
                         {ui::Text(w.total)
                              .font(mvFont(face, 56, ui::TextStyle::largeTitle))
                              .foregroundStyle(MVColor::text)
                              .monospacedDigit()
                              .lineLimit(1)
                              .fixedSize(),
                          ui::Text(w.unit)
                              .font(mvFont(face, 22, ui::TextStyle::title3))
                              .foregroundStyle(MVColor::text2)
                              .lineLimit(1)
                              .fixedSize()}),
              ui::HStack({.spacing = 10}, std::move(line))})
      .accessibilityElement()
      .accessibilityLabel(w.description)
      .accessibilityAddTraits(ui::AccessibilityTrait::header);
}

// Only the `trailing` phrase is spoken; the magnifier and its hint are for the eye.
ui::View fieldHint(const std::string& face, const Field::Words& w) {
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::trailing(), .spacing = 6},
             {ui::Text(w.trailing)
                  .font(mvFont(face, 16, ui::TextStyle::headline))
                  .foregroundStyle(MVColor::text2)
                  .multilineTextAlignment(ui::TextAlignment::trailing),
              ui::HStack(
                  {.spacing = 5},
                  {ui::Symbol("magnifyingglass").font(mvSystemFont(11, ui::FontWeight::bold)),
                   ui::Text(w.hint)})
                  .font(mvFont(MVFace::nunitoExtraBold, 12, ui::TextStyle::footnote))
                  .foregroundStyle(MVColor::text3)
                  .accessibilityHidden()})
      .padding({.top = 6});
}

ui::View fieldHeader(const std::string& face, const Field::Words& w, double width,
                     const ui::State<double>& headerHeight) {
  // Equal minimum and maximum stretch the header to the card's width, so the spacer can push the
  // hint to the far side. The height is measured after the padding and thus counts from the card's
  // top edge, as `fieldFrame` assumes.
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 16},
                    {fieldHeadline(face, w), ui::Spacer(0), fieldHint(face, w)})
      .padding({.top = 20, .leading = 28, .trailing = 28})
      .frame({.minWidth = width, .maxWidth = width, .alignment = ui::Alignment::topLeading()})
      .modifier(
          ui::onGeometryChange<double>([](const ui::GeometryProxy& g) { return g.size.height; },
                                       [headerHeight](const double& v) {
                                         // As with the labels, an unchanged height is not stored,
                                         // since each store leads to another frame.
                                         if (headerHeight.get() != v) headerHeight.set(v);
                                       }));
}

// Stands in while words or beds are missing: three shimmering bars about where the eyebrow, the
// total and the line will come, indented by the same 28 points. To speech it is one element that
// says `waiting`.
ui::View fieldPlaceholder(const Field& field) {
  const auto bar = [](double w, double h) {
    return ui::fill(ui::RoundedRectangle(6), MVColor::sunken).frame(w, h);
  };
  return mvWideShimmer(ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 10},
                                  {bar(120, 12), bar(220, 44), bar(260, 12)}))
      .padding({.top = 24, .leading = 28, .trailing = 28})
      .accessibilityElement()
      .accessibilityLabel(field.waiting.value_or(""));
}

ui::View fieldCard(ui::View content) {
  const ui::Shape card = ui::RoundedRectangle(FieldMetrics::corner);
  // The background takes the rounded shape but the content is not clipped to it, so a layer that
  // reaches past the edge must clip itself. The border ignores the pointer, or it would cover the
  // field and its labels.
  return content
      .frame({.maxWidth = ui::infinity,
              .minHeight = FieldMetrics::minimumHeight,
              .alignment = ui::Alignment::topLeading()})
      .background(ui::fill(card, MVColor::surface))
      .overlay(ui::strokeBorder(card, MVColor::hairline, 1).allowsHitTesting(false));
}

// Gets the card's width and the field's rectangle, so the ground can run past the field's sides.
// It is also drawn under the placeholder.
ui::View fieldGround(const ui::Rect& f) {
  return ui::fill(ui::PathShape(
                      "everyoneGround",
                      [f](const ui::Rect& r) { return MVWideEveryoneArt::groundPath(r.width, f); }),
                  MVColor::leafTint)
      .accessibilityHidden();
}

struct FieldStates {
  // Cache and pictures are held as plain pointers because only their contents change; the states
  // below are handles that closures write to.
  std::shared_ptr<MVWideEveryoneFieldCache> cache;
  std::shared_ptr<MVPlantPictures> pictures;
  ui::State<std::optional<std::int64_t>> lit;
  ui::State<std::optional<ui::Point>> lens;
  ui::State<bool> shown;
  ui::State<double> headerHeight;
  ui::State<double> labelsHeight;
};

FieldStates fieldStates(ui::Context& ctx) {
  // The names tell the states apart within this view, so each must stay unique.
  static constexpr ui::StateKey<std::shared_ptr<MVWideEveryoneFieldCache>> kFieldCache{"cache"};
  static constexpr ui::StateKey<std::shared_ptr<MVPlantPictures>> kFieldPictures{"pictures"};
  static constexpr ui::StateKey<std::optional<std::int64_t>> kFieldLit{"lit"};
  static constexpr ui::StateKey<std::optional<ui::Point>> kFieldLens{"lens"};
  static constexpr ui::StateKey<bool> kFieldShown{"shown"};
  static constexpr ui::StateKey<double> kFieldHeaderHeight{"headerHeight"};
  static constexpr ui::StateKey<double> kFieldLabelsHeight{"labelsHeight"};
  return {ctx.state(kFieldCache, std::make_shared<MVWideEveryoneFieldCache>()).get(),
          ctx.state(kFieldPictures, std::make_shared<MVPlantPictures>()).get(),
          ctx.state(kFieldLit, std::nullopt),
          ctx.state(kFieldLens, std::nullopt),
          ctx.state(kFieldShown, false),
          ctx.state(kFieldHeaderHeight, 0.0),
          ctx.state(kFieldLabelsHeight, 0.0)};
}

}  // namespace

ui::View MVWideEveryoneField::body(ui::Context& ctx) const {
  const FieldStates st = fieldStates(ctx);
  const bool reduceMotion = ctx.environment().reduceMotion;
  const auto tx = ctx.transactions();
  const std::string face = MVFonts::display(ctx.environment().get<appLanguage>());
  // The closure holds a copy of the field, because the reader may call it after this `body` has
  // returned. It reads the height states inside, so each run uses the latest measures.
  ui::View content =
      ui::GeometryReader([field = *this, st, reduceMotion, tx, face](const ui::GeometryProxy& g) {
        const ui::Rect f = fieldFrame(g.size, st.headerHeight.get(), st.labelsHeight.get());
        std::vector<ui::View> layers{fieldGround(f)};
        // Words and beds are needed together; with only one of them the card still shows the
        // placeholder.
        if (field.words && field.beds) {
          std::vector<std::int64_t> counts;
          std::vector<MVPlantStage> stages;
          // Counts and stages keep the order of the beds, so one index means the same bed in the
          // layout, the stages, the labels and `lit`.
          for (const auto& b : *field.beds) {
            counts.push_back(b.count);
            stages.push_back(b.stage);
          }
          // Filled by position, so the order here must follow the members of `FieldScene`.
          const FieldScene scene{field,
                                 *field.words,
                                 *field.beds,
                                 g.size,
                                 f,
                                 st.cache->layout(counts, yourBed(*field.beds), f.size()),
                                 std::move(stages),
                                 st.lit,
                                 st.lens,
                                 st.labelsHeight,
                                 st.shown.get() || reduceMotion,
                                 st.pictures,
                                 tx};
          layers.push_back(fieldLayers(scene));
          // Added after the field's layers, so the header is drawn over a lens that reaches up
          // into it.
          layers.push_back(fieldHeader(face, *field.words, g.size.width, st.headerHeight));
        } else {
          layers.push_back(fieldPlaceholder(field));
        }
        // Aligned to the top left, so that the layers' coordinates start at the card's corner.
        return ui::ZStack(ui::Alignment::topLeading(), std::move(layers))
            .frame({.maxWidth = ui::infinity,
                    .maxHeight = ui::infinity,
                    .alignment = ui::Alignment::topLeading()});
      });
  return fieldCard(std::move(content)).modifier(ui::onAppear([shown = st.shown, tx, reduceMotion] {
    // A second appearance finds the plants already shown and does not fade them in again.
    if (shown.get()) return;
    if (reduceMotion)
      shown.set(true);
    else
      tx->withAnimation(ui::Animation::easeOut(0.6), [&] { shown.set(true); });
  }));
}

}  // namespace MarvaneWideGarden
