#pragma once

namespace dz {

// The program: splash, style, main window, login screen, message loop.
// --screenshots DIR [--login USER PASSWORD] writes every screen to PNG files and exits.
int runProgram(int argc, char** argv);

} // namespace dz
