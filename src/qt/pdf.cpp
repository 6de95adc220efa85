// A PDF page the size of the picture.
#include "qt/pdf.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "qt/lienzopintor.h"

namespace vorlan {

std::string pdfde(Tamano t, const Pincel& pintar) {
  if (t.ancho <= 0 || t.alto <= 0) return {};
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter escritor(&buffer);
    escritor.setCreator("Vorlan");
    escritor.setPageSize(
        QPageSize(QSizeF(t.ancho, t.alto), QPageSize::Point, QString(), QPageSize::ExactMatch));
    escritor.setPageMargins(QMarginsF(0, 0, 0, 0));
    // 72 dots an inch: the painter's unit is the page's point, one pixel of the picture.
    escritor.setResolution(72);
    QPainter pintor;
    if (!pintor.begin(&escritor)) return {};
    LienzoPintor lienzo(pintor, t);
    pintar(lienzo);
    if (!pintor.end()) return {};
  }
  return bytes.toStdString();
}

}  // namespace vorlan
