#pragma once

namespace common {

// What a screen reader says for a control of a page: the caption printed beside it on the form,
// as plain UTF-8 data that the picture tool shares with the forms.
struct FieldCaption {
    const char* name;
    const char* caption; // as printed on the form
    // The spoken name where the page repeats the caption ("UF" twice): it says which box the
    // field belongs to. nullptr: the caption itself.
    const char* spoken = nullptr;
    // What a code field holds, read after its name. nullptr for free text.
    const char* codes = nullptr;

    constexpr const char* accessibleName() const { return spoken != nullptr ? spoken : caption; }
};

} // namespace common
