// The windows' first places worked out from the screen's available area.
#include "app/colocacion.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <array>
#include <utility>

#include "app/ajustes.h"

namespace vorlan {

namespace {

// A frame `largo` long starting at `desde`, moved to lie within `inicio`..`fin`; one longer
// than the room starts where the room does.
int acotar(int desde, int largo, int inicio, int fin) {
  // std::clamp needs its upper bound not below the lower, which the max ensures. In 0..400, a
  // length of 100 from 350 moves to 300; a length of 500 would give the bound -100, raised to 0.
  return std::clamp(desde, inicio, std::max(inicio, fin - largo));
}

QPoint dentrodearea(QPoint sitio, QSize tamano, QRect area) {
  // QRect::right() and bottom() are the last pixel inside, so one is added to get the end that
  // acotar works with.
  return {acotar(sitio.x(), tamano.width(), area.left(), area.right() + 1),
          acotar(sitio.y(), tamano.height(), area.top(), area.bottom() + 1)};
}

int64_t cubierto(QRect a, QRect b) {
  const QRect c = a.intersected(b);
  // Widened before multiplying, so that the area is not computed in int.
  return c.isEmpty() ? 0 : int64_t{c.width()} * c.height();
}

}  // namespace

QRect dentrode(QRect ventana, QMargins marco, QRect disponible, QSize minimo) {
  const QSize grosor(marco.left() + marco.right(), marco.top() + marco.bottom());
  // The frame is taken off the area before the inside is limited: with 1000x700 available and a
  // frame 8 wide and 28 high in all, the inside is at most 992x672. The minimum is applied last
  // and wins, even if the frame then sticks out.
  const QSize dentro = ventana.size().boundedTo(disponible.size() - grosor).expandedTo(minimo);
  return {dentrodearea(ventana.topLeft(), dentro + grosor, disponible), dentro};
}

QPoint juntoa(const Vecina& principal, QSize tamano, QRect disponible) {
  const QRect m = principal.marco, c = principal.cubrible;
  const int w = tamano.width(), h = tamano.height();
  const std::array<QPoint, 4> lados{QPoint(m.right() + 1, m.top()), QPoint(m.left() - w, m.top()),
                                    QPoint(m.left(), m.bottom() + 1),
                                    QPoint(m.left(), m.top() - h)};
  // The order of lados is the preference: right, left, below, above. The first side where the
  // whole frame fits is taken.
  for (const QPoint& s : lados)
    if (disponible.contains(QRect(s, tamano))) return s;
  // No side has room: the sides moved into the area, the coverable part's corners and the
  // area's, whichever covers least of the view, and then of the rest of the window.
  const std::array<QPoint, 11> sitios{
      lados[0],
      lados[1],
      lados[2],
      lados[3],
      c.topLeft(),
      QPoint(c.right() + 1 - w, c.top()),
      QPoint(c.left(), c.bottom() + 1 - h),
      disponible.topLeft(),
      QPoint(disponible.right() + 1 - w, disponible.top()),
      QPoint(disponible.left(), disponible.bottom() + 1 - h),
      QPoint(disponible.right() + 1 - w, disponible.bottom() + 1 - h)};
  QPoint mejor;
  std::pair<int64_t, int64_t> menos{-1, -1};
  for (const QPoint& s : sitios) {
    const QRect r(dentrodearea(s, tamano, disponible), tamano);
    // Pairs compare by their first number and then by the second, so {0, 5000} beats {10, 0}: no
    // part of the window outweighs the view.
    const std::pair<int64_t, int64_t> tapa{cubierto(r, principal.vista),
                                           cubierto(r, m) - cubierto(r, c)};
    // -1 marks that no place has been tried yet. The comparison is strict, so on a tie the earlier
    // entry of sitios stays.
    if (menos.first < 0 || tapa < menos) menos = tapa, mejor = r.topLeft();
  }
  return mejor;
}

QMargins marcode(const QWidget& ventana) {
  if (ventana.isVisible()) {
    const QRect f = ventana.frameGeometry(), g = ventana.geometry();
    // Both rectangles count their last pixel the same way, so these differences need no correction
    // by one.
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
  }
  // Before the window is shown its frame is not known, so it is estimated: a title bar of 24 gives
  // a top margin of 28.
  const int borde = 4;
  const int titulo = ventana.style()->pixelMetric(QStyle::PM_TitleBarHeight);
  return {borde, borde + titulo, borde, borde};
}

void colocarjunto(QWidget& dialogo, const QWidget& principal, const QWidget& vista,
                  const QWidget& cubrible) {
  constexpr const char* colocado = "colocadojunto";
  if (dialogo.property(colocado).toBool()) return;
  // The mark lives on the dialog itself, so later calls return early and leave it where the user
  // moved it.
  dialogo.setProperty(colocado, true);
  const QMargins m = marcode(principal);
  // The dialog has no frame yet; the main window's margins stand for it.
  const QSize marco = dialogo.size() + QSize(m.left() + m.right(), m.top() + m.bottom());
  if (const std::optional<QPoint> s = sitioguardado(dialogo.objectName())) {
    // The kept place counts only if the whole frame fits in one screen's available area; a place
    // on a screen since removed falls through to juntoa.
    for (const QScreen* pantalla : QGuiApplication::screens())
      if (pantalla->availableGeometry().contains(QRect(*s, marco))) return dialogo.move(*s);
  }
  // Child widgets know their place relative to their parent; juntoa compares everything in screen
  // coordinates.
  auto englobal = [](const QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); };
  const Vecina vecina{principal.frameGeometry(), englobal(vista), englobal(cubrible)};
  dialogo.move(juntoa(vecina, marco, principal.screen()->availableGeometry()));
}

}  // namespace vorlan
