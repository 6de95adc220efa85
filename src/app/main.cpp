// Vorlan: a small interactive modeller of polyhedral objects.
#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "app/UQel.h"
#include "app/principal.h"

int main(int argc, char* argv[]) {
  QApplication aplicacion(argc, argv);
  try {
    auto form1 = vorlan::iniciarventanas();
    form1->show();
    form1->iniciardiario(vorlan::carpetadiarios());
    // `vorlan FILE` opens FILE as "Abrir" would; a refusal shows over an empty model.
    const QStringList argumentos = QApplication::arguments();
    if (argumentos.size() > 1) form1->abrirarchivo(argumentos[1]);
    return aplicacion.exec() == 0 ? 0 : 1;
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, "Vorlan", QString::fromUtf8(e.what()));
    return 1;
  }
}
