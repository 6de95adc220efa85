// The help window: the guide, read from the program's resources, in a window of its own.
#include "app/Uayuda.h"

#include <QFile>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/colocacion.h"

namespace vorlan {

TFormAyuda::TFormAyuda(QWidget* padre) : QWidget(padre, Qt::Window) {
  setObjectName("FormAyuda");
  setWindowTitle("Ayuda de Vorlan");
  Textoayuda = new QTextBrowser(this);
  Textoayuda->setObjectName("Textoayuda");
  Textoayuda->setOpenExternalLinks(true);
  QFile guia(":/ayuda/guia.html");
  if (guia.open(QIODevice::ReadOnly)) Textoayuda->setHtml(QString::fromUtf8(guia.readAll()));
  auto* disposicion = new QVBoxLayout(this);
  disposicion->setContentsMargins(0, 0, 0, 0);
  disposicion->addWidget(Textoayuda);
  // At the main window's corner, as tall as the screen lets it be.
  const QRect sitio(padre->frameGeometry().topLeft(), QSize(560, 620));
  const QRect r = dentrode(sitio, marcode(*this), padre->screen()->availableGeometry(), {200, 150});
  move(r.topLeft());
  resize(r.size());
}

}  // namespace vorlan
