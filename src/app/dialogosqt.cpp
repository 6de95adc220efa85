// Message boxes and file dialogs through Qt.
#include "app/dialogosqt.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include "app/ajustes.h"

namespace vorlan {

namespace {

QString qtexto(std::string_view s) {
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// "Objetos 3D(*.O3D)|*.O3D|..." to the dialog's entries. Each description already ends
// in its pattern in brackets, which the dialog reads (without regard to letter case).
QStringList filtrosdialogo(const QString& filtro) {
  const QStringList partes = filtro.split('|');
  QStringList filtros;
  for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
    const bool lleva = partes[i].endsWith("(" + partes[i + 1] + ")", Qt::CaseInsensitive);
    filtros << (lleva ? partes[i] : partes[i] + " (" + partes[i + 1] + ")");
  }
  return filtros;
}

// A box belongs to the window the user is working in: a tool dialog stays on top of the
// main window and would hide a box that belonged to the main window.
QWidget* dueno(QWidget* padre) {
  QWidget* activa = QApplication::activeWindow();
  return activa ? activa : padre;
}

// A name typed to be opened stands as it is, for a name without an extension is a binary
// O3D file too; it takes the program's own extension only when no file of that name is
// there. The open dialog takes any name, so that one left without it is not refused first.
QString nombreabrir(const QString& nombre) {
  QString conextension = nombre + ".O3D";
  if (!QFileInfo::exists(nombre) && QFileInfo(nombre).suffix().isEmpty() &&
      QFileInfo::exists(conextension))
    return conextension;
  return nombre;
}

void caja(QWidget* padre, QMessageBox::Icon icono, std::string_view texto, const QString& titulo) {
  QMessageBox m(icono, titulo, qtexto(texto), QMessageBox::Ok, dueno(padre));
  m.exec();
}

}  // namespace

void DialogosQt::mensaje(std::string_view texto, std::string_view titulo) {
  caja(padre_, QMessageBox::NoIcon, texto, qtexto(titulo));
}

void DialogosQt::aviso(std::string_view texto, std::string_view titulo) {
  caja(padre_, QMessageBox::NoIcon, texto, qtexto(titulo));
}

void DialogosQt::error(std::string_view texto) {
  caja(padre_, QMessageBox::Critical, texto, QApplication::applicationDisplayName());
}

Respuesta DialogosQt::pregunta(std::string_view texto, std::string_view titulo) {
  QMessageBox m(QMessageBox::Question, qtexto(titulo), qtexto(texto), QMessageBox::NoButton,
                dueno(padre_));
  QPushButton* si = m.addButton("Sí", QMessageBox::YesRole);
  QPushButton* no = m.addButton("No", QMessageBox::NoRole);
  QPushButton* cancelar = m.addButton("Cancelar", QMessageBox::RejectRole);
  m.setDefaultButton(si);
  m.setEscapeButton(cancelar);
  m.exec();
  if (m.clickedButton() == si) return Respuesta::si;
  if (m.clickedButton() == no) return Respuesta::no;
  return Respuesta::cancelar;
}

bool DialogosQt::preguntasino(std::string_view texto, std::string_view titulo) {
  QMessageBox m(QMessageBox::Question, qtexto(titulo), qtexto(texto), QMessageBox::NoButton,
                dueno(padre_));
  QPushButton* si = m.addButton("Sí", QMessageBox::YesRole);
  QPushButton* no = m.addButton("No", QMessageBox::NoRole);
  m.setDefaultButton(si);
  m.setEscapeButton(no);
  m.exec();
  return m.clickedButton() == si;
}

// A name typed to be saved keeps what was typed: the core adds the extension of the file
// type chosen. Every file dialog starts in the folder of the last file chosen in one.
std::optional<ArchivoElegido> DialogosQt::pedirarchivo(bool guardar, std::string_view filtro) {
  return elegir(guardar, filtro, {});
}

std::optional<ArchivoElegido> DialogosQt::pedirsalida(std::string_view filtro,
                                                      std::string_view titulo) {
  return elegir(true, filtro, titulo);
}

std::optional<ArchivoElegido> DialogosQt::elegir(bool guardar, std::string_view filtro,
                                                 std::string_view titulo) {
  QFileDialog d(padre_);
  if (!titulo.empty()) d.setWindowTitle(qtexto(titulo));
  d.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d.setFileMode(QFileDialog::AnyFile);
  const QStringList filtros = filtrosdialogo(qtexto(filtro));
  d.setNameFilters(filtros);
  if (const QString carpeta = carpetaarchivos(); !carpeta.isEmpty() && QDir(carpeta).exists())
    d.setDirectory(carpeta);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  const QString nombre =
      guardar ? d.selectedFiles().first() : nombreabrir(d.selectedFiles().first());
  fijarcarpetaarchivos(QFileInfo(nombre).absolutePath());
  return ArchivoElegido{nombre.toStdString(),
                        int(std::max<qsizetype>(filtros.indexOf(d.selectedNameFilter()), 0))};
}

}  // namespace vorlan
