// The game's entry point: the window, or the headless runner with --headless.
#include <iostream>

#include "app/SixTrials.h"

int main(int argc, char** argv) { return app::RunSixTrials(argc, argv, std::cout, std::cerr); }
