/* Runs a command once, its output thrown away, and prints what the whole process cost:
   wall time from before fork to after wait (ns), user and system CPU time (us) and peak
   resident memory (KiB) of the child alone, and its exit status, on one line.
   Usage: misura_processo COMMAND [ARGUMENTS...] */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 2) {
        fputs("usage: misura_processo COMMAND [ARGUMENTS...]\n", stderr);
        return 2;
    }
    struct timespec inizio, fine;
    clock_gettime(CLOCK_MONOTONIC, &inizio);
    const pid_t pid = fork();
    if (pid < 0) {
        perror("fork");
        return 1;
    }
    if (pid == 0) {
        const int nulla = open("/dev/null", O_WRONLY);
        dup2(nulla, 1);
        dup2(nulla, 2);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    int stato = 0;
    struct rusage uso;
    if (wait4(pid, &stato, 0, &uso) < 0) {
        perror("wait4");
        return 1;
    }
    clock_gettime(CLOCK_MONOTONIC, &fine);
    const long long ns = (fine.tv_sec - inizio.tv_sec) * 1000000000LL + (fine.tv_nsec - inizio.tv_nsec);
    printf("%lld %ld %ld %ld %d\n", ns, uso.ru_utime.tv_sec * 1000000L + uso.ru_utime.tv_usec,
           uso.ru_stime.tv_sec * 1000000L + uso.ru_stime.tv_usec, uso.ru_maxrss,
           WIFEXITED(stato) ? WEXITSTATUS(stato) : 128 + WTERMSIG(stato));
    return 0;
}
