/*
 * Exits with the command line's answer when there is one; otherwise prepares the session bus and
 * display, configures the application, shows the main window and runs its event loop.
 */
#include "commandline.h"
#include "formbmi.h"
#include "startup.h"

#include "platform/display.h"
#include "platform/sessionbus.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const std::optional<int> answered = answerCommandLine(argc, argv))
        return *answered;
    avoidSilentSessionBus();
    const std::unique_ptr<QApplication> application = openDisplay(argc, argv);
    configureApplication();
    auto *mainWindow = new FormBMI;
    mainWindow->Show();
    return application->exec();
}
