#pragma once

namespace gui {

// Makes Qt's own dialogs and buttons (print preview, printer and file dialogs, Yes/No) speak
// Brazilian Portuguese, as every word of the program does: sets the default locale and loads
// Qt's translations from where Qt keeps them. False, with a warning on stderr, when they are
// missing; the dialogs then stay in English. Call once, after the application object exists.
bool installQtTranslations();

} // namespace gui
