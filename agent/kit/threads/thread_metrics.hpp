#pragma once

// The numbers and colours the thread views share: the narrow column's lengths
// (MVThreadMetrics), the desktop thread page's (MVWideThreadMetrics), and with them the three
// thread colours (MVThreadColor, among the tokens). Constants only; each view names the ones
// it reads.
//
//   ui::RoundedRectangle(MVThreadMetrics::pillRadius)
//   fill(box, MVThreadColor::boxFill)   // #E8E6F0, dark #2E2D32

#include "agent/kit/design/tokens/thread_tokens.hpp"

namespace MarvaneDesign {

namespace MVThreadMetrics {
// Glyphs.
inline constexpr double glyphStroke = 1.8;
inline constexpr double pillGlyph = 14;
inline constexpr double hintGlyph = 16;
inline constexpr double cardGlyph = 20;
inline constexpr double linkChevron = 18;
inline constexpr double checkTick = 16;
inline constexpr double checkTickStroke = 2.6;
// The first-baseline guide of a glyph beside a text: 0.36 × the text's point size.
inline constexpr double baselineShare = 0.36;
// Pills and tags.
inline constexpr double pillSpacing = 5;
inline constexpr double pillSide = 9;
inline constexpr double pillTopBottom = 4;
inline constexpr double pillHeight = 24;
inline constexpr double pillRadius = 12;
inline constexpr double removedSpacing = 6;
inline constexpr double removedGlyphFrame = 20;
inline constexpr double removedHeight = 20;
inline constexpr double authorSide = 5;
inline constexpr double authorHeight = 16;
inline constexpr double authorRadius = 4;
// Lists and rows.
inline constexpr double listRadius = 16;
inline constexpr double hairline = 1;
inline constexpr double rowSpacing = 12;
inline constexpr double rowSide = 14;
inline constexpr double rowTopBottom = 10;
inline constexpr double compactTopBottom = 8;
inline constexpr double rowHeight = 64;
inline constexpr double compactRowHeight = 48;
inline constexpr double radioMark = 22;
inline constexpr double radioOnLine = 7;
inline constexpr double radioOffLine = 1.5;
inline constexpr double checkMark = 24;
inline constexpr double checkRadius = 7;
inline constexpr double checkLine = 1.5;
inline constexpr double checkTickFrom = 0.4;
inline constexpr double plainCheckSide = 4;
// Cards.
inline constexpr double cardSpacing = 8;
inline constexpr double cardPadding = 14;
inline constexpr double feedCardRadius = 18;
inline constexpr double feedCardTopBottom = 10;
// Heads, hint, notice and skeleton.
inline constexpr double sheetHeadSpacing = 12;
inline constexpr double sheetHeadWords = 4;
inline constexpr double pageHeadWords = 6;
inline constexpr double hintSpacing = 8;
inline constexpr double noticeArtWidth = 80;
inline constexpr double noticeArtHeight = 93;
inline constexpr double noticeTitleTop = 10;
inline constexpr double noticeTitleBottom = 4;
inline constexpr double noticeButtonTop = 16;
inline constexpr double noticeSide = 28;
inline constexpr double skeletonTile = 44;
inline constexpr double skeletonTileRadius = 14;
inline constexpr double skeletonMark = 18;
inline constexpr double skeletonBars = 8;
inline constexpr double skeletonTitleBar = 14;
inline constexpr double skeletonLineBar = 10;
inline constexpr double skeletonLineShare = 0.3;
inline constexpr double skeletonRowHeight = 72;
// The most a list skeleton draws: a longer list than a screen holds is never useful, and a
// count from outside must not build a view per unit of it.
inline constexpr int skeletonMostRows = 50;
// Carousel, strip and the helpful bounce.
inline constexpr double helpfulCardWidth = 272;
inline constexpr double stripCardMinHeight = 100;
inline constexpr double helpfulBounce = 1.25;
}  // namespace MVThreadMetrics

namespace MVWideThreadMetrics {
inline constexpr double columnWidth = 760;
inline constexpr double placeRowHeight = 28;
inline constexpr double placeTile = 26;
inline constexpr double placeGap = 18;
inline constexpr double bylineGap = 12;
inline constexpr double textGap = 16;
inline constexpr double actionsGap = 22;
inline constexpr double capsuleHeight = 34;
inline constexpr double dockInset = 32;
inline constexpr double footInset = 18;
inline constexpr double fieldHeight = 58;
inline constexpr double dockTop = 24;
inline constexpr double dockBottom = 24;
inline constexpr double footTop = 22;
inline constexpr double footBottom = 20;
inline constexpr double footSpacing = 12;
inline constexpr double keysSpacing = 14;
inline constexpr double keycapGap = 12;
inline constexpr double sheetWidth = 600;
}  // namespace MVWideThreadMetrics

}  // namespace MarvaneDesign
