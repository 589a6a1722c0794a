// A frames.table line as the fixed-clock library reads it: keys pressed and released at their
// frame, the steps into play ten frames apart (a wait is a step, longer by its whole frames),
// and the frame of the last action, from which the benchmark counts the frames it times.
#include <gtest/gtest.h>

#include "script.h"

namespace {

struct Case {
    const char* what;
    const char* line;
    const char* intoPlay;
    const char* actions;
    long lastFrame;
};

TEST(Script, ExpandsEachActionAtItsFrame) {
    const Case cases[] = {
        {"a key", "3:key:s 12:shot:menu", "", "3:down:s 3:up:s 12:shot:menu", 12},
        {"held keys and a click", "4:down:Right 9:up:Right 2:click:10,20", "", "4:down:Right 9:up:Right 2:click:10,20",
         9},
        {"one step into play", "5:play 40:quit", "key:Return", "5:down:Return 5:up:Return 40:quit", 40},
        {"steps and a wait", "5:play", "click:320,200 wait:500 key:Escape",
         "5:click:320,200 55:down:Escape 55:up:Escape", 55},
        {"a game that starts in play", "5:play", "", "", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Script s;
        ASSERT_TRUE(expandScript(c.line, c.intoPlay, s));
        EXPECT_EQ(s.actions, c.actions);
        EXPECT_EQ(s.lastFrame, c.lastFrame);
    }
}

TEST(Script, RefusesWhatItCannotRead) {
    for (const char* line : {"shot:menu", "-1:shot:menu", "3:key", "3:hold:a", "3:quit:now", "5:play:x"}) {
        Script s;
        EXPECT_FALSE(expandScript(line, "", s)) << line;
    }
    Script s;
    EXPECT_FALSE(expandScript("5:play", "press:Return", s));
}

}  // namespace
