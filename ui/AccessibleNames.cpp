#include "ui/AccessibleNames.h"

#include "ui/Form.h"

namespace ui {

void applyCaptions(Form& form, std::span<const common::FieldCaption> captions) {
    for (const common::FieldCaption& caption : captions) {
        Control& control = form.control(QString::fromLatin1(caption.name));
        control.setAccessibleName(QString::fromUtf8(caption.accessibleName()));
        control.setAccessibleDescription(caption.codes != nullptr ? QString::fromUtf8(caption.codes)
                                                                  : QString());
    }
}

} // namespace ui
