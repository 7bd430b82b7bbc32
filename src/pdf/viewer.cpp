// OpenDoc: hands the finished file to the desktop's default PDF viewer.
#include "pdf/clsPDFCreator.h"

#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>

extern char** environ;

namespace orvanta::pdf {

void clsPDFCreator::OpenDoc() const
{
    RequireState({WriterState::Closed}, "OpenDoc");
    // The path goes to the opener as one argument, never through a shell; made absolute so
    // that a name beginning with "-" cannot pass for an option.
    const std::string path = std::filesystem::absolute(OutputFileName).string();
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(path.c_str()), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    // The opener is named first, in quotes: when it is missing, it is what the user must
    // be told of, not the PDF.
    if (error != 0)
        throw std::system_error(error, std::generic_category(),
                                "cannot start \"" + program + "\" to show " + path);
    // Nobody waits for the viewer, but its opener must not linger as a zombie.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
}

} // namespace orvanta::pdf
