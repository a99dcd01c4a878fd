// A whole level load as the game does it (Game::LoadLevel): the level file
// and its archive, the terrain, both terrain surfaces, the preview, the
// overview map and the level's music, on the shipped levels of the build
// folder with the game's own catalogue.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include "catalogue/LevelLoader.h"
#include "play/Game.h"
#include "runner/Runner.h"
#include "world/Level.h"

namespace {

const int AUDIO_RATE = 22050;
const int AUDIO_CHANNELS = 2;
const int AUDIO_CHUNK = 1024;

// The pack and level that BM_GameLoadLevel loads: the last level of the
// last pack, among the busiest of the shipped ones.
const int BUSY_PACK = LevelLoader::VOLCANO;
const int BUSY_LEVEL = 29;

// The load's progress lines would otherwise be timed on the terminal.
class QuietStdout {
public:
    int saved;
    int quiet;
    QuietStdout()
    {
        fflush(stdout);
        saved = dup(1);
        quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
    }
    ~QuietStdout()
    {
        fflush(stdout);
        dup2(saved, 1);
        close(saved);
        close(quiet);
    }
};

// The game of the build folder, with audio open (on the dummy driver) so
// that the music is really loaded, as it is in the game.
Game* BuildFolderGame()
{
    if (chdir(TRUNDLETS_BUILD_FOLDER) != 0)
        return NULL;
    Game* game = RunnerGame();
    if (game == NULL)
        return NULL;
    static bool audio = false;
    if (!audio) {
        if (getenv("SDL_AUDIODRIVER") == NULL)
            setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                Mix_OpenAudio(AUDIO_RATE, AUDIO_S16LSB, AUDIO_CHANNELS, AUDIO_CHUNK) == 0;
    }
    return game;
}

void ReportLoaded(benchmark::State& state, Game* game)
{
    state.counters["trundlets"] = game->currentLevel->GetNumTrundlets();
    state.counters["music"] = game->music != NULL;
}

void BM_GameLoadLevel(benchmark::State& state)
{
    Game* game = BuildFolderGame();
    if (game == NULL) {
        state.SkipWithError("no game or no build folder");
        return;
    }
    LevelLoader loader;
    {
        QuietStdout quiet;
        loader.Setup();
        loader.SetLevelSet(BUSY_PACK);
        loader.SetLevel(BUSY_LEVEL);
        for (auto _ : state) {
            game->LoadLevel(&loader);
            benchmark::ClobberMemory();
        }
    }
    ReportLoaded(state, game);
    state.SetLabel(*loader.GetLevel());
}
BENCHMARK(BM_GameLoadLevel)->Unit(benchmark::kMillisecond);

// Every shipped one-player level in turn, pack after pack.
void BM_GameLoadEveryLevel(benchmark::State& state)
{
    Game* game = BuildFolderGame();
    if (game == NULL) {
        state.SkipWithError("no game or no build folder");
        return;
    }
    LevelLoader loader;
    int levels = 0;
    {
        QuietStdout quiet;
        loader.Setup();
        int packs = (int)loader.levelSetStarts.size() - 1;
        int pack = 0, level = 0;
        for (auto _ : state) {
            loader.SetLevelSet(pack);
            loader.SetLevel(level);
            game->LoadLevel(&loader);
            benchmark::ClobberMemory();
            levels++;
            if (++level >= loader.levelSetStarts[pack + 1] - loader.levelSetStarts[pack]) {
                level = 0;
                pack = (pack + 1) % (packs > 0 ? packs : 1);
            }
        }
    }
    state.counters["levels"] = levels;
}
BENCHMARK(BM_GameLoadEveryLevel)->Unit(benchmark::kMillisecond);

} // namespace
