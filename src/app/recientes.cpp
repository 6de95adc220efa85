// The recent files' menu, filled from the settings.
#include "app/recientes.h"

#include <QDir>
#include <QFileInfo>

#include "app/ajustes.h"
#include "escena/ventana.h"

namespace vorlan {

namespace {

// "&1 ~/modelos/casa.obj": the number is the entry's access key, and an ampersand of the
// name stays one.
QString textoentrada(int numero, QString ruta) {
  const QString casa = QDir::homePath();
  if (ruta.startsWith(casa + "/")) ruta = "~" + ruta.mid(casa.size());
  return QString("&%1 %2").arg(numero).arg(ruta.replace("&", "&&"));
}

}  // namespace

MenuRecientes::MenuRecientes(const QString& titulo, QWidget* padre,
                             std::function<void(const QString&)> abrir,
                             std::function<Dialogos&()> dialogos)
    : QMenu(titulo, padre), abrir_(std::move(abrir)), dialogos_(std::move(dialogos)) {
  // Another window of the program may have changed the list meanwhile.
  connect(this, &QMenu::aboutToShow, this, &MenuRecientes::rehacer);
  rehacer();
}

void MenuRecientes::rehacer() {
  clear();
  const QStringList archivos = archivosrecientes();
  for (int i = 0; i < archivos.size(); ++i) {
    const QString& archivo = archivos[i];
    QAction* a = addAction(textoentrada(i + 1, archivo));
    // Once the menu is done with its action: opening a file rebuilds the menu.
    connect(
        a, &QAction::triggered, this, [this, archivo] { elegir(archivo); }, Qt::QueuedConnection);
  }
  setEnabled(!archivos.isEmpty());
}

void MenuRecientes::elegir(const QString& archivo) {
  if (QFileInfo::exists(archivo)) return abrir_(archivo);
  quitarreciente(archivo);
  rehacer();
  const QString texto = "El archivo «" + archivo + "» ya no existe y se quita de la lista";
  dialogos_().mensaje(texto.toStdString(), "Abrir reciente");
}

}  // namespace vorlan
