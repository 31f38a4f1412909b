// SPDX-License-Identifier: GPL-3.0-or-later

// calculo-sim: plays the game core from commands on standard input, one per
// line, and writes one JSON line per command (the protocol is in Simulator.h).

#include <iostream>
#include <string>

#include "Simulator.h"

int main(int argc, char** argv) {
  if (argc > 1) {
    std::cerr << "usage: " << argv[0] << " < commands\n"
              << "commands: seed N | draws V... | set kind|max|level V | show | start |\n"
              << "          finish | pause | play | checktick | tick K | key C\n";
    return std::string(argv[1]) == "--help" ? 0 : 2;
  }
  std::ios::sync_with_stdio(false);
  sim::Simulator simulator;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::cout << simulator.Execute(line) << '\n';
    // Flush each reply, so a driver can talk to the simulator line by line.
    std::cout.flush();
  }
  return 0;
}
