/*
 * Launches a program with its output on a pipe, times it until it is reaped, and picks its memory
 * figure out of the text it printed. The two ends meet in one line of text: the child prints it
 * through ReportPeak and RunProcess parses it. Child roles live in a name-to-function map that
 * must be filled before main calls RunAsChild.
 */
#include "support/Processes.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string_view>

extern char** environ;

namespace benchsupport {

ProcessRun RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv) {
    ProcessRun run;
    // The extra entries go in first and inherited ones of the same name are skipped: with "A=1"
    // passed, an inherited "A=0" is dropped.
    std::vector<std::string> environment(extraEnv);
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        const bool replaced = std::any_of(extraEnv.begin(), extraEnv.end(), [&](const std::string& extra) {
            return extra.substr(0, extra.find('=')) == name;
        });
        if (!replaced) environment.push_back(text);
    }
    // These pointers borrow from argv and environment, so neither may change before the spawn.
    std::vector<char*> args, env;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : environment)
        env.push_back(const_cast<char*>(e.c_str()));
    env.push_back(nullptr);

    int output[2];
    if (pipe(output) != 0) return run;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&files, output[0]);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int failed = posix_spawn(&child, args[0], &files, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&files);
    // The parent's write end must be closed, or the read loop would never see end of file.
    close(output[1]);
    std::string printed;
    if (!failed) {
        char buffer[4096];
        // Drained before waiting, since a child blocked on a full pipe would never exit.
        for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;)
            printed.append(buffer, static_cast<size_t>(n));
    }
    close(output[0]);
    if (failed) return run;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    constexpr std::string_view kPeak = "peak_kib ";
    // The last match counts, so earlier output cannot shadow it; "peak_kib 2048" gives 2.0.
    if (const size_t at = printed.rfind(kPeak); at != std::string::npos)
        run.peakMiB = std::stod(printed.substr(at + kPeak.size())) / 1024.0;
    return run;
}

void ReportPeak() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) std::printf("peak_kib %ld\n", std::stol(line.substr(6)));
    std::fflush(stdout);
}

std::string ThisProgram() {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).string();
}

namespace {
// Built on first use, so static initialisers in other files can register in any order.
std::map<std::string, ChildRole>& Roles() {
    static std::map<std::string, ChildRole> roles;
    return roles;
}
}  // namespace

bool RegisterChildRole(const std::string& name, ChildRole role) {
    Roles()[name] = std::move(role);
    return true;
}

int RunAsChild(int argc, char** argv) {
    constexpr std::string_view kFlag = "--child=";
    // Main reads a negative code as "not a child", so roles must return 0 or more.
    if (argc < 2 || std::string_view(argv[1]).substr(0, kFlag.size()) != kFlag) return -1;
    auto it = Roles().find(std::string(argv[1] + kFlag.size()));
    if (it == Roles().end()) return 2;
    return it->second(std::vector<std::string>(argv + 2, argv + argc));
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    // For {4, 1, 3, 2}, middle is 2 and the result (2 + 3) / 2 = 2.5.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace benchsupport
