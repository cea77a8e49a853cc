#include "app/Programmstart.h"

#include <QApplication>
#include <QMainWindow>

namespace skavio::app {

int Programmstart(QApplication& app) {
  QMainWindow w;
  w.setWindowTitle("Skavio_LAZ   ");
  w.show();
  return app.exec();
}

} // namespace skavio::app
