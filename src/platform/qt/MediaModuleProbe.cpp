// Loads the media module the way the desktop host does, from wherever this program runs: the
// install check copies it into an installed bin/ to see that the module is found from there.

#include "platform/qt/QtMediaModule.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QString error;
    if (!pk::QtMediaModule::load(&error)) {
        std::fprintf(stderr, "media module: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("media module: %s\n", qPrintable(pk::QtMediaModule::path()));
    return 0;
}
