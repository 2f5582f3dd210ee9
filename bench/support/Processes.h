#pragma once
// Programs run as processes of their own, so that a floor (a minimal SDL2 program) or the game alone
// is measured without the benchmarks binary around it: its wall time from start to exit and its peak
// resident size.
#include <functional>
#include <string>
#include <vector>

namespace benchsupport {

struct ProcessRun {
    double seconds = 0;  // from the spawn until it exited
    double peakMiB = 0;  // its resident high-water mark, as it reported it (ReportPeak); 0: none
    int exitCode = -1;   // -1: it could not be started, or a signal ended it
};

// Runs the program (argv[0] is its path) with extra "NAME=value" entries in its environment, its
// errors thrown away, and waits for it. (The kernel's own count of a child's peak starts from its
// parent's size when it was started, so a child reports its peak itself.)
ProcessRun RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {});

// Prints the process's resident high-water mark as the last line RunProcess reads.
void ReportPeak();

// This benchmarks binary, to run one of its child roles (RunAsChild) in a process of its own.
std::string ThisProgram();

// A role this binary plays when started as `benchmarks --child=NAME ARGS...`: the game alone in a
// process, whose peak a parent reads. Registered from a benchmark's file at start-up.
using ChildRole = std::function<int(const std::vector<std::string>& args)>;
bool RegisterChildRole(const std::string& name, ChildRole role);
// The exit code of the role named in argv[1], or -1 when argv[1] names none.
int RunAsChild(int argc, char** argv);

// The median of the values (0 for none).
double Median(std::vector<double> values);

}  // namespace benchsupport
