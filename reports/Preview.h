#pragma once

#include "reports/ReportModel.h"

#include <optional>

namespace reports {

// Where a print command hands the document it prepared. Nothing is printed without it: in the
// window the preview is modal, and the user prints or exports from there, or closes it.
class Preview {
public:
    virtual ~Preview();
    virtual void show(const Document& document) = 0;

    // The preview the print commands use: the one installed, otherwise one that keeps the
    // document (a run without a display).
    static Preview& current();
    // nullptr goes back to keeping the document. The caller keeps the preview alive while it is
    // installed.
    static void install(Preview* preview);
};

// Installs a preview for as long as it lives.
class InstalledPreview {
public:
    explicit InstalledPreview(Preview& preview) { Preview::install(&preview); }
    ~InstalledPreview() { Preview::install(nullptr); }
    InstalledPreview(const InstalledPreview&) = delete;
    InstalledPreview& operator=(const InstalledPreview&) = delete;
};

// A preview without a display: it keeps the last document it was shown.
class KeptDocument : public Preview {
public:
    void show(const Document& document) override;
    const std::optional<Document>& document() const { return document_; }
    void clear() { document_.reset(); }

private:
    std::optional<Document> document_;
};

} // namespace reports
