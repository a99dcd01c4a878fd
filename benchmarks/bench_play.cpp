// One simulation step with all 160 trundlet slots in play on a level whose
// terrain spans its whole width: walkers, blockers, builders, bashers,
// miners and diggers, so that every per-slot path runs.
#include <benchmark/benchmark.h>

#include "play/Game.h"
#include "play/PlayFixture.h"
#include "world/Level.h"
#include "world/Trundlet.h"

namespace {

const int INTRO = 35;
const int RESTART_EVERY = 100; // steps before the trundlets are placed afresh

LevelWriter FullLevel()
{
    LevelWriter level = PlayFixtureFlatLevel(160);
    level.releaseRate = 99;
    level.minutes = 99;
    // Hills and walls all along the level.
    for (int x = 40; x < 1560; x += 60)
        level.objects.push_back(LevelWriterObject::Rectangle(x, 120 + (x / 60) % 3 * 8, x + 20, 149, 1));
    level.objects.push_back(LevelWriterObject::Rectangle(0, 8, 1599, 20, 1));
    return level;
}

void PlaceAll(Game* game)
{
    game->currentLevel->ReRenderBackground();
    for (int i = 0; i < Game::SLOT_COUNT; i++) {
        Trundlet* t = game->trundlets[i];
        t->SetAlive((short)(40 + i * 19), (short)FIXTURE_STANDING_Y);
        t->SetPlayerNum(1);
        t->SetToWalker();
        switch (i % 8) {
        case 1: t->SetToBlocker(); break;
        case 2: t->SetToBuilder(); break;
        case 3: t->SetToBasher(); break;
        case 4: t->SetToMiner(); break;
        case 5: t->SetToDigger(); break;
        default: break;
        }
    }
    // Nothing more is released and the clock cannot end the level.
    game->releaseTurns = game->currentLevel->GetNumTrundlets();
    game->timeRemaining = 1000000;
}

void BM_SimulationStep160(benchmark::State& state)
{
    Game* game = PlayFixtureGame();
    if (game == NULL) {
        state.SkipWithError("no game");
        return;
    }
    PlayFixtureLoad(game, PlayFixtureWrite(FullLevel(), "bench_full"));
    PlayFixtureSteps(game, INTRO);
    PlaceAll(game);
    int steps = 0;
    long inPlay = 0;
    for (auto _ : state) {
        DataBuffer::NetData none = {DataBuffer::NET_NONE, DataBuffer::NET_NONE};
        game->ProcessFrame(&none, NULL);
        inPlay += game->activeCount;
        if (++steps % RESTART_EVERY == 0) {
            state.PauseTiming();
            PlaceAll(game);
            state.ResumeTiming();
        }
    }
    state.counters["in_play"] = benchmark::Counter((double)inPlay / (steps > 0 ? steps : 1));
}
BENCHMARK(BM_SimulationStep160)->Unit(benchmark::kMicrosecond);

} // namespace
