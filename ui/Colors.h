#pragma once

namespace ui {

// Colours as the forms write them: Windows values 0x00BBGGRR.
inline constexpr int clNavy = 0x800000;
inline constexpr int clMaroon = 0x000080;
inline constexpr int clRed = 0x0000FF;
inline constexpr int clWhite = 0xFFFFFF;

// The active-control highlighter's light blue (focused edit) and light grey (the others).
inline constexpr int HighlightFocused = 15249533;
inline constexpr int HighlightOther = 14342874;

} // namespace ui
