#include <gtest/gtest.h>

#include "RunDirectory.h"

TEST(RunDirectory, OnlyAStartFromElsewhereWithoutTheFilesIsTold) {
    const struct {
        bool found;
        const char* workingDir;
        const char* line;
    } cases[] = {
        {false, "/home/ana",
         "eskarn: cannot find its files from /home/ana: run it from /opt/hexabound/eskarn/bin, as "
         "\"./hexabound play eskarn\" or the installed command \"eskarn\" does"},
        {true, "/home/ana", ""},                   // a tree of its own beside the person
        {false, "/opt/hexabound/eskarn/bin", ""},  // the right place, with files missing
        {true, "/opt/hexabound/eskarn/bin", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wrongDirectoryLine(c.found, c.workingDir, "/opt/hexabound/eskarn/bin"), c.line) << c.workingDir;
}
