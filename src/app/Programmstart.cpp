#include "app/Programmstart.h"

#include <QApplication>

#include "app/Desktopanschluss.h"
#include "app/Fluegellistenfenster.h"
#include "app/Hauptfenster.h"
#include "app/Uebersetzung.h"

namespace skavio::app {

int Programmstart(QApplication& app) {
  app.setApplicationName(QStringLiteral("Skavio"));
  app.setDesktopFileName(QStringLiteral("skavio"));
  QtUebersetzungLaden(app);

  // The windows exist for the whole run, created in this order; all but the main window stay
  // hidden until asked for.
  Hauptfenster form1;
  Fluegellistenfenster form2(
      form1.zustand(), form1.interaktion(), [&form1] { form1.Neuberechnung(false); }, &form1);
  form1.setzeListenfenster(&form2);
  new Desktopanschluss(form1);  // a child of the window

  form1.show();
  if (const auto datei = DateiAusBefehlszeile(app.arguments())) form1.DateiOeffnen(*datei);
  return app.exec();
}

std::optional<std::filesystem::path> DateiAusBefehlszeile(const QStringList& argumente) {
  for (qsizetype i = 1; i < argumente.size(); ++i) {
    const QString& a = argumente[i];
    if (a.isEmpty() || a.startsWith(QLatin1Char('-'))) continue;
    return std::filesystem::path(a.toStdString());
  }
  return std::nullopt;
}

}  // namespace skavio::app
