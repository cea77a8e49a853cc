// The main window at the sizes people use, from a small 1024 x 640 screen to 1920 x 1080: every text
// is shown whole (measured with the widget's own font), nothing overlaps, the input panel needs no
// scrolling, the chart keeps a usable height. Narrower windows wrap the tool strip and scroll the
// input panel instead of squeezing them.
// With SKAVIO_BILDSCHIRMFOTO=<file> the window at 1280 x 800 after "Neuer Flügel" is also saved as a
// picture, with SKAVIO_BILDSCHIRMFOTO_1024=<file> the window at 1024 x 640.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <QAction>
#include <QToolButton>
#include <filesystem>

#include "Fensterhilfe.h"
#include "app/Bildflaeche.h"
#include "app/Fenstergroesse.h"

namespace skavio::app::test {
namespace {

QRect imFenster(QWidget* w, QWidget* fenster) {
  return QRect(w->mapTo(fenster, QPoint(0, 0)), w->size());
}

std::string name(QWidget* c) {
  return c->objectName().toStdString() + " " + c->metaObject()->className();
}

// The width the widget has for its text, as its style lays it out, and the text itself;
// widgets without a text of their own give -1.
std::pair<int, QString> textplatz(QWidget* c) {
  QStyle* s = c->style();
  if (auto* l = qobject_cast<QLabel*>(c)) {
    if (l->text().isEmpty() || l->wordWrap()) return {-1, {}};
    return {l->contentsRect().width() - 2 * std::max(l->margin(), 0), l->text()};
  }
  if (auto* k = qobject_cast<QCheckBox*>(c); k || qobject_cast<QRadioButton*>(c)) {
    QStyleOptionButton o;
    o.initFrom(c);
    o.text = qobject_cast<QAbstractButton*>(c)->text();
    const auto teil = k ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
    return {s->subElementRect(teil, &o, c).width(), o.text};
  }
  if (auto* b = qobject_cast<QPushButton*>(c)) {
    QStyleOptionButton o;
    o.initFrom(c);
    o.text = b->text();
    return {s->subElementRect(QStyle::SE_PushButtonContents, &o, c).width(), o.text};
  }
  if (auto* t = qobject_cast<QToolButton*>(c)) {
    if (t->toolButtonStyle() == Qt::ToolButtonIconOnly || t->text().isEmpty()) return {-1, {}};
    return {t->contentsRect().width() - s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, c), t->text()};
  }
  if (auto* g = qobject_cast<QGroupBox*>(c)) {
    // the title may use the whole width of the box but its frame
    return {g->width() - 2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, c), g->title()};
  }
  return {-1, {}};
}

// Every entry of a list fits its field: none is cut when chosen.
void ListeneintraegePruefen(QComboBox* c) {
  QStyleOptionComboBox o;
  o.initFrom(c);
  o.editable = c->isEditable();
  const int platz =
      c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c).width();
  for (int i = 0; i < c->count(); ++i)
    EXPECT_LE(c->fontMetrics().horizontalAdvance(c->itemText(i)), platz)
        << name(c) << " " << c->itemText(i).toStdString();
}

// rollt: the input panel may be wider than the window (it scrolls); its parts are then only checked
// for whole texts and overlaps, not for standing inside the window.
void LayoutPruefen(QWidget* fenster, bool rollt = false) {
  const QSize groesse = fenster->size();
  SCOPED_TRACE(std::to_string(groesse.width()) + "x" + std::to_string(groesse.height()));
  std::vector<QWidget*> sichtbar;
  for (QWidget* c : fenster->findChildren<QWidget*>())
    if (c->isVisible() && !c->isWindow()) sichtbar.push_back(c);
  ASSERT_GT(sichtbar.size(), 100u);

  QWidget* rollbereich = fenster->findChild<QScrollArea*>("Rollbereich");
  for (QWidget* c : sichtbar) {
    if (!rollt || !rollbereich->isAncestorOf(c)) {
      EXPECT_TRUE(fenster->rect().contains(imFenster(c, fenster))) << name(c);
      // inside its parent: nothing is clipped by the box it stands in
      EXPECT_TRUE(c->parentWidget()->rect().contains(c->geometry())) << name(c);
    }
    if (auto [platz, text] = textplatz(c); platz >= 0) {
      EXPECT_GE(platz, c->fontMetrics().horizontalAdvance(text))
          << name(c) << " \"" << text.toStdString() << "\"";
    }
    if (auto* liste = qobject_cast<QComboBox*>(c)) ListeneintraegePruefen(liste);
  }
  // siblings do not overlap (a field over its unit, a label over the next box)
  for (size_t i = 0; i < sichtbar.size(); ++i)
    for (size_t j = i + 1; j < sichtbar.size(); ++j) {
      QWidget *a = sichtbar[i], *b = sichtbar[j];
      if (a->parentWidget() != b->parentWidget()) continue;
      EXPECT_FALSE(imFenster(a, fenster).intersects(imFenster(b, fenster))) << name(a) << " / " << name(b);
    }
}

// The window as a picture for the README (when a file is given): with SKAVIO_BILDSCHIRMFOTO_FLUEGEL=<wing
// file> it shows that wing with gamma, ca and the gamma axis.
void FotoSpeichern(Fenster& w, const QByteArray& foto) {
  if (foto.isEmpty()) return;
  const QByteArray fluegel = qgetenv("SKAVIO_BILDSCHIRMFOTO_FLUEGEL");
  if (!fluegel.isEmpty()) {
    w.ui.dateien = {std::filesystem::path(fluegel.toStdString())};
    w.f->Fluegelladen1->trigger();
    for (int nr : {7, 11, 25})
      if (!w.f->schaltleiste().SpeedButton[nr]->isChecked()) w.f->schaltleiste().SpeedButton[nr]->click();
    if (w.f->schaltleiste().SpeedButton[19]->isChecked()) w.f->schaltleiste().SpeedButton[19]->click();
    QApplication::processEvents();
  }
  EXPECT_TRUE(w.f->grab().save(QString::fromLocal8Bit(foto)));
}

class FensterGroesse : public ::testing::TestWithParam<QSize> {};

TEST_P(FensterGroesse, AllesLesbarNichtsUeberdeckt) {
  Fenster w;
  w.neuerFluegel();
  w.f->resize(GetParam());
  QApplication::processEvents();
  ASSERT_EQ(w.f->size(), GetParam());
  LayoutPruefen(w.f.get());

  // the input panel stands whole: no scroll bar from 1024 pixels up
  auto* rollbereich = w.f->findChild<QScrollArea*>("Rollbereich");
  ASSERT_TRUE(rollbereich);
  EXPECT_EQ(rollbereich->horizontalScrollBar()->maximum(), 0);
  EXPECT_FALSE(rollbereich->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(rollbereich->viewport()->rect().contains(QRect(QPoint(), w.f->eingabe().minimumSizeHint())));
  // the chart keeps a usable height
  EXPECT_GE(w.f->grafikbereich().diagrammBild->height(), 230);
  if (GetParam() == QSize(1024, 640)) FotoSpeichern(w, qgetenv("SKAVIO_BILDSCHIRMFOTO_1024"));
}

INSTANTIATE_TEST_SUITE_P(Groessen, FensterGroesse,
                         ::testing::Values(QSize(1024, 640), QSize(1366, 768), QSize(1280, 800),
                                           QSize(1920, 1080)),
                         [](const auto& info) {
                           return std::to_string(info.param.width()) + "x" +
                                  std::to_string(info.param.height());
                         });

TEST(Fensterlayout, HauptfensterBei1280x800) {
  Fenster w;
  w.neuerFluegel();
  w.f->resize(1280, 800);
  QApplication::processEvents();
  QWidget* fenster = w.f.get();
  ASSERT_LE(fenster->minimumSizeHint().width(), 1280);
  ASSERT_LE(fenster->minimumSizeHint().height(), 800);
  ASSERT_EQ(fenster->size(), QSize(1280, 800));

  std::vector<QGroupBox*> gruppen;
  for (QWidget* c : fenster->findChildren<QWidget*>()) {
    if (!c->isVisible() || c->isWindow()) continue;
    const std::string name = c->objectName().toStdString() + " " + c->metaObject()->className();
    EXPECT_TRUE(fenster->rect().contains(imFenster(c, fenster))) << name;
    if (auto* knopf = qobject_cast<QPushButton*>(c)) {
      // push buttons may be narrower than the style's usual 80 pixels, not narrower than their text
      EXPECT_GE(c->width(), c->fontMetrics().horizontalAdvance(knopf->text()) + 8) << name;
    } else if (qobject_cast<QAbstractButton*>(c) || qobject_cast<QLabel*>(c) || qobject_cast<QComboBox*>(c) ||
               qobject_cast<QGroupBox*>(c)) {
      EXPECT_GE(c->width(), c->minimumSizeHint().width()) << name;
      EXPECT_GE(c->height(), c->minimumSizeHint().height()) << name;
    }
    if (auto* g = qobject_cast<QGroupBox*>(c)) gruppen.push_back(g);
  }
  EXPECT_EQ(gruppen.size(), 15u);
  for (size_t i = 0; i < gruppen.size(); ++i)
    for (size_t j = i + 1; j < gruppen.size(); ++j)
      EXPECT_FALSE(imFenster(gruppen[i], fenster).intersects(imFenster(gruppen[j], fenster)))
          << gruppen[i]->title().toStdString() << " / " << gruppen[j]->title().toStdString();

  // the chart keeps most of the height
  EXPECT_GE(w.f->grafikbereich().diagrammBild->height(), 350);
  EXPECT_EQ(w.f->grafikbereich().achsenBild->height(), 16);
  EXPECT_EQ(w.f->grafikbereich().diagrammBild->bild.size(), w.f->grafikbereich().diagrammBild->size());

  FotoSpeichern(w, qgetenv("SKAVIO_BILDSCHIRMFOTO"));
}

TEST(Fensterlayout, SchmalesFensterBrichtUmUndRollt) {
  // Narrower than the layout is made for (a screen smaller than 1024 pixels): the tool strip takes
  // a second row, the input panel keeps its size and scrolls sideways.
  Fenster w;
  w.neuerFluegel();
  w.f->setMinimumSize(0, 0);
  w.f->resize(800, 640);
  QApplication::processEvents();
  ASSERT_EQ(w.f->width(), 800);
  Schaltleiste& s = w.f->schaltleiste();
  EXPECT_GT(s.knopf(Schalter::Ansicht3D)->y(), s.knopf(Schalter::Grundriss)->y());
  for (QToolButton* b : s.findChildren<QToolButton*>()) {
    if (!b->isVisible()) continue;
    EXPECT_TRUE(s.rect().contains(b->geometry())) << name(b);
    if (auto [platz, text] = textplatz(b); platz >= 0) {
      EXPECT_GE(platz, b->fontMetrics().horizontalAdvance(text));
    }
  }
  auto* rollbereich = w.f->findChild<QScrollArea*>("Rollbereich");
  ASSERT_TRUE(rollbereich);
  EXPECT_GT(rollbereich->horizontalScrollBar()->maximum(), 0);
  EXPECT_GE(w.f->eingabe().width(), w.f->eingabe().minimumSizeHint().width());
  // the scroll bar takes no room from the panel: its whole height stays visible
  EXPECT_GE(rollbereich->viewport()->height(), w.f->eingabe().minimumSizeHint().height());
  EXPECT_TRUE(w.f->rect().contains(imFenster(rollbereich, w.f.get())));
}

TEST(Fensterlayout, MindestgroesseUndStartgroesse) {
  // Free screen space (desktop panels taken off) -> size at start and smallest size. The title bar
  // and frame (up to 48 pixels high) must still fit beside the start size.
  struct Fall {
    QRect verfuegbar;
    QSize start, minimum;
  };
  for (const Fall& f : {Fall{QRect(0, 0, 1920, 1052), {1280, 800}, {1024, 640}},
                        Fall{QRect(0, 27, 1366, 741), {1280, 693}, {1024, 640}},
                        Fall{QRect(0, 0, 1366, 720), {1280, 672}, {1024, 640}},
                        Fall{QRect(0, 0, 1280, 800), {1264, 752}, {1024, 640}},
                        Fall{QRect(0, 0, 1024, 576), {1024, 528}, {1024, 528}}}) {
    SCOPED_TRACE(std::to_string(f.verfuegbar.width()) + "x" + std::to_string(f.verfuegbar.height()));
    EXPECT_EQ(Startgroesse(f.verfuegbar), f.start);
    EXPECT_EQ(Mindestgroesse(f.verfuegbar), f.minimum);
  }
  // The window takes them from its screen (never less than its layout needs), and its layout fits
  // into 1024 x 640.
  Fenster w;
  const QRect verfuegbar = QGuiApplication::primaryScreen()->availableGeometry();
  QApplication::processEvents();
  EXPECT_EQ(w.f->minimumWidth(), Mindestgroesse(verfuegbar).width());
  EXPECT_GE(w.f->minimumHeight(), Mindestgroesse(verfuegbar).height());
  EXPECT_LE(w.f->minimumSizeHint().width(), 1024);
  EXPECT_LE(w.f->minimumSizeHint().height(), 640);
  EXPECT_LE(w.f->minimumHeight(), 640);
  auto fenster = std::make_unique<Hauptfenster>(&w.ui);
  EXPECT_EQ(fenster->size(), Startgroesse(verfuegbar));
}

TEST(Fensterlayout, GrosseSchrift) {
  // A desktop with a larger font than the layout was planned for: the window grows in height rather
  // than cutting off the inputs, the captions and buttons grow with their texts, the panel scrolls.
  const QFont vorher = QApplication::font();
  QFont gross = vorher;
  gross.setPointSizeF(vorher.pointSizeF() * 1.25);
  QApplication::setFont(gross);
  {
    Fenster w;
    w.neuerFluegel();
    w.f->resize(1024, 640);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_EQ(w.f->width(), 1024);
    EXPECT_GT(w.f->height(), 640);
    EXPECT_GE(w.f->height(), w.f->minimumSizeHint().height());
    LayoutPruefen(w.f.get(), true);
    auto* rollbereich = w.f->findChild<QScrollArea*>("Rollbereich");
    EXPECT_GT(rollbereich->horizontalScrollBar()->maximum(), 0);
    EXPECT_GE(rollbereich->viewport()->height(), w.f->eingabe().minimumSizeHint().height());
  }
  QApplication::setFont(vorher);
}

}  // namespace
}  // namespace skavio::app::test
