/* Runs a command once, its output thrown away, and prints what the whole process cost:
   wall time from before the child is started to after wait (ns), user and system CPU time
   (us) and peak resident memory (KiB) of the child alone, and its exit status, on one line.
   The child is started with posix_spawn, which shares this process's memory until exec
   instead of copying its page tables (as fork does): what the runner costs to start a
   child stays out of the child's figures as far as it can.
   Usage: misura_processo COMMAND [ARGUMENTS...] */
#define _GNU_SOURCE
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

int main(int argc, char** argv)
{
    if (argc < 2) {
        fputs("usage: misura_processo COMMAND [ARGUMENTS...]\n", stderr);
        return 2;
    }
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_addopen(&azioni, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&azioni, 1, 2);
    struct timespec inizio, fine;
    clock_gettime(CLOCK_MONOTONIC, &inizio);
    pid_t pid;
    const int errore = posix_spawnp(&pid, argv[1], &azioni, NULL, argv + 1, environ);
    if (errore != 0) {
        fprintf(stderr, "posix_spawnp %s: %s\n", argv[1], strerror(errore));
        return 1;
    }
    int stato = 0;
    struct rusage uso;
    if (wait4(pid, &stato, 0, &uso) < 0) {
        perror("wait4");
        return 1;
    }
    clock_gettime(CLOCK_MONOTONIC, &fine);
    const long long ns =
        (fine.tv_sec - inizio.tv_sec) * 1000000000LL + (fine.tv_nsec - inizio.tv_nsec);
    printf("%lld %ld %ld %ld %d\n", ns, uso.ru_utime.tv_sec * 1000000L + uso.ru_utime.tv_usec,
           uso.ru_stime.tv_sec * 1000000L + uso.ru_stime.tv_usec, uso.ru_maxrss,
           WIFEXITED(stato) ? WEXITSTATUS(stato) : 128 + WTERMSIG(stato));
    return 0;
}
