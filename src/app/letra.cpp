// The windows' face and Qt's Spanish translation.
#include "app/letra.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vorlan {

QFont letraventanas(int pixeles) {
  QFont letra("Liberation Sans");
  // In pixels, not points, so the height does not follow the screen's dots per inch.
  letra.setPixelSize(pixeles);
  return letra;
}

void traducirqt() {
  constexpr const char* nombre = "qtbase_es";
  // The translator's name marks the work as done; it stays even when loading fails, so later calls
  // do not try again.
  if (qApp->findChild<QTranslator*>(nombre)) return;
  auto* traductor = new QTranslator(qApp);
  traductor->setObjectName(nombre);
  if (traductor->load(nombre, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(traductor);
}

}  // namespace vorlan
