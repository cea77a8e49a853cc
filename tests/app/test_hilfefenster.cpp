// The program's own help window: shows the page and follows its links.
#include <gtest/gtest.h>

#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <random>

#include "app/Hilfefenster.h"

namespace fs = std::filesystem;

// Writes two small pages that link to each other into a temporary folder and makes one round trip:
// open index.html, follow its link to masse.html, return with the HilfeZurueck button. Each stop
// is recognised by the end of the browser's source path, so the folder's random name does not
// matter.
TEST(Hilfefenster, SeiteUndVerweise) {
  std::random_device r;
  const fs::path ordner = fs::temp_directory_path() / ("skavio_hilfe_" + std::to_string(r()));
  fs::create_directories(ordner);
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the page
  // before the window reads it.
  std::ofstream(ordner / "index.html") << "<html><head><title>Inhalt</title></head><body>"
                                          "<a href=\"masse.html\">Masse</a></body></html>";
  std::ofstream(ordner / "masse.html") << "<html><head><title>Masse</title></head><body><p>Gewicht</p>"
                                          "<a href=\"index.html\">zurück</a></body></html>";

  skavio::app::Hilfefenster w;
  w.SeiteZeigen(ordner / "index.html");
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.browser()->source().toLocalFile().endsWith(QStringLiteral("index.html")));
  EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("Inhalt")));

  // The link, reached with the keyboard as with the mouse, opens the other page.
  w.browser()->setFocus();
  // Tab selects the first link of the page, here the only one, and Return then activates it.
  QTest::keyClick(w.browser(), Qt::Key_Tab);
  QTest::keyClick(w.browser(), Qt::Key_Return);
  EXPECT_TRUE(w.browser()->source().toLocalFile().endsWith(QStringLiteral("masse.html")));
  EXPECT_TRUE(w.browser()->toPlainText().contains(QStringLiteral("Gewicht")));
  auto* zurueck = w.findChild<QToolButton*>(QStringLiteral("HilfeZurueck"));
  // Fatal, because the pointer is dereferenced next.
  ASSERT_NE(zurueck, nullptr);
  EXPECT_TRUE(zurueck->isEnabled());
  zurueck->click();
  EXPECT_TRUE(w.browser()->source().toLocalFile().endsWith(QStringLiteral("index.html")));
  fs::remove_all(ordner);
}
