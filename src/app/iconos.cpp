// Drawing of the tool bar icons and the about box picture.
#include "app/iconos.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <iterator>

namespace vorlan {

namespace {

// Each drawing function paints one icon on a 16 × 16 grid, y growing downwards, with the painter
// it is handed; icono picks the function by number, and dibujoacerca stretches one of them. Every
// picture starts from a new painter, so no pen or brush carries over from another.
const QColor tinta(40, 40, 40);
const QColor rojo(200, 30, 30);
const QColor azulado(30, 60, 200);

// Only a head, in the caller's pen and brush: its base crosses 35% of the way back from the tip
// and reaches as far to each side. From {5.5, 5} to {5.5, 1} the base corners are (4.1, 2.4) and
// (6.9, 2.4).
void flecha(QPainter& p, QPointF punta, QPointF desde) {
  const QPointF d = punta - desde;
  const QPointF n(-d.y(), d.x());
  const double k = 0.35;
  p.drawPolygon(QPolygonF{punta, desde + d * (1 - k) + n * k, desde + d * (1 - k) - n * k});
}

void rotarlibre(QPainter& p) {
  p.setPen(QPen(azulado, 1.4));
  // Angles are sixteenths of a degree, counterclockwise from three o'clock: the arc runs from 30°
  // to 310°, and the arrow head sits at its start.
  p.drawArc(QRectF(2, 2, 12, 12), 30 * 16, 280 * 16);
  p.setBrush(azulado);
  flecha(p, {13.5, 5}, {12, 9});
  p.setPen(QPen(tinta, 1));
  p.drawEllipse(QRectF(6, 6, 4, 4));
}

void rotarplano(QPainter& p) {
  p.setPen(QPen(azulado, 1.4));
  p.drawArc(QRectF(2, 5, 12, 8), 0, 300 * 16);
  p.setBrush(azulado);
  flecha(p, {14, 8}, {13, 12});
  p.setPen(QPen(tinta, 1));
  p.drawLine(QPointF(8, 1), QPointF(8, 15));
}

void dibujarlinea(QPainter& p) {
  p.setPen(QPen(tinta, 1.2));
  p.drawLine(QPointF(2, 14), QPointF(12, 4));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(1, 12, 3, 3));
  p.setBrush(QColor(230, 180, 40));
  p.drawPolygon(QPolygonF{{11, 2}, {14, 5}, {12, 7}, {9, 4}});
}

void copiar(QPainter& p) {
  p.setPen(tinta);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(1.5, 1.5, 8, 10));
  p.drawRect(QRectF(6.5, 4.5, 8, 10));
  p.drawLine(QPointF(8.5, 8), QPointF(12.5, 8));
  p.drawLine(QPointF(8.5, 11), QPointF(12.5, 11));
}

void extruir(QPainter& p) {
  p.setPen(tinta);
  p.setBrush(QColor(230, 200, 200));
  p.drawPolygon(QPolygonF{{2, 12}, {9, 12}, {12, 9}, {5, 9}});
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(rojo, 1.2));
  p.drawLine(QPointF(5.5, 8), QPointF(5.5, 2));
  p.setBrush(rojo);
  flecha(p, {5.5, 1}, {5.5, 5});
}

void sombrear(QPainter& p) {
  p.setPen(tinta);
  p.setBrush(QColor(255, 0, 0));
  p.drawPolygon(QPolygonF{{2, 5}, {9, 5}, {9, 14}, {2, 14}});
  p.setBrush(QColor(150, 0, 0));
  p.drawPolygon(QPolygonF{{9, 5}, {13, 2}, {13, 11}, {9, 14}});
  p.setBrush(QColor(210, 0, 0));
  p.drawPolygon(QPolygonF{{2, 5}, {6, 2}, {13, 2}, {9, 5}});
}

void cilindro(QPainter& p) {
  p.setPen(tinta);
  p.setBrush(QColor(220, 220, 235));
  p.drawRect(QRectF(3, 4, 10, 9));
  p.drawEllipse(QRectF(3, 10, 10, 5));
  // A borderless patch wipes out the back half of the base's outline; the top ellipse then covers
  // the body's upper edge.
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(3.5, 5, 9, 7));
  p.setPen(tinta);
  p.drawEllipse(QRectF(3, 1.5, 10, 5));
}

void cono(QPainter& p) {
  p.setPen(tinta);
  p.setBrush(QColor(220, 220, 235));
  p.drawEllipse(QRectF(3, 10, 10, 5));
  // Painted after the ellipse, whose rear rim it hides; its base lies on the ellipse's centre
  // line, y 12.5.
  p.drawPolygon(QPolygonF{{8, 1}, {3, 12.5}, {13, 12.5}});
}

// An arrow cursor over a dashed frame.
void seleccionar(QPainter& p) {
  p.setPen(QPen(tinta, 1, Qt::DashLine));
  p.drawRect(QRectF(1.5, 1.5, 10, 10));
  p.setPen(tinta);
  p.setBrush(Qt::white);
  p.drawPolygon(
      QPolygonF{{6, 5}, {6, 15}, {8.5, 12.5}, {10.5, 15.5}, {12, 14.5}, {10, 11.5}, {13, 11}});
}

// A ruler seen slanting, with its marks.
void medir(QPainter& p) {
  p.setPen(tinta);
  p.setBrush(QColor(240, 220, 120));
  p.drawPolygon(QPolygonF{{1, 11}, {11, 1}, {15, 5}, {5, 15}});
  for (int i = 1; i <= 4; ++i) {
    const double x = 1 + 2.2 * i, y = 11 - 2.2 * i;
    p.drawLine(QPointF(x, y), QPointF(x + (i % 2 ? 1.5 : 2.5), y + (i % 2 ? 1.5 : 2.5)));
  }
}

}  // namespace

QPixmap icono(int numero) {
  QPixmap px(16, 16);
  px.fill(Qt::transparent);
  QPainter p(&px);
  p.setRenderHint(QPainter::Antialiasing);
  // The position in this table is the icon's number, so a new icon goes at the end; a number
  // outside it leaves the pixmap transparent.
  void (*const dibujos[])(QPainter&) = {rotarlibre, rotarplano, dibujarlinea, copiar,      extruir,
                                        sombrear,   cilindro,   cono,         seleccionar, medir};
  if (numero >= 0 && numero < int(std::size(dibujos))) dibujos[numero](p);
  return px;
}

QPixmap dibujoacerca(int ancho, int alto) {
  QPixmap px(ancho, alto);
  px.fill(Qt::white);
  QPainter p(&px);
  p.setRenderHint(QPainter::Antialiasing);
  // The 16-unit grid fills the picture, each axis by its own factor: at 64 × 32, x grows fourfold
  // and y twofold.
  p.scale(ancho / 16.0, alto / 16.0);
  sombrear(p);
  return px;
}

}  // namespace vorlan
