#pragma once

#include "common/ControlPlace.h"
#include "ui/Edit.h"

namespace data {
class RecordBuffer;
}

namespace ui {

class Form;

// How an edit of a page's control table starts; the defaults are a tab stop, visible, enabled,
// writable and upper case.
enum ControlFlag : unsigned {
    NoTabStop = 1,
    Hidden = 2,
    Disabled = 4,
    ReadOnly = 8,
    // Scrambled texts and the CEP digits keep their case.
    KeepCase = 16,
};

// One edit of a page: the form's member that points to it, its name, kind, bound column
// (nullptr: a box the rules fill), maximum length (0: none) and ControlFlag bits. A page lists its
// edits in one table of these, so the member, the name and how the edit starts are written once.
template <class FormT> struct EditDef {
    Edit* FormT::*member;
    const char* name;
    Kind kind;
    const char* column;
    int maxLength;
    unsigned flags;
};

// Height of every caption label of the pages.
inline constexpr int labelHeight = 13;

// An edit inside parent as the table row describes it, bound to buffer when the row names a
// column. Its place, tab order, font and colour are the page's own.
Edit& createEdit(Form& form, Control* parent, const char* name, Kind kind, const char* column,
                 int maxLength, unsigned flags, data::RecordBuffer& buffer);

// The same, and the form's member set to it.
template <class FormT>
Edit& createEdit(FormT& form, const EditDef<FormT>& def, Control* parent,
                 data::RecordBuffer& buffer) {
    Edit& edit =
        createEdit(form, parent, def.name, def.kind, def.column, def.maxLength, def.flags, buffer);
    form.*def.member = &edit;
    return edit;
}

// One caption label of a page: the form's member that points to it, its name and its caption
// (UTF-8). Its place is the page's, found by the name.
template <class FormT> struct LabelDef {
    Control* FormT::*member;
    const char* name;
    const char* caption;
};

// Moves control to place; a place without a height keeps the control's own.
void placeControl(Control& control, const common::ControlPlace& place);

// A caption label inside parent, of the pages' label height.
Control& createLabel(Form& form, Control* parent, const char* name, const char* caption,
                     const common::ControlPlace& place);

// The labels of a table inside parent, each at its place and the form's member set to it. The
// page checks when it is built that placeOf knows every label.
template <class FormT, std::size_t N>
void createLabels(FormT& form, Control* parent, const LabelDef<FormT> (&labels)[N],
                  common::PlaceOf placeOf) {
    for (const LabelDef<FormT>& def : labels) {
        form.*def.member = &createLabel(form, parent, def.name, def.caption, *placeOf(def.name));
    }
}

} // namespace ui
