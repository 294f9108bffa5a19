#pragma once

#include "app/LaunchOptions.h"

namespace anvil {

class Engine;
class FrontEnd;

// Starts the game the options ask for: opens the player's data folder, loads the texts of the
// chosen language, seeds the game's random numbers, starts the front end (windowed or
// headless) with its sound, builds the game scene, reads the play script and hands everything
// to the frame loop. Returns the process exit code; every failure on the way is one clear
// message. Called by main after the command line is read.
class GameLauncher {
 public:
  static int Launch(const LaunchOptions& options);

  // The window's hooks for a running game: losing focus pauses it, getting focus back resumes
  // it, closing the window saves and quits.
  static void ConnectWindowHooks(FrontEnd& front, Engine& engine);
};

}  // namespace anvil
