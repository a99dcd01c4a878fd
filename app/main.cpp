// The thin executable: everything, the entry's option reading included, lives in the game library.
int SDL_main(int argc, char** argv);

int main(int argc, char** argv)
{
    return SDL_main(argc, argv);
}
