// The program's own start-up, ended at the main window's first paint.
#include "FirstPaint.h"
#include "ui/ProgramEntry.h"
#include "ui/TarnquistApplication.h"

int main(int argc, char* argv[]) {
    TarnquistApplication application(argc, argv);
    FirstPaint probe("TfrmMain");
    return RunProgram(application);
}
