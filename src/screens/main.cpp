// Program entry: reads the command line, opens the window and runs the loop.
#include "screens/main.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "screens/MainForm.h"

static const int kDefaultWidth = 640;   // window pixels
static const int kDefaultHeight = 400;  // window pixels
static const int kDefaultBuffer = 4;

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
    // Every word is looked at, the value words after options included; a value
    // option in the last place has nothing to read and is ignored.
    for (int i = 0; i < argc; i++) {
        const char* w = argv[i];
        bool hasValue = i + 1 < argc;
        const char* v = hasValue ? argv[i + 1] : "";
        if (strcmp(w, "-w") == 0) {
            if (hasValue) {
                o.width = atoi(v);
                printf("setting width to %d\n", o.width);
            }
        } else if (strcmp(w, "-h") == 0) {
            if (hasValue) {
                o.height = atoi(v);
                printf("setting height to %d\n", o.height);
            }
        } else if (strcmp(w, "-fs") == 0) {
            if (hasValue) {
                o.fullScreen = atoi(v) == 1;
                puts("setting fullscreen ");
            }
        } else if (strcmp(w, "-sound") == 0) {
            if (hasValue) {
                int n = atoi(v);
                o.sound = n == 1;
                printf("setting sound %d\n", n);
            }
        } else if (strcmp(w, "-buffer") == 0) {
            if (hasValue)
                o.buffer = atoi(v);
        } else if (strcmp(w, "-bpp") == 0) {
            if (hasValue) {
                o.bpp = atoi(v);
                printf("setting bpp %d\n", o.bpp);
            }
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
    if (form->Init(o.width, o.height, o.bpp, o.fullScreen, o.buffer)) {
        puts("about to enter TrundletsSDL MainLoop ");
        form->MainLoop();
    } else {
        puts("MainForm failed to initilise");
    }
    delete form;
    return 0;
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
