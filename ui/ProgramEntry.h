#pragma once

class TarnquistApplication;

// The program's start-up on a running application object: the splash window,
// the application title, the main window, then the message loop until the main
// window has closed. Returns the loop's exit code.
int RunProgram(TarnquistApplication& application);
