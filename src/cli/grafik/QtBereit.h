#pragma once

namespace skavio::cli {

// Text and pictures need a QGuiApplication; without a screen it runs on the offscreen platform. Its
// start-up notes (runtime folder and the like) are no concern of the command line.
void QtBereit();

}  // namespace skavio::cli
