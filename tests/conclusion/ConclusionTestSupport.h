#pragma once

#include "../notification/FormTestSupport.h"
#include "conclusion/TFrmConclusao.h"

namespace conclusiontest {

using conclusion::TFrmConclusao;
using notification::FormProbe;

// The notification form's start-up fixture, opening the conclusion form instead.
class ConclusionTest : public notificationtest::FormTest {
protected:
    TFrmConclusao& launchConclusion(const QStringList& arguments) {
        form.reset();
        context = common::LaunchContext();
        auto made = std::make_unique<TFrmConclusao>(*dm, boxes, context, arguments);
        TFrmConclusao& shown = *made;
        form = std::move(made);
        shown.show();
        return shown;
    }
};

} // namespace conclusiontest
