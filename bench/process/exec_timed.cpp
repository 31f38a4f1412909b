// SPDX-License-Identifier: GPL-3.0-or-later

// bench-exec-timed PROGRAM [ARGS...]: notes the CLOCK_MONOTONIC time in
// CALCULO_BENCH_T0_NS and execs PROGRAM in its place, so that the program's
// start-up probe can time itself from the exec.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench-exec-timed PROGRAM [ARGS...]\n");
    return 2;
  }
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  const long long ns = static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
  setenv("CALCULO_BENCH_T0_NS", std::to_string(ns).c_str(), 1);
  execv(argv[1], argv + 1);
  std::perror("bench-exec-timed: exec");
  return 127;
}
