// The option rules of the command line and the splitting of a single command-line string.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/main.h"

namespace {

struct Result {
    CommandLineOptions options;
    std::string printed;
};

Result Read(std::vector<std::string> words)
{
    words.insert(words.begin(), "/usr/games/trundlets");
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(&w[0]);
    testing::internal::CaptureStdout();
    Result r;
    r.options = ReadCommandLine((int)argv.size(), argv.data());
    fflush(stdout);
    r.printed = testing::internal::GetCapturedStdout();
    return r;
}

struct OptionCase {
    const char* name;
    std::vector<std::string> words;
    int width, height, bpp;
    bool fullScreen, sound;
    int buffer;
    bool help;
    const char* printed; // exact standard output
};

} // namespace

TEST(CommandLine, OptionRules)
{
    const char* help =
        "Trundlets: guide the trundlets home\n\n commands:\n\n-w width\n-h height\n-bpp bit depth\n"
        "-buffer network buffer\n-sound enable sound\n\n";
    const OptionCase cases[] = {
        {"no words", {}, 640, 400, 0, false, true, 4, false, ""},
        {"fs 2 is a window", {"-fs", "2"}, 640, 400, 0, false, true, 4, false, "setting fullscreen \n"},
        {"fs 1 is full screen", {"-fs", "1"}, 640, 400, 0, true, true, 4, false, "setting fullscreen \n"},
        {"sound 0", {"-sound", "0"}, 640, 400, 0, false, false, 4, false, "setting sound 0\n"},
        {"sound without digits", {"-sound", "yes"}, 640, 400, 0, false, false, 4, false, "setting sound 0\n"},
        {"sound 1", {"-sound", "1"}, 640, 400, 0, false, true, 4, false, "setting sound 1\n"},
        {"capital option ignored", {"-W", "800"}, 640, 400, 0, false, true, 4, false, ""},
        {"later width wins", {"-w", "800", "-w", "1024"}, 1024, 400, 0, false, true, 4, false,
         "setting width to 800\nsetting width to 1024\n"},
        {"help stops the scan", {"-w", "800", "-help", "-h", "300"}, 800, 400, 0, false, true, 4, true,
         nullptr},
        {"value word taken as number", {"-w", "-h", "300"}, 0, 300, 0, false, true, 4, false,
         "setting width to 0\nsetting height to 300\n"},
        {"last-word option ignored", {"-w"}, 640, 400, 0, false, true, 4, false, ""},
        {"last-word keeps earlier", {"-w", "800", "-w"}, 800, 400, 0, false, true, 4, false,
         "setting width to 800\n"},
        {"bpp and buffer", {"-bpp", "32", "-buffer", "9"}, 640, 400, 32, false, true, 9, false,
         "setting bpp 32\n"},
        {"atoi rules", {"-h", "  -12px"}, 640, -12, 0, false, true, 4, false, "setting height to -12\n"},
    };
    for (const OptionCase& c : cases) {
        Result r = Read(c.words);
        EXPECT_EQ(c.width, r.options.width) << c.name;
        EXPECT_EQ(c.height, r.options.height) << c.name;
        EXPECT_EQ(c.bpp, r.options.bpp) << c.name;
        EXPECT_EQ(c.fullScreen, r.options.fullScreen) << c.name;
        EXPECT_EQ(c.sound, r.options.sound) << c.name;
        EXPECT_EQ(c.buffer, r.options.buffer) << c.name;
        EXPECT_EQ(c.help, r.options.help) << c.name;
        std::string expected = c.printed ? c.printed : std::string("setting width to 800\n") + help;
        EXPECT_EQ(expected, r.printed) << c.name;
    }
}

TEST(CommandLine, HelpEndsWithStatusZeroAndNoWindow)
{
    std::string w0 = "trundlets", w1 = "-help";
    char* argv[] = {&w0[0], &w1[0]};
    testing::internal::CaptureStdout();
    int status = SDL_main(2, argv);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(0, status);
    EXPECT_EQ(std::string::npos, out.find("in main"));
    EXPECT_NE(std::string::npos, out.find(" commands:"));
    EXPECT_EQ(std::string::npos, out.find("-fs"));
}

TEST(CommandLine, WindowsSplitting)
{
    struct Case {
        const char* line;
        std::vector<std::string> words;
    } cases[] = {
        {"", {}},
        {"   ", {}},
        {"-w 800", {"-w", "800"}},
        {"  -w   800  -fs 1 ", {"-w", "800", "-fs", "1"}},
        {"\"C:\\My Games\\x.lvl\" -sound 0", {"\"C:\\My", "Games\\x.lvl\"", "-sound", "0"}},
        {"tab\tis\tno\tblank", {"tab\tis\tno\tblank"}},
    };
    for (const Case& c : cases) {
        std::string line = c.line;
        std::string path = "C:\\games\\trundlets.exe";
        int argc = -1;
        testing::internal::CaptureStdout();
        char** argv = SplitCommandLine(&line[0], &path[0], &argc);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ("WIN32 BUILD!!!!!\n", out);
        ASSERT_EQ((int)c.words.size() + 1, argc) << c.line;
        EXPECT_EQ(path, argv[0]);
        for (size_t i = 0; i < c.words.size(); i++)
            EXPECT_EQ(c.words[i], argv[i + 1]) << c.line;
        delete[] argv;
    }
}
