#include "ui/ProgramEntry.h"
#include "ui/TarnquistApplication.h"

int main(int argc, char* argv[]) {
    TarnquistApplication application(argc, argv);
    return RunProgram(application);
}
