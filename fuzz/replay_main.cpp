// Runs a fuzz target over a folder of inputs, without libFuzzer.

#include "fuzz/fuzz_target.h"
#include "tests/support/files.h"

#include <iostream>
#include <vector>

int main(int argc, char** argv)
{
    fuzz::Require(argc == 2, "the one argument names a folder of inputs");
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        std::cout << entry.path().filename().string() << std::endl;
        const std::string text = test::ReadFile(entry.path());
        // A block of the exact size lets the address sanitizer see a read beyond the input.
        const std::vector<uint8_t> bytes(text.begin(), text.end());
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        ++replayed;
    }
    fuzz::Require(replayed > 0, "the folder holds inputs");
}
