// Zibo the Brolk Man: one game per run of the program.

#include <QApplication>

#include "shell/qt/ProgramWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zibo::NameApplication();
    zibo::InstallTranslations(); // before any text is shown
    QApplication::setQuitOnLastWindowClosed(true);

    zibo::ProgramWindow program;
    program.Show();
    return QApplication::exec();
}
