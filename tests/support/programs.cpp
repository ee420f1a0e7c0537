/*
 * Runs a program through posix_spawn and returns its exit code with all it wrote. Both streams go
 * to files in a temporary folder, which are read once the program has ended; unlike a pipe, a file
 * can't fill up and block the child.
 */
#include "tests/support/programs.h"

#include "tests/support/files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

namespace test {

ProgramResult RunProgram(std::vector<std::string> arguments)
{
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    // The argument array must end with a null pointer.
    pointers.push_back(nullptr);

    const TempFolder folder;
    const std::filesystem::path output = folder / "output";
    const std::filesystem::path errors = folder / "errors";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT, 0600);
    pid_t child = 0;
    const int error = posix_spawn(&child, pointers.front(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself and need not set errno.
    if (error != 0)
        throw std::system_error(error, std::generic_category(), arguments.front());

    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(output), ReadFile(errors)};
}

} // namespace test
