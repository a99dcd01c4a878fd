// Program entry: the option reader behind SDL_main, and the splitting of a
// single command-line string into words for entries that receive one.
#ifndef SCREENS_MAIN_H
#define SCREENS_MAIN_H

struct CommandLineOptions {
    int width;       // window pixels
    int height;      // window pixels
    int bpp;         // colour depth; 0 = the display's own
    bool fullScreen;
    bool sound;
    int buffer;      // network buffer; stored and otherwise unused
    bool help;       // "-help" was met: the help text is printed and nothing starts
};

// Reads the options from argv (word 0 the program's path), printing what each
// sets; a value that is not usable is named on a line and the default taken.
CommandLineOptions ReadCommandLine(int argc, char** argv);

// Cuts commandLine into words in place (blanks separate, no quoting) and returns
// a new[]-allocated array whose entry 0 is programPath; *argc gets 1 + the word count.
char** SplitCommandLine(char* commandLine, char* programPath, int* argc);

int SDL_main(int argc, char** argv);

#endif
