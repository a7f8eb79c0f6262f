#include "reports/Preview.h"

namespace reports {

namespace {

Preview* installed = nullptr;

} // namespace

Preview::~Preview() = default;

Preview& Preview::current() {
    static KeptDocument kept;
    return installed ? *installed : kept;
}

void Preview::install(Preview* preview) {
    installed = preview;
}

void KeptDocument::show(const Document& document) {
    document_ = document;
}

} // namespace reports
