// The windows' first places worked out from the screen's available area.
#include "app/colocacion.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <array>

#include "app/ajustes.h"

namespace vorlan {

namespace {

// A frame `largo` long starting at `desde`, moved to lie within `inicio`..`fin`; one longer
// than the room starts where the room does.
int acotar(int desde, int largo, int inicio, int fin) {
  return std::clamp(desde, inicio, std::max(inicio, fin - largo));
}

QPoint dentrodearea(QPoint sitio, QSize tamano, QRect area) {
  return {acotar(sitio.x(), tamano.width(), area.left(), area.right() + 1),
          acotar(sitio.y(), tamano.height(), area.top(), area.bottom() + 1)};
}

int64_t cubierto(QRect a, QRect b) {
  const QRect c = a.intersected(b);
  return c.isEmpty() ? 0 : int64_t{c.width()} * c.height();
}

}  // namespace

QRect dentrode(QRect ventana, QMargins marco, QRect disponible, QSize minimo) {
  const QSize grosor(marco.left() + marco.right(), marco.top() + marco.bottom());
  const QSize dentro = ventana.size().boundedTo(disponible.size() - grosor).expandedTo(minimo);
  return {dentrodearea(ventana.topLeft(), dentro + grosor, disponible), dentro};
}

QPoint juntoa(QRect principal, QSize tamano, QRect disponible, QRect evitar) {
  const int w = tamano.width(), h = tamano.height();
  const std::array<QPoint, 4> lados{QPoint(principal.right() + 1, principal.top()),
                                    QPoint(principal.left() - w, principal.top()),
                                    QPoint(principal.left(), principal.bottom() + 1),
                                    QPoint(principal.left(), principal.top() - h)};
  for (const QPoint& s : lados)
    if (disponible.contains(QRect(s, tamano))) return s;
  // No side has room: the sides moved into the area, then its corners, whichever covers
  // least of what is to be left clear.
  const std::array<QPoint, 8> sitios{
      lados[0],
      lados[1],
      lados[2],
      lados[3],
      disponible.topLeft(),
      QPoint(disponible.right() + 1 - w, disponible.top()),
      QPoint(disponible.left(), disponible.bottom() + 1 - h),
      QPoint(disponible.right() + 1 - w, disponible.bottom() + 1 - h)};
  QPoint mejor;
  int64_t menos = -1;
  for (const QPoint& s : sitios) {
    const QPoint dentro = dentrodearea(s, tamano, disponible);
    const int64_t tapa = cubierto(QRect(dentro, tamano), evitar);
    if (menos < 0 || tapa < menos) menos = tapa, mejor = dentro;
  }
  return mejor;
}

QMargins marcode(const QWidget& ventana) {
  if (ventana.isVisible()) {
    const QRect f = ventana.frameGeometry(), g = ventana.geometry();
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
  }
  const int borde = 4;
  const int titulo = ventana.style()->pixelMetric(QStyle::PM_TitleBarHeight);
  return {borde, borde + titulo, borde, borde};
}

void colocarjunto(QWidget& dialogo, const QWidget& principal, const QWidget& vista) {
  constexpr const char* colocado = "colocadojunto";
  if (dialogo.property(colocado).toBool()) return;
  dialogo.setProperty(colocado, true);
  const QMargins m = marcode(principal);
  const QSize marco = dialogo.size() + QSize(m.left() + m.right(), m.top() + m.bottom());
  if (const std::optional<QPoint> s = sitioguardado(dialogo.objectName())) {
    for (const QScreen* pantalla : QGuiApplication::screens())
      if (pantalla->availableGeometry().contains(QRect(*s, marco))) return dialogo.move(*s);
  }
  const QRect disponible = principal.screen()->availableGeometry();
  const QRect sobrevista(vista.mapToGlobal(QPoint(0, 0)), vista.size());
  dialogo.move(juntoa(principal.frameGeometry(), marco, disponible, sobrevista));
}

}  // namespace vorlan
