// The option rules of the command line, the end of a start that cannot open
// its window, and the splitting of a single command-line string.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "base/ChildProcess.h"
#include "screens/main.h"

namespace {

// What ReadCommandLine returned for one command line, together with everything it printed to
// standard output during that call.
struct Result {
    CommandLineOptions options;
    std::string printed;
};

// Runs the option scan on the given words as a real start would, with a program path put in front
// as argv[0]; words is taken by value, so the char pointers in argv stay valid for the whole call.
Result Read(std::vector<std::string> words)
{
    words.insert(words.begin(), "/usr/games/trundlets");
    std::vector<char*> argv;
    // The loop variable is a non-const reference, so &w[0] gives the writable char* that argv
    // needs; each one points into the strings held in words.
    for (std::string& w : words)
        argv.push_back(&w[0]);
    testing::internal::CaptureStdout();
    Result r;
    r.options = ReadCommandLine((int)argv.size(), argv.data());
    // Printed output may still sit in the stdout buffer; flushing before GetCapturedStdout makes
    // sure every line the scan printed is in the captured text.
    fflush(stdout);
    r.printed = testing::internal::GetCapturedStdout();
    return r;
}

// How long WaitForChild polls before it kills the child and the test reports a hang; this covers a
// full program start in a child process.
const int kExitWaitMs = 60000; // a program that has not ended by then is stuck

// One command line and every option value expected after it. A null printed marks the help case,
// whose expected output the loop builds from the help text.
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
    // The exact help text that -help prints; the "-fs" option is not in it, which the help test
    // below also checks.
    const char* help =
        "Trundlets: guide the trundlets home\n\n commands:\n\n-w width\n-h height\n-bpp bit depth\n"
        "-buffer network buffer\n-sound enable sound\n\n";
    // The defaults are 640 x 400, bpp 0, a window, sound on and buffer 4. A missing value keeps
    // the earlier setting: "-w 800 -w" reads the last value as "", prints the line and keeps 800.
    // An unusable value instead resets the option to its default, as the next test shows.
    const OptionCase cases[] = {
        {"no words", {}, 640, 400, 0, false, true, 4, false, ""},
        {"fs 2 is a window", {"-fs", "2"}, 640, 400, 0, false, true, 4, false, "setting fullscreen \n"},
        {"fs 1 is full screen", {"-fs", "1"}, 640, 400, 0, true, true, 4, false, "setting fullscreen \n"},
        {"sound 0", {"-sound", "0"}, 640, 400, 0, false, false, 4, false, "setting sound 0\n"},
        {"sound 1", {"-sound", "1"}, 640, 400, 0, false, true, 4, false, "setting sound 1\n"},
        {"capital option ignored", {"-W", "800"}, 640, 400, 0, false, true, 4, false, ""},
        {"later width wins", {"-w", "800", "-w", "1024"}, 1024, 400, 0, false, true, 4, false,
         "setting width to 800\nsetting width to 1024\n"},
        {"help stops the scan", {"-w", "800", "-help", "-h", "300"}, 800, 400, 0, false, true, 4, true,
         nullptr},
        {"value word is an option", {"-w", "-h", "480"}, 640, 480, 0, false, true, 4, false,
         "(CommandLine) -w \"-h\" is not a whole number from 640 to 3200: using 640\nsetting height to 480\n"},
        {"last-word width", {"-w"}, 640, 400, 0, false, true, 4, false,
         "(CommandLine) -w \"\" is not a whole number from 640 to 3200: using 640\n"},
        {"last-word width keeps earlier", {"-w", "800", "-w"}, 800, 400, 0, false, true, 4, false,
         "setting width to 800\n(CommandLine) -w \"\" is not a whole number from 640 to 3200: using 800\n"},
        {"last-word height keeps earlier", {"-h", "480", "-h"}, 640, 480, 0, false, true, 4, false,
         "setting height to 480\n(CommandLine) -h \"\" is not a whole number from 400 to 3200: using 480\n"},
        {"last-word bpp keeps earlier", {"-bpp", "16", "-bpp"}, 640, 400, 16, false, true, 4, false,
         "setting bpp 16\n(CommandLine) -bpp \"\" is not 0 or a whole number from 8 to 32: using 16\n"},
        {"bpp and buffer", {"-bpp", "32", "-buffer", "9"}, 640, 400, 32, false, true, 9, false,
         "setting bpp 32\n"},
        {"sides at their limits", {"-w", "3200", "-h", "+400"}, 3200, 400, 0, false, true, 4, false,
         "setting width to 3200\nsetting height to 400\n"},
        {"sound off, then its option as the width", {"-sound", "0", "-w", "-sound", "1"}, 640, 400, 0, false, true, 4,
         false,
         "setting sound 0\n(CommandLine) -w \"-sound\" is not a whole number from 640 to 3200: using 640\n"
         "setting sound 1\n"},
        // A number is read as far as its digits go, after any white space.
        {"digits then a letter", {"-w", "800x"}, 800, 400, 0, false, true, 4, false, "setting width to 800\n"},
        {"digits then a unit", {"-w", "1024px"}, 1024, 400, 0, false, true, 4, false, "setting width to 1024\n"},
        {"blank before the height", {"-h", " 480"}, 640, 480, 0, false, true, 4, false, "setting height to 480\n"},
        {"sound 1x is on", {"-sound", "0", "-sound", "1x"}, 640, 400, 0, false, true, 4, false,
         "setting sound 0\nsetting sound 1\n"},
        {"fs 1.0 is full screen", {"-fs", "1.0"}, 640, 400, 0, true, true, 4, false, "setting fullscreen \n"},
        {"tab before the width", {"-w", "\t800"}, 800, 400, 0, false, true, 4, false, "setting width to 800\n"},
        {"two blanks before the width", {"-w", "  800"}, 800, 400, 0, false, true, 4, false,
         "setting width to 800\n"},
        {"plus before the width", {"-w", "+800"}, 800, 400, 0, false, true, 4, false, "setting width to 800\n"},
        // A minus sign is read as one: -1 is a number, and not 1.
        {"sound -1 is off", {"-sound", "-1"}, 640, 400, 0, false, false, 4, false, "setting sound -1\n"},
        {"fs -1 is a window", {"-fs", "-1"}, 640, 400, 0, false, true, 4, false, "setting fullscreen \n"},
        {"fs value word is an option", {"-fs", "-w", "800"}, 800, 400, 0, false, true, 4, false,
         "(CommandLine) -fs \"-w\" is not a whole number: using 0\nsetting width to 800\n"},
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
        // In the help case the width 800 is read and printed before -help stops the scan, so the
        // help text follows that line; the -h 300 after it is never read, so the height stays 400.
        std::string expected = c.printed ? c.printed : std::string("setting width to 800\n") + help;
        EXPECT_EQ(expected, r.printed) << c.name;
    }
}

// A value with no digits where a number starts, or whose number is outside
// the option's range, gets one line and the option's default, even over an
// earlier good value; for -sound and -fs that is off.
TEST(CommandLine, UnusableValuesGetALineAndTheDefault)
{
    // Pointers to members pick which option field a case checks; exactly one of number and flag is
    // set in each case.
    struct BadCase {
        std::vector<std::string> words;
        const char* line;
        int CommandLineOptions::*number; // the setting, or null for a flag
        bool CommandLineOptions::*flag;
        int setting;                      // the resulting value (a flag as 0 or 1)
    };
    const BadCase cases[] = {
        {{"-w", "abc"}, "-w \"abc\" is not a whole number from 640 to 3200: using 640", &CommandLineOptions::width,
         nullptr, 640},
        {{"-w", "0"}, "-w \"0\" is not a whole number from 640 to 3200: using 640", &CommandLineOptions::width,
         nullptr, 640},
        {{"-w", "639"}, "-w \"639\" is not a whole number from 640 to 3200: using 640", &CommandLineOptions::width,
         nullptr, 640},
        {{"-w", "3201"}, "-w \"3201\" is not a whole number from 640 to 3200: using 640", &CommandLineOptions::width,
         nullptr, 640},
        {{"-h", " 300"}, "-h \" 300\" is not a whole number from 400 to 3200: using 400",
         &CommandLineOptions::height, nullptr, 400},
        {{"-w", "1024", "-w", "x"}, "-w \"x\" is not a whole number from 640 to 3200: using 640",
         &CommandLineOptions::width, nullptr, 640},
        {{"-w", "-sound", "0"}, "-w \"-sound\" is not a whole number from 640 to 3200: using 640",
         &CommandLineOptions::width, nullptr, 640},
        {{"-h", "0"}, "-h \"0\" is not a whole number from 400 to 3200: using 400", &CommandLineOptions::height,
         nullptr, 400},
        {{"-h", "  -12px"}, "-h \"  -12px\" is not a whole number from 400 to 3200: using 400",
         &CommandLineOptions::height, nullptr, 400},
        {{"-h", "99999999999"}, "-h \"99999999999\" is not a whole number from 400 to 3200: using 400",
         &CommandLineOptions::height, nullptr, 400},
        {{"-bpp", "4"}, "-bpp \"4\" is not 0 or a whole number from 8 to 32: using 0", &CommandLineOptions::bpp,
         nullptr, 0},
        {{"-bpp", "33"}, "-bpp \"33\" is not 0 or a whole number from 8 to 32: using 0", &CommandLineOptions::bpp,
         nullptr, 0},
        {{"-bpp", "deep"}, "-bpp \"deep\" is not 0 or a whole number from 8 to 32: using 0",
         &CommandLineOptions::bpp, nullptr, 0},
        {{"-buffer", "lots"}, "-buffer \"lots\" is not a whole number: using 4", &CommandLineOptions::buffer, nullptr,
         4},
        {{"-buffer", ""}, "-buffer \"\" is not a whole number: using 4", &CommandLineOptions::buffer, nullptr, 4},
        {{"-sound", "yes"}, "-sound \"yes\" is not a whole number: using 0", nullptr, &CommandLineOptions::sound, 0},
        {{"-sound", "1", "-sound", "off"}, "-sound \"off\" is not a whole number: using 0", nullptr,
         &CommandLineOptions::sound, 0},
        {{"-fs", "on"}, "-fs \"on\" is not a whole number: using 0", nullptr, &CommandLineOptions::fullScreen, 0},
        {{"-sound", "x1"}, "-sound \"x1\" is not a whole number: using 0", nullptr, &CommandLineOptions::sound, 0},
        {{"-fs", "+"}, "-fs \"+\" is not a whole number: using 0", nullptr, &CommandLineOptions::fullScreen, 0},
        {{"-w", "-800"}, "-w \"-800\" is not a whole number from 640 to 3200: using 640", &CommandLineOptions::width,
         nullptr, 640},
    };
    // Each case is named by its first and last word, for the failure messages.
    for (const BadCase& c : cases) {
        std::string name = c.words[0] + " " + c.words[c.words.size() - 1];
        Result r = Read(c.words);
        // One line for the bad value, whatever the good ones around it print.
        std::string line = std::string("(CommandLine) ") + c.line + "\n";
        // The line must be present, and rfind must find it as the last "(CommandLine)" text, so no
        // later complaint follows the bad value's line.
        size_t at = r.printed.find(line);
        EXPECT_NE(std::string::npos, at) << name << ": " << r.printed;
        EXPECT_EQ(at, r.printed.rfind("(CommandLine)")) << name;
        // A flag is compared as 0 or 1 so that both kinds of option can use the single int
        // setting.
        int setting = c.number ? r.options.*c.number : (int)(r.options.*c.flag);
        EXPECT_EQ(c.setting, setting) << name;
    }
}

// Calls the program's entry point directly with -help. It must end with status 0, print the help
// text, and print no "in main" line.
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

// The real program with a video driver that cannot open a window: the start
// fails, says so and ends with a status that tells its launcher.
TEST(CommandLine, AStartWithoutAWindowSaysSoAndFails)
{
    // One way to keep the real program from opening a window: an SDL video driver name, and
    // whether DISPLAY is left as it is.
    struct Case {
        const char* name;
        const char* driver;
        bool display;   // DISPLAY kept as it is, else unset
    } cases[] = {
        {"no such driver", "nosuchdriver", true},
        {"x11 without a display", "x11", false},
    };
    // The temporary folder holds the child's standard output file and also serves as its
    // USERPROFILE.
    char pattern[] = "/tmp/trundlets_start_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    std::string out = std::string(pattern) + "/out.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        // In the child, exit statuses 120 (stdout could not be redirected) and 121 (execl
        // returned) are the test's own codes. The parent rejects both, so a failed setup is never
        // taken for the program's own failure status.
        if (child == 0) {
            int file = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (file < 0 || dup2(file, STDOUT_FILENO) < 0)
                _exit(120);
            setenv("SDL_VIDEODRIVER", c.driver, 1);
            if (!c.display)
                unsetenv("DISPLAY");
            setenv("USERPROFILE", pattern, 1);
            // Runs the built program with a bpp of 32; TRUNDLETS_GAME_PROGRAM is its path, given
            // to the build as a macro.
            execl(TRUNDLETS_GAME_PROGRAM, "trundlets", "-bpp", "32", (char*)nullptr);
            _exit(121);
        }
        int status = -1;
        // A child that hangs has already been killed by WaitForChild when this fails; its output
        // is shown with the failure.
        if (!WaitForChild(child, &status, kExitWaitMs))
            FAIL() << "the program did not end: " << ReadText(out);
        ASSERT_TRUE(WIFEXITED(status)) << ReadText(out);
        EXPECT_NE(0, WEXITSTATUS(status)) << ReadText(out);
        EXPECT_NE(120, WEXITSTATUS(status));
        EXPECT_NE(121, WEXITSTATUS(status)) << "cannot run " << TRUNDLETS_GAME_PROGRAM;
        std::string printed = ReadText(out);
        // The start must print the failure line and must fail before any output that names
        // MainLoop.
        EXPECT_NE(std::string::npos, printed.find("\nMainForm failed to initilise\n")) << printed;
        EXPECT_EQ(std::string::npos, printed.find("MainLoop")) << printed;
    }
    unlink(out.c_str());
    rmdir(pattern);
}

// SplitCommandLine breaks the line at spaces only, as these cases show: quotes do not group words
// and a tab is no separator. Its argv[0] is the path it is given, and it prints one fixed line.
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
        // argc starts at -1, so a call that never sets it fails the count check.
        int argc = -1;
        testing::internal::CaptureStdout();
        char** argv = SplitCommandLine(&line[0], &path[0], &argc);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ("WIN32 BUILD!!!!!\n", out);
        ASSERT_EQ((int)c.words.size() + 1, argc) << c.line;
        EXPECT_EQ(path, argv[0]);
        for (size_t i = 0; i < c.words.size(); i++)
            EXPECT_EQ(c.words[i], argv[i + 1]) << c.line;
        // Only the pointer array is released here with delete[]; the words themselves are not
        // freed.
        delete[] argv;
    }
}
