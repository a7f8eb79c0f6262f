#include "app/NotificationWindow.h"

#include "common/LaunchContext.h"
#include "notification/TFrmModelo.h"

namespace app {

std::unique_ptr<ui::Form> notificationWindow(data::TDMConexao&, data::TDMConsulta& dm,
                                             common::MessageBoxes& boxes,
                                             const QStringList& arguments) {
    auto window =
        std::make_unique<notification::TFrmModelo>(dm, boxes, common::launchContext(), arguments);
    window->show();
    return window;
}

} // namespace app
