/*
 * Creates the process-wide Qt application on the first call and returns at once on later ones,
 * letting only critical and fatal messages through during start-up.
 */
#include "cli/grafik/QtBereit.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <iostream>

namespace skavio::cli {

void QtBereit() {
  if (QCoreApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Static, since the application refers to argc and argv throughout its life.
  static int argc = 1;
  static char name[] = "skavio-cli";
  static char* argv[] = {name, nullptr};
  const QtMessageHandler vorher =
      qInstallMessageHandler([](QtMsgType art, const QMessageLogContext&, const QString& text) {
        if (art == QtCriticalMsg || art == QtFatalMsg) std::cerr << text.toStdString() << '\n';
      });
  static QGuiApplication app(argc, argv);
  qInstallMessageHandler(vorher);
}

}  // namespace skavio::cli
