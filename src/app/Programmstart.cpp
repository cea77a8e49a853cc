#include "app/Programmstart.h"

#include <QApplication>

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
  TForm1 form1;
  TForm2 form2(
      form1.zustand(), form1.interaktion(), [&form1] { form1.Neuberechnung(false); }, &form1);
  form1.setzeListenfenster(&form2);

  form1.show();
  return app.exec();
}

}  // namespace skavio::app
