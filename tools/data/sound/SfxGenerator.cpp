// Makes the game's thirteen sound effects: clicks, boing, splat, ting,
// explosion, splash, door, chink and fire are synthesised here; the three
// voiced ones are spoken by espeak-ng and then pitched up and shaped so that
// they sound like small creatures. Usage: trundlets_sfxgen <sfx folder>
#include "NoiseSource.h"
#include "WavWriter.h"

#include <espeak-ng/speak_lib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int RATE = 22050;                 // Hz, every effect
const float PI = 3.14159265358979f;
const float PEAK = 0.85f;               // normalised peak, leaves headroom for the mixer
const float ONSET_FADE_S = 0.0003f;     // short enough to keep a click's attack
const float SPEECH_FADE_S = 0.004f;     // voices start and stop softly
const float TAIL_FADE_S = 0.004f;       // no effect stops with a click of its own
const int ESPEAK_RATE = 22050;          // espeak-ng's own output rate
const unsigned SPEECH_NOISE_SEED = 1;   // the C library's own starting seed

typedef std::vector<float> Wave;

Wave silence(float seconds)
{
    return Wave((size_t)(seconds * RATE), 0.0f);
}

float t_of(size_t i)
{
    return (float)i / RATE;
}

// One-pole low-pass; cutoff in Hz.
struct LowPass {
    float y = 0.0f;
    float run(float x, float cutoff)
    {
        float a = 1.0f - std::exp(-2.0f * PI * cutoff / RATE);
        y += a * (x - y);
        return y;
    }
};

// Resonant band-pass (biquad, constant peak gain).
struct BandPass {
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    float b0 = 0, b2 = 0, a1 = 0, a2 = 0;
    void set(float freq, float q)
    {
        float w = 2.0f * PI * freq / RATE;
        float alpha = std::sin(w) / (2.0f * q);
        float a0 = 1.0f + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2.0f * std::cos(w) / a0;
        a2 = (1.0f - alpha) / a0;
    }
    float run(float x)
    {
        float y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1; x1 = x;
        y2 = y1; y1 = y;
        return y;
    }
};

void normalise(Wave& w, float peak)
{
    float m = 0.0f;
    for (float s : w) m = std::max(m, std::fabs(s));
    if (m <= 0.0f) return;
    for (float& s : w) s *= peak / m;
}

void fadeEdges(Wave& w, float onset)
{
    size_t a = std::min(w.size() / 2, (size_t)(onset * RATE));
    size_t b = std::min(w.size() / 2, (size_t)(TAIL_FADE_S * RATE));
    for (size_t i = 0; i < a; i++) w[i] *= (float)i / a;
    for (size_t i = 0; i < b; i++) w[w.size() - 1 - i] *= (float)i / b;
}

Wave finish(Wave w, float peak = PEAK, float onset = ONSET_FADE_S)
{
    fadeEdges(w, onset);
    normalise(w, peak);
    return w;
}

// A decaying sine burst: the body of every click, thud and partial.
void addPartial(Wave& w, float start, float freq, float amp, float tau, float freqEnd = -1.0f, float glideTau = 0.05f)
{
    size_t s0 = (size_t)(start * RATE);
    float phase = 0.0f;
    for (size_t i = s0; i < w.size(); i++) {
        float t = t_of(i - s0);
        float env = amp * std::exp(-t / tau);
        if (env < 1e-5f) break;
        float f = freqEnd < 0 ? freq : freqEnd + (freq - freqEnd) * std::exp(-t / glideTau);
        phase += 2.0f * PI * f / RATE;
        w[i] += env * std::sin(phase);
    }
}

void addNoiseBurst(Wave& w, NoiseSource& n, float start, float amp, float tau, float cutoff)
{
    size_t s0 = (size_t)(start * RATE);
    LowPass lp;
    for (size_t i = s0; i < w.size(); i++) {
        float t = t_of(i - s0);
        float env = amp * std::exp(-t / tau);
        if (env < 1e-5f) break;
        w[i] += env * lp.run(n.White(), cutoff);
    }
}

Wave clickGive()
{
    // A firm, slightly woody tick for handing over a skill.
    Wave w = silence(0.035f);
    NoiseSource n(11);
    addPartial(w, 0.0f, 1500.0f, 1.0f, 0.004f);
    addPartial(w, 0.0f, 620.0f, 0.6f, 0.007f);
    addNoiseBurst(w, n, 0.0f, 0.8f, 0.0012f, 6000.0f);
    return finish(w, 0.7f);
}

Wave clickChoose()
{
    // Lighter and higher than the skill click, so the two are told apart.
    Wave w = silence(0.025f);
    NoiseSource n(12);
    addPartial(w, 0.0f, 2700.0f, 1.0f, 0.0025f);
    addPartial(w, 0.0f, 1350.0f, 0.3f, 0.004f);
    addNoiseBurst(w, n, 0.0f, 0.6f, 0.0008f, 8000.0f);
    return finish(w, 0.55f);
}

Wave boing()
{
    Wave w = silence(0.65f);
    float phase = 0.0f;
    for (size_t i = 0; i < w.size(); i++) {
        float t = t_of(i);
        float f = 140.0f + 250.0f * (1.0f - std::exp(-t / 0.025f));
        f *= 1.0f + 0.14f * std::sin(2.0f * PI * 12.0f * t) * std::exp(-t / 0.3f);
        f *= 1.0f - 0.12f * t;
        phase += 2.0f * PI * f / RATE;
        float tri = 2.0f / PI * std::asin(std::sin(phase));
        float s = 0.6f * std::sin(phase) + 0.4f * tri + 0.15f * std::sin(2.0f * phase);
        float env = std::min(1.0f, t / 0.003f) * std::exp(-t / 0.2f);
        w[i] = s * env;
    }
    return finish(w);
}

Wave splat()
{
    Wave w = silence(0.4f);
    NoiseSource n(3);
    LowPass lp;
    for (size_t i = 0; i < w.size(); i++) {
        float t = t_of(i);
        float cutoff = 250.0f + 1800.0f * std::exp(-t / 0.05f);
        w[i] = 0.9f * lp.run(n.White(), cutoff) * std::exp(-t / 0.07f) * 3.0f;
    }
    addPartial(w, 0.0f, 110.0f, 0.9f, 0.06f, 45.0f, 0.04f);
    // Wet smacks in the first moments.
    for (int k = 0; k < 6; k++) addNoiseBurst(w, n, 0.005f + 0.012f * k + 0.004f * n.Unit(), 0.5f, 0.004f, 1200.0f);
    for (float& s : w) s = std::tanh(1.6f * s);
    return finish(w);
}

Wave ting()
{
    Wave w = silence(0.9f);
    NoiseSource n(5);
    const float f0 = 2093.0f;
    addPartial(w, 0.0f, f0, 1.0f, 0.30f);
    addPartial(w, 0.0f, f0 * 2.76f, 0.45f, 0.11f);
    addPartial(w, 0.0f, f0 * 1.003f, 0.5f, 0.28f);          // slow beat against the first partial
    addPartial(w, 0.0f, f0 * 4.1f, 0.15f, 0.04f);
    addNoiseBurst(w, n, 0.0f, 0.4f, 0.0015f, 9000.0f);
    return finish(w, 0.75f);
}

Wave explode()
{
    Wave w = silence(1.4f);
    NoiseSource n(6);
    LowPass lp, lp2;
    for (size_t i = 0; i < w.size(); i++) {
        float t = t_of(i);
        float cutoff = 150.0f + 4000.0f * std::exp(-t / 0.08f);
        float body = lp2.run(lp.run(n.White(), cutoff), cutoff * 1.5f);
        float env = std::min(1.0f, t / 0.002f) * std::exp(-t / 0.32f);
        w[i] = 2.5f * body * env;
    }
    addPartial(w, 0.0f, 80.0f, 1.0f, 0.28f, 32.0f, 0.15f);
    // Debris falling back in the tail.
    for (int k = 0; k < 14; k++) addNoiseBurst(w, n, 0.15f + 0.9f * n.Unit(), 0.15f * n.Unit() + 0.05f, 0.006f, 3000.0f);
    for (float& s : w) s = std::tanh(1.8f * s);
    return finish(w, 0.9f);
}

Wave splash()
{
    Wave w = silence(0.85f);
    NoiseSource n(8);
    BandPass bp;
    bp.set(2400.0f, 0.9f);
    for (size_t i = 0; i < w.size(); i++) {
        float t = t_of(i);
        float env = std::min(1.0f, t / 0.02f) * std::exp(-t / 0.17f);
        w[i] = 1.6f * bp.run(n.White()) * env;
    }
    addPartial(w, 0.0f, 320.0f, 0.6f, 0.05f, 120.0f, 0.03f);   // the plop of going under
    // Rising bubbles.
    for (int k = 0; k < 7; k++) {
        float start = 0.12f + 0.55f * n.Unit();
        float f = 500.0f + 500.0f * n.Unit();
        addPartial(w, start, f, 0.25f, 0.025f, f * 2.2f, -0.02f);
    }
    return finish(w);
}

Wave door()
{
    // The entrance hatch: a creak of stick-slip pulses through two wooden
    // resonances, then the clunk of the hatch hitting its stop.
    Wave w = silence(0.95f);
    NoiseSource n(9);
    BandPass r1, r2;
    r1.set(820.0f, 9.0f);
    r2.set(1750.0f, 7.0f);
    float phase = 0.0f;
    const float creakEnd = 0.62f;
    for (size_t i = 0; i < w.size(); i++) {
        float t = t_of(i);
        float x = 0.0f;
        if (t < creakEnd) {
            float rate = 38.0f + 55.0f * std::sin(PI * t / creakEnd) + 8.0f * std::sin(2.0f * PI * 7.0f * t);
            phase += rate / RATE;
            if (phase >= 1.0f) {
                phase -= 1.0f;
                x = 1.0f + 0.3f * n.White();
            }
            x += 0.02f * n.White();
        }
        float env = t < creakEnd ? std::min(1.0f, t / 0.05f) * (0.6f + 0.4f * std::sin(PI * t / creakEnd)) : 0.0f;
        w[i] = (r1.run(x) * 1.0f + r2.run(x) * 0.6f) * env * 6.0f;
    }
    addPartial(w, creakEnd, 110.0f, 1.0f, 0.06f, 70.0f, 0.05f);
    addNoiseBurst(w, n, creakEnd, 0.8f, 0.018f, 1200.0f);
    for (float& s : w) s = std::tanh(1.3f * s);
    return finish(w);
}

Wave chink()
{
    Wave w = silence(0.3f);
    NoiseSource n(10);
    const float parts[][3] = {{3150.0f, 1.0f, 0.07f}, {4420.0f, 0.7f, 0.05f}, {5990.0f, 0.5f, 0.035f}, {7340.0f, 0.35f, 0.02f}};
    for (const auto& p : parts) addPartial(w, 0.0f, p[0], p[1], p[2]);
    for (const auto& p : parts) addPartial(w, 0.038f, p[0] * 1.02f, p[1] * 0.35f, p[2] * 0.7f);
    addNoiseBurst(w, n, 0.0f, 1.2f, 0.0015f, 10000.0f);
    return finish(w, 0.7f);
}

Wave fire()
{
    Wave w = silence(0.9f);
    NoiseSource n(13);
    LowPass hiss, rumble, flicker;
    for (size_t i = 0; i < w.size(); i++) {
        float t = t_of(i);
        float env = std::min(1.0f, t / 0.06f) * std::min(1.0f, (0.9f - t) / 0.25f);
        float fl = 0.6f + 2.5f * std::fabs(flicker.run(n.White(), 12.0f));
        w[i] = env * (0.25f * hiss.run(n.White(), 2500.0f) * fl + 1.2f * rumble.run(n.White(), 220.0f));
    }
    // Crackles: short bright pops at random moments.
    for (int k = 0; k < 34; k++) {
        float start = 0.02f + 0.8f * n.Unit();
        addNoiseBurst(w, n, start, 0.3f + 0.7f * n.Unit(), 0.0015f + 0.003f * n.Unit(), 7000.0f);
    }
    return finish(w, 0.8f);
}

// ---- voiced effects ----

Wave g_speech;

int collectSpeech(short* wav, int count, espeak_EVENT*)
{
    for (int i = 0; wav && i < count; i++) g_speech.push_back(wav[i] / 32768.0f);
    return 0;
}

Wave speak(const char* text, const char* voice, int wordsPerMinute, int pitch, int range)
{
    g_speech.clear();
    espeak_SetVoiceByName(voice);
    espeak_SetParameter(espeakRATE, wordsPerMinute, 0);
    espeak_SetParameter(espeakPITCH, pitch, 0);
    espeak_SetParameter(espeakRANGE, range, 0);
    // The voice's breath is noise from the C library's rand(). Starting it up
    // probes the sound server, and on a first run in a home folder that probe
    // makes a randomly named runtime folder and reseeds rand() from the
    // system's entropy, so each voice sets the seed itself just before it
    // speaks.
    srand(SPEECH_NOISE_SEED);
    espeak_Synth(text, strlen(text) + 1, 0, POS_CHARACTER, 0, espeakCHARS_AUTO, nullptr, nullptr);
    espeak_Synchronize();
    return g_speech;
}

Wave trimSilence(const Wave& w, float threshold)
{
    size_t a = 0, b = w.size();
    while (a < b && std::fabs(w[a]) < threshold) a++;
    while (b > a && std::fabs(w[b - 1]) < threshold) b--;
    size_t pad = (size_t)(0.01f * RATE);
    a = a > pad ? a - pad : 0;
    b = std::min(w.size(), b + pad);
    return Wave(w.begin() + a, w.begin() + b);
}

// Reads the voice faster than it was spoken: higher and quicker, a small
// creature's voice. The ratio may change across the sample (a glide).
Wave pitchUp(const Wave& in, float ratioStart, float ratioEnd)
{
    Wave out;
    if (in.size() < 2) return out;
    double pos = 0.0;
    const double last = (double)(in.size() - 1);
    while (pos < last) {
        size_t i = (size_t)pos;
        float frac = (float)(pos - (double)i);
        out.push_back(in[i] * (1.0f - frac) + in[i + 1] * frac);
        float along = (float)(pos / last);
        pos += ratioStart + (ratioEnd - ratioStart) * along;
    }
    return out;
}

// A gentle low-pass first so that reading faster folds no hiss down.
Wave smooth(const Wave& in, float cutoff)
{
    Wave out(in.size());
    LowPass a, b;
    for (size_t i = 0; i < in.size(); i++) out[i] = b.run(a.run(in[i], cutoff), cutoff);
    return out;
}

Wave voiced(const char* text, const char* voice, int wpm, int pitch, int range, float ratioStart, float ratioEnd)
{
    Wave w = speak(text, voice, wpm, pitch, range);
    w = trimSilence(w, 0.01f);
    w = pitchUp(smooth(w, 7000.0f), ratioStart, ratioEnd);
    return finish(w, PEAK, SPEECH_FADE_S);
}

struct Effect {
    const char* file;
    Wave (*make)();
};

Wave letsGo() { return voiced("Let's go!", "en+f3", 185, 75, 80, 1.28f, 1.28f); }
Wave yikes() { return voiced("Yikes!", "en+f3", 170, 90, 95, 1.32f, 1.40f); }
Wave die() { return voiced("Oh nooo!", "en+f3", 150, 80, 60, 1.45f, 0.95f); }

const Effect EFFECTS[] = {
    {"MousePre.wav", clickGive},
    {"ChangeOp.wav", clickChoose},
    {"Boing.wav", boing},
    {"Splat.wav", splat},
    {"Yikes.wav", yikes},
    {"Ting.wav", ting},
    {"Explode.wav", explode},
    {"LetsGo.wav", letsGo},
    {"Splash.wav", splash},
    {"Door.wav", door},
    {"Die.wav", die},
    {"Chink.wav", chink},
    {"Fire.wav", fire},
};

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        puts("usage: trundlets_sfxgen <sfx folder>");
        return 2;
    }
    int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate != ESPEAK_RATE) {
        printf("espeak-ng did not start (rate %d)\n", rate);
        return 1;
    }
    espeak_SetSynthCallback(collectSpeech);
    std::string folder = argv[1];
    int failures = 0;
    for (const Effect& e : EFFECTS) {
        Wave w = e.make();
        if (w.empty()) {
            printf("effect %s came out empty\n", e.file);
            failures++;
            continue;
        }
        if (!WavWriter::Write(folder + "/" + e.file, w, RATE)) failures++;
    }
    espeak_Terminate();
    return failures ? 1 : 0;
}
