#include "TestMain.h"
#include "ui/TarnquistApplication.h"

int main(int argc, char** argv) {
    // The program's own application object, so that failures in event handlers
    // take the route they take in the program.
    return RunTestsHeadless<TarnquistApplication>(argc, argv);
}
