#include "app/ProgramWindow.h"

#include "common/LaunchContext.h"
#include "conclusion/TFrmConclusao.h"

namespace app {

std::unique_ptr<ui::Form> programWindow(data::TDMConexao&, data::TDMConsulta& dm,
                                        common::MessageBoxes& boxes, const QStringList& arguments) {
    auto window =
        std::make_unique<conclusion::TFrmConclusao>(dm, boxes, common::launchContext(), arguments);
    window->show();
    return window;
}

} // namespace app
