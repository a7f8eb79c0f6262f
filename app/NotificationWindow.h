#pragma once

#include "app/Program.h"

namespace app {

// The program's window: the notification form, created and shown as start-up shows it.
std::unique_ptr<ui::Form> notificationWindow(data::TDMConexao& conexao, data::TDMConsulta& dm,
                                             common::MessageBoxes& boxes,
                                             const QStringList& arguments);

} // namespace app
