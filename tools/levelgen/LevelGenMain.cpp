// glimmer_levelgen: see LevelGenCommand.h.
#include <iostream>
#include <string>
#include <vector>

#include "tools/levelgen/LevelGenCommand.h"

// Hands the arguments after the program name to RunLevelGen and returns its exit code.
int main(int argc, char** argv) {
    return Nalvo2::RunLevelGen(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
