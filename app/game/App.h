#pragma once
// App: the game executable. It parses the options, sets up the engine with the game's scenes
// and start-up hooks, runs the frame loop (headless, or with a window) and prints the run
// summary at exit.

#include <iosfwd>
#include <string>
#include <vector>

#include "app/game/AppOptions.h"

namespace tovrin::app {

class App {
  public:
    App(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

    /// Runs the game with the arguments after the program name; returns the exit status.
    int Run(const std::vector<std::string>& args);

  private:
    int RunGame(const AppOptions& options);

    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace tovrin::app
