// The program's settings through QSettings, each change written through to the file.
#include "app/ajustes.h"

#include <QFileInfo>
#include <QSettings>

namespace vorlan {

namespace {

constexpr const char* claverecientes = "recientes";
constexpr const char* clavecarpeta = "carpeta";

QString clavegeometria(const QString& ventana) {
  return "geometria/" + ventana;
}

QString clavesitio(const QString& ventana) {
  return "sitio/" + ventana;
}

// A change written at once; a settings file that cannot be written is left without a word,
// as the program goes on without it.
void escribir(const QString& clave, const QVariant& valor) {
  QSettings s("vorlan", "vorlan");
  s.setValue(clave, valor);
  s.sync();
}

QVariant leer(const QString& clave) {
  return QSettings("vorlan", "vorlan").value(clave);
}

}  // namespace

QStringList archivosrecientes() {
  return leer(claverecientes).toStringList();
}

void agregarreciente(const QString& archivo) {
  const QString entero = QFileInfo(archivo).absoluteFilePath();
  QStringList lista = archivosrecientes();
  lista.removeAll(entero);
  lista.prepend(entero);
  escribir(claverecientes, lista.mid(0, maximorecientes));
}

void quitarreciente(const QString& archivo) {
  QStringList lista = archivosrecientes();
  lista.removeAll(archivo);
  escribir(claverecientes, lista);
}

QString carpetaarchivos() {
  return leer(clavecarpeta).toString();
}

void fijarcarpetaarchivos(const QString& carpeta) {
  escribir(clavecarpeta, carpeta);
}

QByteArray geometriaguardada(const QString& ventana) {
  return leer(clavegeometria(ventana)).toByteArray();
}

void guardargeometria(const QString& ventana, const QByteArray& geometria) {
  escribir(clavegeometria(ventana), geometria);
}

std::optional<QPoint> sitioguardado(const QString& ventana) {
  const QVariant v = leer(clavesitio(ventana));
  if (!v.canConvert<QPoint>() || v.isNull()) return std::nullopt;
  return v.toPoint();
}

void guardarsitio(const QString& ventana, QPoint sitio) {
  escribir(clavesitio(ventana), sitio);
}

}  // namespace vorlan
