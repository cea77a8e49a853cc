// German texts for Qt's own dialogs and buttons (file, colour, print dialogs, "Abbrechen").
#pragma once

class QCoreApplication;
class QTranslator;

namespace skavio::app {

// Loads Qt's German translations (Debian package qt6-translations-l10n) into the application,
// whatever language the desktop uses, since the whole program speaks German. Returns the installed
// translator (owned by app), or nullptr when they are not installed: the dialogs then stay English.
QTranslator* QtUebersetzungLaden(QCoreApplication& app);

}  // namespace skavio::app
