/*
 * Tries Qt's combined German catalogue first, then the one of qtbase alone, and installs the first
 * that loads.
 */
#include "app/Uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace skavio::app {

QTranslator* QtUebersetzungLaden(QCoreApplication& app) {
  const QString ordner = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // The parent frees it when the application ends; one that loaded nothing is deleted below at
  // once, so it does not stay attached.
  auto* uebersetzer = new QTranslator(&app);
  // "qt_de" bundles qtbase (dialogs, buttons, context menus of text fields).
  if (!uebersetzer->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qt"),
                         QStringLiteral("_"), ordner) &&
      !uebersetzer->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                         QStringLiteral("_"), ordner)) {
    delete uebersetzer;
    return nullptr;
  }
  QCoreApplication::installTranslator(uebersetzer);
  return uebersetzer;
}

}  // namespace skavio::app
