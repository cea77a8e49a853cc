// Qt's own dialogs speak German once the translations are loaded.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include "app/Uebersetzung.h"

// Loads Qt's German texts into the running application and reads them back from a button box, a
// file dialog and a colour dialog. The load has to come first, because the dialogs take their
// labels when they are built. The label checks are EXPECTs, so a wrong text does not skip the
// cleanup at the end, which takes the translator out again for later tests in the same process.
TEST(Uebersetzung, QtDialogeAufDeutsch) {
  QTranslator* t = skavio::app::QtUebersetzungLaden(*QCoreApplication::instance());
  ASSERT_NE(t, nullptr) << "Qt-Übersetzungen fehlen (Paket qt6-translations-l10n)";

  // Buttons of every dialog box.
  QDialogButtonBox knoepfe(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save |
                           QDialogButtonBox::Open);
  auto text = [&](QDialogButtonBox::StandardButton b) {
    // Qt marks the keyboard shortcut with '&' inside the label, so it is removed before comparing.
    return knoepfe.button(b)->text().remove(QLatin1Char('&'));
  };
  EXPECT_EQ(text(QDialogButtonBox::Cancel), QStringLiteral("Abbrechen"));
  EXPECT_EQ(text(QDialogButtonBox::Save), QStringLiteral("Speichern"));
  EXPECT_EQ(text(QDialogButtonBox::Open), QStringLiteral("Öffnen"));

  // Qt's own file dialog (as used where the desktop offers none): no English label left.
  QFileDialog datei(nullptr, QStringLiteral("Daten laden"));
  // A native dialog has no Qt child widgets to search; this option makes Qt build its own labels
  // and buttons.
  datei.setOption(QFileDialog::DontUseNativeDialog);
  QStringList texte;
  for (const QLabel* l : datei.findChildren<QLabel*>()) texte << l->text();
  for (const QPushButton* b : datei.findChildren<QPushButton*>()) texte << b->text();
  // The separator keeps two neighbouring labels from forming a match together.
  const QString alle = texte.join(QLatin1Char('|'));
  for (const char* englisch : {"Look in", "File name", "Files of type", "Cancel", "Open"})
    EXPECT_FALSE(alle.contains(QLatin1String(englisch))) << englisch << " in " << alle.toStdString();
  EXPECT_TRUE(alle.contains(QStringLiteral("Abbrechen"))) << alle.toStdString();
  // SKAVIO_BILDSCHIRMFOTO_DATEI=<file>: the file dialog as a picture for the README
  if (const QByteArray foto = qgetenv("SKAVIO_BILDSCHIRMFOTO_DATEI"); !foto.isEmpty()) {
    datei.setNameFilter(QStringLiteral("Flugzeugdaten *.flg (*.flg)"));
    datei.resize(640, 400);
    datei.show();
    EXPECT_TRUE(datei.grab().save(QString::fromLocal8Bit(foto)));
  }

  QColorDialog farbe;
  farbe.setOption(QColorDialog::DontUseNativeDialog);
  EXPECT_NE(farbe.windowTitle(), QStringLiteral("Select Color"));

  // Detached before deletion, so the application keeps no pointer to it.
  QCoreApplication::removeTranslator(t);
  delete t;
}
