// Vorlan: a small interactive modeller of polyhedral objects.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <exception>

#include "app/UQel.h"
#include "app/lineaordenes.h"
#include "app/principal.h"

namespace {

QStringList argumentosde(int argc, char* argv[]) {
  QStringList lista;
  for (int i = 1; i < argc; ++i) lista << QString::fromLocal8Bit(argv[i]);
  return lista;
}

}  // namespace

int main(int argc, char* argv[]) {
  // The usage and the version need no display: they are answered before Qt starts.
  const vorlan::Pedido antes = vorlan::leerpedido(argumentosde(argc, argv));
  if (antes.que == vorlan::Pedido::Que::ayuda || antes.que == vorlan::Pedido::Que::version) {
    (void)std::fputs(antes.texto.toLocal8Bit().constData(), stdout);
    return 0;
  }
  QApplication aplicacion(argc, argv);
  // Qt has taken its own options out of the arguments by now.
  const vorlan::Pedido pedido = vorlan::leerpedido(QApplication::arguments().mid(1));
  if (pedido.que == vorlan::Pedido::Que::error) {
    (void)std::fprintf(stderr, "vorlan: %s\n", pedido.texto.toLocal8Bit().constData());
    return 2;
  }
  try {
    auto form1 = vorlan::iniciarventanas();
    form1->show();
    form1->iniciardiario(vorlan::carpetadiarios());
    // `vorlan FILE` opens FILE as "Abrir" would; a refusal shows over an empty model.
    if (!pedido.archivo.isEmpty()) form1->abrirarchivo(pedido.archivo);
    return aplicacion.exec() == 0 ? 0 : 1;
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, "Vorlan", QString::fromUtf8(e.what()));
    return 1;
  }
}
