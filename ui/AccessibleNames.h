#pragma once

#include "common/FieldCaption.h"

#include <span>

namespace ui {

class Form;

// Gives each control of the table the name and description that a screen reader reads. A name
// the form lacks is a fault of the table: Form::control throws UnknownControl.
void applyCaptions(Form& form, std::span<const common::FieldCaption> captions);

} // namespace ui
