// SPDX-License-Identifier: GPL-3.0-or-later
// The floor that the program's start-up, memory and idle cost are measured against: the least
// a Qt desktop window of the same kind does (a menu bar, a status bar, a 100 ms timer).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.menuBar()
        ->addMenu(QStringLiteral("&File"))
        ->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    auto *label = new QLabel(&window);
    window.setCentralWidget(label);
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    // Each tick writes the label's text again, unchanged, as a window that polls and finds
    // nothing new does; a text that changed every tick would repaint the window ten times a
    // second, which an idle program does not (that costs some 0.7 % of a core under Xvfb).
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, label,
                     [label] { label->setText(QString::number(0)); });
    timer.start(100);
    window.resize(878, 465);
    window.show();
    return QApplication::exec();
}
