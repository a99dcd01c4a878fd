// Program entry: reads the command line, opens the window and runs the loop.
#include "screens/main.h"

#include <ctype.h>
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "screens/MainForm.h"

static const int kDefaultWidth = 640;   // window pixels
static const int kDefaultHeight = 400;  // window pixels
static const int kDefaultBuffer = 4;
// The screens are drawn for 640 by 400 at the least: the play view is 320
// pixels tall with the panel's 80 below it, and the menus are laid out on
// that size; a smaller window cuts them off. The largest side is the
// terrain's whole width, 3200 pixels: a wider view would show past the
// level's end, and nothing is drawn for more. Zero, which SDL reads as
// "any size", would leave the pointer's limits at 0 while a window of some
// other size opens.
static const int kSmallestWidth = 640;
static const int kSmallestHeight = 400;
static const int kLargestSide = 3200;
// SDL takes 0 as the display's own depth and finds the nearest depth it has
// for 8 to 32; any other number fails to open the window.
static const int kLeastDepth = 8;
static const int kMostDepth = 32;
static const int kDefaultFlag = 0;      // -fs and -sound with a word that is no number: off
static const int kStartFailed = 1;      // exit status of a start that could not open its window

static void PrintHelp()
{
    puts("Trundlets: guide the trundlets home");
    puts("");
    puts(" commands:");
    puts("");
    puts("-w width");
    puts("-h height");
    puts("-bpp bit depth");
    puts("-buffer network buffer");
    puts("-sound enable sound");
    puts("");
}

// Read as atoi reads: leading white space, an optional sign, then decimal
// digits up to the first character that is none; what follows them is not
// looked at. False when there is no digit, or the number is past an int.
static bool WholeNumber(const char* word, int* value)
{
    const char* at = word;
    while (isspace((unsigned char)*at))
        at++;
    const char* digits = at;
    if (*digits == '+' || *digits == '-')
        digits++;
    if (*digits < '0' || *digits > '9')
        return false;
    errno = 0;
    long n = strtol(at, nullptr, 10);
    if (errno == ERANGE || n < INT_MIN || n > INT_MAX)
        return false;
    *value = (int)n;
    return true;
}

// *value gets the value word of `option` when it is a whole number from least
// to most (or 0, with zeroToo); otherwise `fallback`, with one line naming the
// option and the word, and the result is false.
static bool ReadValue(const char* option, const char* word, int least, int most, bool zeroToo, int fallback,
                      int* value)
{
    int n = 0;
    if (WholeNumber(word, &n) && ((n >= least && n <= most) || (zeroToo && n == 0))) {
        *value = n;
        return true;
    }
    *value = fallback;
    if (least == INT_MIN && most == INT_MAX)
        printf("(CommandLine) %s \"%s\" is not a whole number: using %d\n", option, word, fallback);
    else
        printf("(CommandLine) %s \"%s\" is not %sa whole number from %d to %d: using %d\n", option, word,
               zeroToo ? "0 or " : "", least, most, fallback);
    return false;
}

CommandLineOptions ReadCommandLine(int argc, char** argv)
{
    CommandLineOptions o;
    o.width = kDefaultWidth;
    o.height = kDefaultHeight;
    o.bpp = 0;
    o.fullScreen = false;
    o.sound = true;
    o.buffer = kDefaultBuffer;
    o.help = false;
    // Every word is looked at, the value words after options included. A value
    // that is no usable number gives the default, whatever came before; -w,
    // -h or -bpp in the last place has nothing to read, says so as for a bad
    // value and keeps what the setting had.
    for (int i = 0; i < argc; i++) {
        const char* w = argv[i];
        bool hasValue = i + 1 < argc;
        const char* v = hasValue ? argv[i + 1] : "";
        int n = 0;
        if (strcmp(w, "-w") == 0) {
            if (ReadValue(w, v, kSmallestWidth, kLargestSide, false, hasValue ? kDefaultWidth : o.width, &o.width))
                printf("setting width to %d\n", o.width);
        } else if (strcmp(w, "-h") == 0) {
            if (ReadValue(w, v, kSmallestHeight, kLargestSide, false, hasValue ? kDefaultHeight : o.height,
                          &o.height))
                printf("setting height to %d\n", o.height);
        } else if (strcmp(w, "-fs") == 0) {
            if (hasValue) {
                bool read = ReadValue(w, v, INT_MIN, INT_MAX, false, kDefaultFlag, &n);
                o.fullScreen = n == 1;
                if (read)
                    puts("setting fullscreen ");
            }
        } else if (strcmp(w, "-sound") == 0) {
            if (hasValue) {
                bool read = ReadValue(w, v, INT_MIN, INT_MAX, false, kDefaultFlag, &n);
                o.sound = n == 1;
                if (read)
                    printf("setting sound %d\n", n);
            }
        } else if (strcmp(w, "-buffer") == 0) {
            if (hasValue)
                ReadValue(w, v, INT_MIN, INT_MAX, false, kDefaultBuffer, &o.buffer);
        } else if (strcmp(w, "-bpp") == 0) {
            if (ReadValue(w, v, kLeastDepth, kMostDepth, true, hasValue ? 0 : o.bpp, &o.bpp))
                printf("setting bpp %d\n", o.bpp);
        } else if (strcmp(w, "-help") == 0) {
            PrintHelp();
            o.help = true;
            return o;
        }
    }
    return o;
}

char** SplitCommandLine(char* commandLine, char* programPath, int* argc)
{
    puts("WIN32 BUILD!!!!!");
    int count = 0;
    bool inWord = false;
    for (const char* p = commandLine; *p; p++) {
        if (*p == ' ') {
            inWord = false;
        } else if (!inWord) {
            inWord = true;
            count++;
        }
    }
    char** words = new char*[1 + count];
    words[0] = programPath;
    int n = 1;
    inWord = false;
    for (char* p = commandLine; *p; p++) {
        if (*p == ' ') {
            if (inWord)
                *p = '\0';
            inWord = false;
        } else if (!inWord) {
            inWord = true;
            words[n++] = p;
        }
    }
    *argc = 1 + count;
    return words;
}

int SDL_main(int argc, char** argv)
{
    CommandLineOptions o = ReadCommandLine(argc, argv);
    if (o.help)
        return 0;
    puts("in main");
    MainForm* form = new MainForm(o.width, o.height, o.fullScreen, o.sound, o.buffer);
    bool started = form->Init(o.width, o.height, o.bpp, o.fullScreen, o.buffer);
    if (started) {
        puts("about to enter TrundletsSDL MainLoop ");
        form->MainLoop();
    } else {
        puts("MainForm failed to initilise");
    }
    delete form;
    // A start without a window is a failure to whatever launched the game.
    return started ? 0 : kStartFailed;
}

#ifdef _WIN32
#include <windows.h>

static const int kModulePathLength = 260;

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int)
{
    static char path[kModulePathLength];
    GetModuleFileNameA(nullptr, path, kModulePathLength);
    int argc = 0;
    char** argv = SplitCommandLine(commandLine, path, &argc);
    int result = SDL_main(argc, argv);
    delete[] argv;
    return result;
}
#endif
