// A bare Qt window, the least a Qt Widgets program costs to show one: a
// plain 387 x 481 window, the game's size, with nothing in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare");
    window.setFixedSize(387, 481);
    window.show();
    return app.exec();
}
