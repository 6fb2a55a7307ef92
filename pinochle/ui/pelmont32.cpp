// pelmont32: the pinochle program. The splash window refuses a second copy and runs the main
// window's start-up once it shows.
#include "framework/ui/program_main.h"
#include "pinochle/engine/game.h"
#include "pinochle/ui/intro.h"
#include "pinochle/ui/main_window.h"

int main(int argc, char** argv) {
  return framework::RunProgram<pinochle::Game, pinochle_ui::Main>(argc, argv, pinochle_ui::ProgramName,
                                                                  &pinochle_ui::ShowIntro,
                                                                  framework::IntroStart::BeforeEventLoop);
}
