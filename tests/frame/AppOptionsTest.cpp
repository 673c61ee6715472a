/*
 * Runs ParseAppOptions over two tables of argument lists, one whose rows must parse and one whose
 * rows must be refused, and checks the text of PrintUsage separately. An accepted row compares the
 * parsed options with the expected ones and requires the error stream to stay empty. A refused row
 * requires an empty result and a message containing a given fragment. A fresh stream per row keeps
 * one row's message out of the next row's check.
 */
#include "app/game/AppOptions.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tovrin::test {
using namespace tovrin::app;
namespace {

// In frames and dataDir, nullopt means the option was not given, which differs from any given
// value: "--frames=0" must come back as 0, not as nullopt.
struct GoodCase {
    std::vector<std::string> args;
    bool headless;
    std::optional<long long> frames;
    std::optional<std::string> dataDir;
    bool summary;
    bool help;
};

TEST(AppOptionsTest, AcceptedCommandLines) {
    const GoodCase cases[] = {
        {{}, false, std::nullopt, std::nullopt, false, false},
        {{"--headless", "--frames", "120", "--summary"}, true, 120, std::nullopt, true, false},
        {{"--frames=0"}, false, 0, std::nullopt, false, false},
        {{"--data-dir", "/tmp/x", "--headless"}, true, std::nullopt, "/tmp/x", false, false},
        {{"--data-dir=rel/dir"}, false, std::nullopt, "rel/dir", false, false},
        {{"-h"}, false, std::nullopt, std::nullopt, false, true},
        {{"--help", "--headless"}, true, std::nullopt, std::nullopt, false, true},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        std::ostringstream err;
        const std::optional<AppOptions> options = ParseAppOptions(c.args, err);
        // Asserts because the lines below dereference the optional. A failure leaves the test at
        // this row and shows the parser's message.
        ASSERT_TRUE(options.has_value()) << err.str();
        EXPECT_EQ(options->headless, c.headless);
        EXPECT_EQ(options->frames, c.frames);
        EXPECT_EQ(options->dataDir ? std::optional<std::string>(options->dataDir->string())
                                   : std::nullopt,
                  c.dataDir);
        EXPECT_EQ(options->summary, c.summary);
        EXPECT_EQ(options->help, c.help);
        EXPECT_EQ(err.str(), "");
    }
}

struct BadCase {
    std::vector<std::string> args;
    // A fragment to be found anywhere in the error text. The four bad frame counts share "whole
    // number", so a negative value, trailing letters and a number too large for long long must all
    // be refused with that wording.
    const char* message;
};

TEST(AppOptionsTest, RejectedCommandLinesSayWhy) {
    const BadCase cases[] = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"--frames"}, "--frames needs a value N"},
        {{"--frames", "ten"}, "whole number"},
        {{"--frames", "-5"}, "whole number"},
        {{"--frames", "12x"}, "whole number"},
        {{"--frames", "99999999999999999999999"}, "whole number"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"headless"}, "unknown option \"headless\""},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        std::ostringstream err;
        EXPECT_FALSE(ParseAppOptions(c.args, err).has_value());
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
}

TEST(AppOptionsTest, UsageListsEveryOption) {
    std::ostringstream out;
    PrintUsage(out);
    for (const char* option :
         {"--headless", "--frames N", "--data-dir DIR", "--summary", "--help"}) {
        EXPECT_NE(out.str().find(option), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace tovrin::test
