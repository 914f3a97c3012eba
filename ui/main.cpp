#include "cli/CommandLine.h"
#include "ui/ProgramEntry.h"
#include "ui/TarnquistApplication.h"
#include "ui/Translation.h"

int main(int argc, char* argv[]) {
    // Decided before any window or application object exists, so the command
    // line needs no display.
    if (const auto status = RunCommandLine(argc, argv, CommandLineTranslation())) return *status;
    TarnquistApplication application(argc, argv);
    return RunProgram(application);
}
