// Message boxes and file dialogs through Qt.
#include "app/dialogosqt.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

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

// The box belongs to the window the user is working in: a tool dialog stays on top of the
// main window and would hide a box that belonged to the main window.
void caja(QWidget* padre, QMessageBox::Icon icono, std::string_view texto, const QString& titulo) {
  QWidget* activa = QApplication::activeWindow();
  QMessageBox m(icono, titulo, qtexto(texto), QMessageBox::Ok, activa ? activa : padre);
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

std::optional<std::string> DialogosQt::pedirarchivo(bool guardar, std::string_view filtro) {
  QFileDialog d(padre_);
  d.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d.setFileMode(guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  d.setNameFilters(filtrosdialogo(qtexto(filtro)));
  d.setDefaultSuffix("O3D");
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  return d.selectedFiles().first().toStdString();
}

}  // namespace vorlan
