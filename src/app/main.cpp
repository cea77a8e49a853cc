#include <QApplication>

#include "app/Programmstart.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return skavio::app::Programmstart(app);
}
