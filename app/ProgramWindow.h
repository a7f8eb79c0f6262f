#pragma once

#include "app/Program.h"

namespace app {

// The program's window: the conclusion form (the notification form with its investigation page),
// created and shown as start-up shows it.
std::unique_ptr<ui::Form> programWindow(data::TDMConexao& conexao, data::TDMConsulta& dm,
                                        common::MessageBoxes& boxes, const QStringList& arguments);

} // namespace app
