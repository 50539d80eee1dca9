#pragma once

// The mark shown beside a browser's row, Safari or the whole browsers page.

namespace MacBrowsers {

// `none` marks what the store edition cannot check.
enum class BoardMark { checking, on, setUp, needsLook, off, none };

}  // namespace MacBrowsers
