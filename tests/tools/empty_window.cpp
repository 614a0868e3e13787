// empty_window: an empty 799 × 500 Qt window, the reference that first_map
// compares the game's start-up with.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(799, 500);
  window.show();
  return QApplication::exec();
}
