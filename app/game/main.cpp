// tovrin: the game. See App.h; `tovrin --help` lists the options.

#include <iostream>
#include <string>
#include <vector>

#include "app/game/App.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return tovrin::app::App(std::cout, std::cerr).Run(args);
}
