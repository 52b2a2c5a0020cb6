// How deep a settings text nests, read before the TOML parser: dotted keys, table headers, arrays
// and inline tables count; what strings and comments hold does not.
#include <gtest/gtest.h>

#include <string>

#include "ads/TomlDepth.h"

namespace {

std::string Repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

}  // namespace

TEST(TomlDepthTest, EveryKindOfNestingCountsAndTheFirstLinePastTheLimitIsNamed) {
    struct Case {
        std::string text;
        int line;  // where the text first nests deeper than 3; 0: never
    };
    const Case cases[] = {
        {"[ads]\nfill = true\nlatency_sec = 0.25\n", 0},
        {"ads.fill = true\n", 0},
        {"a.b.c = 1\n", 0},
        {"a.b.c.d = 1\n", 1},
        {"x = 1\n[a.b]\nc = 1\n", 0},
        {"x = 1\n[a.b]\nc.d = 1\n", 3},                  // two from the header, two from the key
        {"[a.b.c.d]\n", 1},
        {"[[a.b.c]]\n", 1},                              // an array of tables holds tables
        {"[a.b.c]\n[d]\ne.f = 1\n", 0},                  // a header starts again from the root
        {"a = [[1]]\n", 0},
        {"a = [[[1]]]\n", 1},
        {"a = [[1], [2], [3]]\nb = [[[1]]]\n", 2},
        {"a = [\n [\n  [1]]]\n", 3},                     // arrays go on over lines
        {"a = {b = {c = 1}}\n", 0},
        {"a = {b = {c = {d = 1}}}\n", 1},
        {"a = {b.c.d = 1}\n", 1},
        {"a = {}\nb.c.d = 1\n", 0},
        {"a = {b = 1, c.d.e = 2}\n", 1},
        // Dots and brackets in values, strings and comments nest nothing.
        {"a = [1.5, 2.5, 3.5, 4.5, 5.5, 6.5]\n", 0},
        {"a = 1979-05-27T07:32:00.999\n", 0},
        {"a = \"b.c.d.e.f[[[[\"\n", 0},
        {"a = 'b.c.d.e.f[[[['\n", 0},
        {"a = \"\"\"\nb.c.d.e.f = [[[[\n\"\"\"\ng.h.i.j = 1\n", 4},
        {"a = '''\nb.c.d.e.f\n'''\n", 0},
        // One or two quotes just inside the closing three belong to the string, which ends after them.
        {"x = [ \"\"\"a\"\"\"\", { a.b.c.d = 1 } ]\n", 1},
        {"x = \"\"\"a\"\"\"\"\"\ny.z.w.v = 1\n", 2},
        {"x = '''a'''\'\ny.z.w.v = 1\n", 2},
        {"x = '''a'''\'\'\ny.z.w.v = 1\n", 2},
        {"x = \"\"\"a\"\"\"\" # b.c.d.e\ny = 1\n", 0},
        {"a = \"x\\\"b.c.d.e.f\"\n", 0},                 // an escaped quote
        {"# a.b.c.d.e = [[[[\n", 0},
        {"a = 1 # b.c.d.e\n", 0},
        {"\"a.b.c.d\" = 1\n", 0},                        // one quoted part
        {"\"a\".'b'.\"c\".d = 1\n", 1},
        {"a . b . c . d = 1\n", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(toml_depth::LineNestedDeeperThan(c.text, 3), c.line) << c.text;
}

TEST(TomlDepthTest, AFileNestedFortyThousandDeepIsMeasuredWithoutRecursing) {
    const std::string parts = Repeated("a.", 40'000);
    EXPECT_EQ(toml_depth::LineNestedDeeperThan("[ads]\n" + parts + "a = 1\n", 100), 2);
    EXPECT_EQ(toml_depth::LineNestedDeeperThan("[" + parts + "a]\n", 100), 1);
    EXPECT_EQ(toml_depth::LineNestedDeeperThan("a = " + Repeated("[", 40'000) + Repeated("]", 40'000), 100), 1);
    EXPECT_EQ(toml_depth::LineNestedDeeperThan("a = " + Repeated("{b = ", 40'000) + "1" + Repeated("}", 40'000), 100), 1);
    EXPECT_EQ(toml_depth::LineNestedDeeperThan(Repeated("a.", 99) + "a = 1\n", 100), 0);
}
