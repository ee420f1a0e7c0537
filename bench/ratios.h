#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bench {

/// Our way of doing a job, and the yardstick that it is held against.
struct Comparison {
    std::string name;
    std::function<void()> ours;
    std::function<void()> yardstick;
};

struct Options {
    int repetitions = 9;
    bool printsGeometricMean = false;
};

/// A benchmark program's `main`: times both sides of every comparison in interleaved repetitions, then prints our time
/// over the yardstick's. Each side counts with its fastest repetition, since noise only ever adds time.
int RunComparisons(int argc, char** argv, const std::string& title, const std::vector<Comparison>& comparisons,
                   const Options& options = {});

} // namespace bench
