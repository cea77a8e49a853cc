/*
 * Turns the free area of a screen into window sizes and positions, and keeps a window's minimum in
 * step with its layout. The size and position functions work on plain rectangles; the functions
 * taking a widget feed them with the area from FreierPlatz and apply the result.
 * MindestgroesseHalten is different: it sets a fixed floor once, then leaves behind an event
 * filter that raises or lowers the minimum whenever the central widget is resized or laid out
 * anew.
 */
#include "app/Fenstergroesse.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace skavio::app {

namespace {
// Title bar and frame of the usual desktops, kept free around the window's own area.
constexpr QSize Rahmen(16, 48);
// Watches the central widget; once its size or layout changed, it checks the window's minimum after
// the layouts have settled.
class Groessenwaechter : public QObject {
 public:
  Groessenwaechter(QMainWindow* fenster, QSize boden) : QObject(fenster), fenster_(fenster), boden_(boden) {
    // The central widget must already be set here, and pruefen() also needs it to have a layout.
    fenster->centralWidget()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // geplant_ folds a burst of events into one check per pass of the event loop.
    if ((e->type() == QEvent::Resize || e->type() == QEvent::LayoutRequest) && !geplant_) {
      geplant_ = true;
      QTimer::singleShot(0, this, [this] {
        geplant_ = false;
        pruefen();
      });
    }
    return QObject::eventFilter(o, e);
  }

 private:
  void pruefen() {
    QWidget* mitte = fenster_->centralWidget();
    const int noetig = mitte->layout()->minimumHeightForWidth(mitte->width());
    // Negative means the layout's height does not depend on its width, so the floor stays as it
    // is.
    if (noetig < 0) return;
    // Window height minus central height is what menus and bars take. With 800, 720 and a need of
    // 650 the minimum becomes 80 + 650 = 730.
    const QSize minimum(boden_.width(),
                        std::max(boden_.height(), fenster_->height() - mitte->height() + noetig));
    // Setting a minimum can resize the window and lead back here; the comparison ends that circle.
    if (fenster_->minimumSize() != minimum) fenster_->setMinimumSize(minimum);
  }

  QMainWindow* fenster_;
  QSize boden_;
  bool geplant_ = false;
};

}  // namespace

void MindestgroesseHalten(QMainWindow* fenster, QSize boden) {
  fenster->setMinimumSize(boden);
  // The window owns the filter as its child and deletes it.
  new Groessenwaechter(fenster, boden);
}

QSize Mindestgroesse(const QRect& verfuegbar) {
  return QSize(1024, 640).boundedTo(verfuegbar.size() - QSize(0, Rahmen.height()));
}

QSize Fenstergroesse(QSize wunsch, const QRect& verfuegbar) {
  // The lower bound of 1 x 1 keeps the size valid when the free area is smaller than the frame.
  return wunsch.boundedTo(verfuegbar.size() - Rahmen).expandedTo(QSize(1, 1));
}

QRect FreierPlatz(const QWidget* fenster) {
  QScreen* bildschirm = fenster && fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
  return bildschirm ? bildschirm->availableGeometry() : QRect(0, 0, 1920, 1080);
}

void FensterEinpassen(QWidget* fenster, QSize wunsch) {
  fenster->resize(Fenstergroesse(wunsch, FreierPlatz(fenster)));
}

QPoint PositionImPlatz(const QRect& rahmen, const QRect& verfuegbar) {
  // QRect::right() is the last pixel inside, hence the + 1. With free pixels 0 to 1919, a frame
  // 800 wide at 1500 moves to 1120. The outer max wins for a frame that is too wide, so its left
  // edge stays visible.
  const int x = std::max(verfuegbar.left(), std::min(rahmen.left(), verfuegbar.right() + 1 - rahmen.width()));
  const int y = std::max(verfuegbar.top(), std::min(rahmen.top(), verfuegbar.bottom() + 1 - rahmen.height()));
  return {x, y};
}

void FensterImBildschirm(QWidget* fenster) {
  fenster->move(PositionImPlatz(fenster->frameGeometry(), FreierPlatz(fenster)));
}

QSize Startgroesse(const QRect& verfuegbar) {
  // The minimum is applied last and wins: on a free width of 1024 the frame would leave 1008,
  // which goes back up to 1024.
  return QSize(1280, 800).boundedTo(verfuegbar.size() - Rahmen).expandedTo(Mindestgroesse(verfuegbar));
}

}  // namespace skavio::app
