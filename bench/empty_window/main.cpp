// What Penwick's start is measured against: a main window of the same size with nothing in it.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QMainWindow window;
    window.setGeometry(40, 40, 1280, 700);
    window.show();
    return QApplication::exec();
}
