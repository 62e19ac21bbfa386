#pragma once

#include <string>
#include <vector>

// What a finished child process left: its exit code (-1 when a signal ended it) and all it wrote to stdout.
struct ChildOutcome {
    int exitCode = -1;
    std::string output;
};

// Runs a program (found on PATH when given without a folder), waits until it ends and its output closes.
ChildOutcome runProgram(const std::vector<std::string>& arguments);
