// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the start-up benchmark: a bare Qt Widgets program showing one empty window.
// With --text the window shows one line of text, which adds what any window with text pays
// once (finding and loading a font); the benchmark prints it as a second point of comparison.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(352, 566); // about the main window's size, so painting costs alike
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
        (new QLabel(QStringLiteral("Digipeater APRS Vantrel v2.0"), &window))->move(8, 8);
    window.show();
    return app.exec();
}
