// Makes the game's music: one tracker module for every level song the
// catalogue names, and the menu tune, composed the same way, played by our
// renderer and encoded with LAME. Usage: trundlets_musicgen <build folder>
// (the catalogue's paths, which begin with "data/", are taken below it).
#include "Composer.h"
#include "ModWriter.h"
#include "SongRenderer.h"

#include "catalogue/LevelPacks.h"
#include "writer/WriterCommon.h"

#include <lame/lame.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const int MP3_RATE = 44100;       // Hz
const int MP3_KBPS = 112;         // joint stereo: plenty for a synthesised tune
const int MP3_QUALITY = 5;        // LAME's balance of speed and care
const int MENU_SECONDS = 72;

std::string baseName(const char* path)
{
    std::string s = path;
    size_t slash = s.rfind('/');
    if (slash != std::string::npos) s = s.substr(slash + 1);
    size_t dot = s.rfind('.');
    if (dot != std::string::npos) s = s.substr(0, dot);
    return s;
}

// Song n of the run gets its own mood, key and tempo. Moods go round in a
// fixed order; keys step round the circle of fifths; the tempo is placed
// within the mood's range by the song's number, so no two songs share all three.
SongStyle styleFor(int n, const std::string& title)
{
    static const SongMood MOODS[] = {
        MOOD_CHEERY, MOOD_DRIVING, MOOD_MYSTERIOUS, MOOD_BOUNCY, MOOD_HEROIC,
        MOOD_MELANCHOLIC, MOOD_FUNKY, MOOD_TENSE,
    };
    static const int TEMPO_LOW[] = {116, 138, 86, 106, 78, 122, 98, 130};
    static const int TEMPO_SPAN[] = {16, 18, 14, 14, 14, 16, 14, 18};
    SongStyle s;
    s.title = title;
    s.seed = 1000u + (uint32_t)n * 7919u;
    s.mood = MOODS[n % 8];
    s.key = (n * 7) % 12;
    int m = (int)s.mood;
    s.tempo = TEMPO_LOW[m] + (n * 5 + n / 8 * 3) % (TEMPO_SPAN[m] + 1);
    s.seconds = 75 + (n * 23) % 70;
    return s;
}

bool encodeMp3(const std::vector<short>& pcm, const std::string& path)
{
    lame_global_flags* gf = lame_init();
    if (!gf) {
        puts("LAME did not start");
        return false;
    }
    lame_set_in_samplerate(gf, MP3_RATE);
    lame_set_out_samplerate(gf, MP3_RATE);
    lame_set_num_channels(gf, 2);
    lame_set_mode(gf, JOINT_STEREO);
    lame_set_brate(gf, MP3_KBPS);
    lame_set_quality(gf, MP3_QUALITY);
    lame_set_write_id3tag_automatic(gf, 0);
    lame_set_bWriteVbrTag(gf, 0);
    if (lame_init_params(gf) < 0) {
        puts("LAME refused its settings");
        lame_close(gf);
        return false;
    }
    const int frames = (int)(pcm.size() / 2);
    std::vector<unsigned char> mp3((size_t)(1.25 * frames + 7200));
    int n = lame_encode_buffer_interleaved(gf, const_cast<short*>(pcm.data()), frames, mp3.data(), (int)mp3.size());
    if (n < 0) {
        printf("LAME failed (%d)\n", n);
        lame_close(gf);
        return false;
    }
    int tail = lame_encode_flush(gf, mp3.data() + n, (int)mp3.size() - n);
    lame_close(gf);
    if (tail < 0) {
        printf("LAME failed to finish (%d)\n", tail);
        return false;
    }
    mp3.resize((size_t)(n + tail));
    return WriterWriteFile(path, mp3);
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        puts("usage: trundlets_musicgen <build folder>");
        return 2;
    }
    const std::string root = std::string(argv[1]) + "/";

    // Every distinct module path of the catalogue, in first-use order.
    std::vector<const char*> paths;
    auto add = [&](const char* p) {
        for (const char* q : paths)
            if (std::string(q) == p) return;
        paths.push_back(p);
    };
    for (int i = 0; i < LevelPacks::SONGS_A_COUNT; i++) add(LevelPacks::SONGS_A[i]);
    for (int i = 0; i < LevelPacks::SONGS_B_COUNT; i++) add(LevelPacks::SONGS_B[i]);
    for (int i = 0; i < LevelPacks::SONGS_C_COUNT; i++) add(LevelPacks::SONGS_C[i]);

    int failures = 0;
    for (size_t i = 0; i < paths.size(); i++) {
        Song song = Composer::Compose(styleFor((int)i, "trundlets " + baseName(paths[i])));
        if (!ModWriter::Write(root + paths[i], song)) failures++;
    }

    SongStyle menu;
    menu.title = "trundlets title";
    menu.seed = 13;
    menu.mood = MOOD_HEROIC;
    menu.key = 2;
    menu.tempo = 126;
    menu.seconds = MENU_SECONDS;
    Song tune = Composer::Compose(menu);
    if (!encodeMp3(SongRenderer::Render(tune, MP3_RATE), root + LevelPacks::MENU_TUNE)) failures++;
    return failures ? 1 : 0;
}
