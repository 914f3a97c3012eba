#include "TestApplication.h"
#include "TestMain.h"

int main(int argc, char** argv) {
    // Dates and times are checked in United States form, in one time zone. Set
    // here because a test's environment property carries only one variable.
    qputenv("LC_TIME", "en_US.UTF-8");
    qputenv("TZ", "UTC");
    return RunTestsHeadless<TestApplication>(argc, argv);
}
