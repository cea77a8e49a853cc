#pragma once

#include <QStringList>
#include <filesystem>
#include <optional>

class QApplication;

namespace skavio::app {

// Creates the windows in their start-up order and runs the message loop. A wing file named on
// the command line ("skavio FLUEGEL.flg", also from the desktop's file manager) is opened first.
int Programmstart(QApplication& app);

// The wing file of the command line: the first argument after the program that is not an option.
std::optional<std::filesystem::path> DateiAusBefehlszeile(const QStringList& argumente);

}  // namespace skavio::app
