#pragma once

class QApplication;

namespace skavio::app {

// Creates the windows in their start-up order and runs the message loop.
int Programmstart(QApplication& app);

}  // namespace skavio::app
