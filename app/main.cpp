// Program start: one window, its Load event, then events until it closes.
#include "app/frmPairwickGame.h"
#include "app/random.h"
#include "platform/startup.h"
#include "ui/application.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (auto problem = platform::displayProblem(argc > 0 ? argv[0] : nullptr)) {
        std::fprintf(stderr, "%s\n", problem->c_str());
        return 1;
    }
    SystemRandom random;
    ui::Application app(argc, argv, random);
    frmPairwickGame game(app.services());
    game.LoadAndShow();
    return app.run();
}
