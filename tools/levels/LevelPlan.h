// Plans: a level's intended solution in terms of trundlet positions
// ("slot 0 gets the basher when it walks right past x 300"). The solver
// plays a plan in the simulation and records the exact replay it produced.
#ifndef TOOLS_LEVELS_LEVELPLAN_H
#define TOOLS_LEVELS_LEVELPLAN_H

#include <string>
#include <vector>

const int PLAN_NO_VALUE = -100000;

struct PlanLine {
    int slot;        // release order of the trundlet
    int skill;       // 0-7 in stock order, 8 the nuke
    int facing;      // 1 right, -1 left, 0 either way (with x)
    int x;           // level pixels; PLAN_NO_VALUE when not tested
    int after;       // steps after the previous line fired; PLAN_NO_VALUE none
    int below;       // feet at or below this visible row; PLAN_NO_VALUE none
    int above;       // feet above this visible row; PLAN_NO_VALUE none
    int step;        // fire exactly from this step on; PLAN_NO_VALUE none
    bool walking;    // only while walking
    std::string text; // the line as written, for messages
};

// Parses one plan line ("0 basher right 300 walking"). A slot range "2-5"
// gives one line per slot. False with a message on a bad line.
bool ParsePlanLine(const std::string& text, std::vector<PlanLine>* out, std::string* error);

// Writes a plan line back in the source syntax.
std::string PlanLineText(const PlanLine& line);

// One replay action: at step `step` the trundlet of slot `slot` gets
// action `action` (0-7 a skill, 8 the nuke).
struct ReplayAction {
    int step;
    int action;
    int slot;
};

// Writes a replay: the header text, then one "step action slot" line per action.
bool WriteReplay(const std::string& path, const std::vector<ReplayAction>& actions,
                 const std::string& header);

#endif
