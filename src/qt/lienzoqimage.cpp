// The raster's pixels handed to Qt as they are.
#include "qt/lienzoqimage.h"

#include <QBuffer>

namespace vorlan {

QImage comoqimage(const Raster& raster) {
  const Tamano t = raster.tamano();
  if (t.ancho == 0 || t.alto == 0) return {};
  // 0xffRRGGBB words are what Format_RGB32 holds, on any byte order.
  return QImage(reinterpret_cast<const uchar*>(raster.pixeles()), t.ancho, t.alto,
                qsizetype(t.ancho) * 4, QImage::Format_RGB32);
}

bool guardarpng(const Raster& raster, const QString& ruta) {
  const QImage imagen = comoqimage(raster);
  return !imagen.isNull() && imagen.save(ruta, "PNG");
}

std::string pngde(const Raster& raster) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  comoqimage(raster).save(&buffer, "PNG");
  return bytes.toStdString();
}

}  // namespace vorlan
