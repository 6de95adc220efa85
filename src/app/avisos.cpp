// Message boxes and file dialogs of the windows.
#include "app/avisos.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace vorlan::avisos {

namespace {

// Shows messages and asks for file names, on the screen or through a replacement function. mensaje
// and error consult the Observador, while pedirabrir and pedirguardar go through dialogo, which
// consults the Respuesta. An empty function means the real box or dialog, so observar and
// responderdialogos must be called before the call they are to catch.
Observador& observador() {
  static Observador o;
  return o;
}

// A local static, built on first use, so it is ready however early it is set.
Respuesta& respuesta() {
  static Respuesta r;
  return r;
}

// "Objetos 3D(*.O3D)|*.O3D|..." to the dialog's entries. Each description already ends
// in its pattern in brackets, which the dialog reads (without regard to letter case).
QStringList filtrosdialogo(const QString& filtro) {
  const QStringList partes = filtro.split('|');
  QStringList filtros;
  // Pieces are taken in pairs; a last description without a pattern is dropped, so "A|*.a|B" gives
  // one entry.
  for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
    // "Objetos 3D(*.O3D)" with "*.O3D" stays as it is; "Texto" with "*.txt" becomes "Texto
    // (*.txt)".
    const bool lleva = partes[i].endsWith("(" + partes[i + 1] + ")", Qt::CaseInsensitive);
    filtros << (lleva ? partes[i] : partes[i] + " (" + partes[i + 1] + ")");
  }
  return filtros;
}

std::optional<QString> dialogo(QWidget* padre, const QString& filtro, bool guardar) {
  if (respuesta()) return respuesta()(guardar, filtro);
  QFileDialog d(padre);
  d.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d.setFileMode(guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  d.setNameFilters(filtrosdialogo(filtro));
  // Added to a typed name that has no extension: "pieza" becomes "pieza.O3D".
  d.setDefaultSuffix("O3D");
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  return d.selectedFiles().first();
}

}  // namespace

void mensaje(QWidget* padre, const QString& texto, const QString& titulo) {
  if (observador()) return observador()(texto, titulo);
  QMessageBox caja(QMessageBox::NoIcon, titulo, texto, QMessageBox::Ok, padre);
  caja.exec();
}

void error(QWidget* padre, const QString& texto) {
  const QString titulo = QApplication::applicationDisplayName();
  if (observador()) return observador()(texto, titulo);
  QMessageBox caja(QMessageBox::Critical, titulo, texto, QMessageBox::Ok, padre);
  caja.exec();
}

// An empty function brings the boxes back to the screen.
void observar(Observador o) {
  observador() = std::move(o);
}

std::optional<QString> pedirabrir(QWidget* padre, const QString& filtro) {
  return dialogo(padre, filtro, false);
}

std::optional<QString> pedirguardar(QWidget* padre, const QString& filtro) {
  return dialogo(padre, filtro, true);
}

void responderdialogos(Respuesta r) {
  respuesta() = std::move(r);
}

}  // namespace vorlan::avisos
