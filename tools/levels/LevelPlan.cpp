// Plan lines and replay files.
#include "levels/LevelPlan.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "levels/LevelSource.h"

const int NUKE_ACTION = 8;

namespace {

// Decimal only, and the whole word must be a number: "12x" and "" both fail. The long is cast to
// int with no range check, so callers bound the result themselves.
bool Number(const std::string& word, int* out) {
    if (word.empty()) return false;
    char* end = 0;
    long v = strtol(word.c_str(), &end, 10);
    if (*end != 0) return false;
    *out = (int)v;
    return true;
}

} // namespace

// Splits the text on whitespace: the first word is a slot or slot range, the second a skill name
// or "nuke", and the rest are conditions. Nothing is appended to out unless every word parses.
bool ParsePlanLine(const std::string& text, std::vector<PlanLine>* out, std::string* error) {
    std::istringstream in(text);
    std::vector<std::string> words;
    std::string w;
    while (in >> w) words.push_back(w);
    if (words.size() < 2) {
        *error = "a plan line needs a slot and a skill";
        return false;
    }
    int first, last;
    size_t dash = words[0].find('-');
    if (dash != std::string::npos) {
        // "2-5" gives first 2 and last 5, while "5-2" is refused. A leading dash, as in "-5",
        // leaves an empty left side and fails as a bad range.
        if (!Number(words[0].substr(0, dash), &first) || !Number(words[0].substr(dash + 1), &last) || last < first) {
            *error = "bad slot range '" + words[0] + "'";
            return false;
        }
    } else if (!Number(words[0], &first)) {
        *error = "bad slot '" + words[0] + "'";
        return false;
    } else {
        last = first;
    }
    // 160 slots are numbered 0-159.
    if (first < 0 || last > 159) {
        *error = "slots are 0-159";
        return false;
    }
    PlanLine line;
    // "nuke" is tested before the skill table because that table holds only the eight skills.
    line.skill = words[1] == "nuke" ? NUKE_ACTION : SourceSkillIndex(words[1]);
    if (line.skill < 0) {
        *error = "unknown skill '" + words[1] + "'";
        return false;
    }
    line.facing = 0;
    line.x = line.after = line.below = line.above = line.step = PLAN_NO_VALUE;
    line.walking = false;
    // "walking" is the only condition without a number. Every other condition consumes the next
    // word, and a repeated one overwrites: "right 300 left 200" ends with facing -1 and x 200.
    for (size_t i = 2; i < words.size(); ++i) {
        const std::string& k = words[i];
        if (k == "walking") { line.walking = true; continue; }
        int v;
        if (i + 1 >= words.size() || !Number(words[i + 1], &v)) {
            *error = "'" + k + "' needs a number";
            return false;
        }
        ++i;
        if (k == "right") { line.facing = 1; line.x = v; }
        else if (k == "left") { line.facing = -1; line.x = v; }
        else if (k == "at") { line.facing = 0; line.x = v; }
        else if (k == "after") line.after = v;
        else if (k == "below") line.below = v;
        else if (k == "above") line.above = v;
        else if (k == "step") line.step = v;
        else {
            *error = "unknown plan condition '" + k + "'";
            return false;
        }
    }
    // Each slot of a range gets its own copy carrying the full original text: "2-5 digger" appends
    // four lines, for slots 2, 3, 4 and 5.
    for (int s = first; s <= last; ++s) {
        line.slot = s;
        line.text = text;
        out->push_back(line);
    }
    return true;
}

// Writes the conditions in a fixed order with "walking" last. A line that came from a range comes
// back as its single slot.
std::string PlanLineText(const PlanLine& line) {
    std::ostringstream o;
    o << line.slot << " " << (line.skill == NUKE_ACTION ? "nuke" : SOURCE_SKILL_NAMES[line.skill]);
    if (line.x != PLAN_NO_VALUE) o << (line.facing > 0 ? " right " : line.facing < 0 ? " left " : " at ") << line.x;
    if (line.after != PLAN_NO_VALUE) o << " after " << line.after;
    if (line.below != PLAN_NO_VALUE) o << " below " << line.below;
    if (line.above != PLAN_NO_VALUE) o << " above " << line.above;
    if (line.step != PLAN_NO_VALUE) o << " step " << line.step;
    if (line.walking) o << " walking";
    return o.str();
}

// The header is written exactly as given, with no newline added, so it must end in one for the
// first action to start its own line. Failure is reported on stdout.
bool WriteReplay(const std::string& path, const std::vector<ReplayAction>& actions,
                 const std::string& header) {
    FILE* f = fopen(path.c_str(), "w");
    if (!f) {
        printf("%s: cannot be written\n", path.c_str());
        return false;
    }
    fputs(header.c_str(), f);
    for (size_t i = 0; i < actions.size(); ++i)
        fprintf(f, "%d %d %d\n", actions[i].step, actions[i].action, actions[i].slot);
    fclose(f);
    return true;
}
