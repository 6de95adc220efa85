// Figures through QPainter.
#include "qt/lienzopintor.h"

#include <QPolygonF>

namespace vorlan {

namespace {

QColor qcolor(Color c) {
  return QColor(c.r, c.g, c.b);
}

}  // namespace

LienzoPintor::LienzoPintor(QPainter& pintor, Tamano t) : LienzoVectorial(t), pintor_(pintor) {}

void LienzoPintor::figuras(std::span<const Figura> figuras) {
  QPolygonF puntos;
  for (const Figura& f : figuras) {
    // A change of pen or brush is a change of state in the document: only when needed.
    if (estilo_ != f.estilo) {
      estilo_ = f.estilo;
      if (f.estilo.linea)
        pintor_.setPen(
            QPen(qcolor(*f.estilo.linea), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
      else
        pintor_.setPen(Qt::NoPen);
      pintor_.setBrush(f.estilo.relleno ? QBrush(qcolor(*f.estilo.relleno)) : QBrush());
    }
    puntos.resize(qsizetype(f.puntos.size()));
    for (size_t i = 0; i < f.puntos.size(); ++i)
      puntos[qsizetype(i)] = QPointF(f.puntos[i].x, f.puntos[i].y);
    if (f.cerrada)
      pintor_.drawPolygon(puntos, Qt::OddEvenFill);
    else
      pintor_.drawPolyline(puntos);
  }
}

}  // namespace vorlan
