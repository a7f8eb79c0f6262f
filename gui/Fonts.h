#pragma once

namespace gui {

// The family that stands in for the fonts the forms were drawn with ("Arial", "MS Sans Serif").
inline constexpr char StandInFamily[] = "Liberation Sans";

// Makes the stand-in family the application's default font, at the forms' default size of 8
// points, and the substitute of the forms' own families. Needs a QApplication; calling it again
// changes nothing.
void installFonts();

} // namespace gui
