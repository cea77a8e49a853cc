// Test main for code that needs a Qt application object: offscreen platform unless told otherwise.
// Tests of the drawing code get a QGuiApplication and do not link the widgets.
#ifdef SKAVIO_TEST_OHNE_WIDGETS
#include <QGuiApplication>
using Anwendung = QGuiApplication;
#else
#include <QApplication>
using Anwendung = QApplication;
#endif
#include <gtest/gtest.h>
#include <QSurfaceFormat>
#include <cstdlib>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QSurfaceFormat fmt;
  fmt.setProfile(QSurfaceFormat::CompatibilityProfile);
  fmt.setDepthBufferSize(24);
  QSurfaceFormat::setDefaultFormat(fmt);
  Anwendung app(argc, argv);
  return RUN_ALL_TESTS();
}
