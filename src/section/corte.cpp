// The cutting plane from three points and the drawing of the section.
#include "section/corte.h"

#include <cmath>

#include "view/trespuntos.h"
#include "view/vista.h"

namespace vorlan {

namespace {

// Half the width of the band of points that count as lying on the plane.
constexpr double banda = 0.01;

Punto3 puntovista(const ListaReales& puntosvista, uint32_t offset) {
  return {puntosvista[offset], puntosvista[offset + 1], puntosvista[offset + 2]};
}

// The signed distance of a view point from the plane, rounded to a float.
float distancia(const PlanoCorte& plano, Punto3 v) {
  const Punto3 n = plano.normalcorte, p = plano.puntocorte;
  return static_cast<float>(double{n.x} * (double{v.x} - p.x) + double{n.y} * (double{v.y} - p.y) +
                            double{n.z} * (double{v.z} - p.z));
}

// Where the edge from a (at distance da) to b (at db) meets the plane.
Punto3 cruce(Punto3 a, float da, Punto3 b, float db) {
  const double t =
      static_cast<float>(std::fabs(double{da}) / (std::fabs(double{da}) + std::fabs(double{db})));
  return {static_cast<float>(a.x + t * (double{b.x} - a.x)),
          static_cast<float>(a.y + t * (double{b.y} - a.y)),
          static_cast<float>(a.z + t * (double{b.z} - a.z))};
}

bool dentro(const RegistroCara& cara, uint32_t cuenta) {
  for (uint32_t v : cara.vertices)
    if (v + 2 >= cuenta) return false;
  return true;
}

// One face's polyline, walking its boundary from v0 round to v0 again.
void cortarcara(const PlanoCorte& plano, const RegistroCara& cara, const ListaReales& puntosvista,
                double escala, Lienzo& imagen2, Tamano t) {
  const size_t n = cara.vertices.size();
  bool hayanterior = false;  // an intersection point of this face was found already
  Punto3 s;                  // the last one
  bool anteriorenplano = false;
  Punto3 anterior;
  float danterior = 0;
  for (size_t i = 0; i <= n; ++i) {
    const Punto3 v = puntovista(puntosvista, cara.vertices[i % n]);
    const float d = distancia(plano, v);
    const bool enplano = -banda < d && d < banda;
    std::optional<Punto3> x;
    if (enplano) {
      x = v;
    } else if (i > 0 && !anteriorenplano &&
               ((danterior < -banda && d > banda) || (danterior > banda && d < -banda))) {
      x = cruce(anterior, danterior, v, d);
    }
    if (x) {
      if (hayanterior) {
        const PuntoImagen linea[] = {enimagen(s.x, s.y, t, escala),
                                     enimagen(x->x, x->y, t, escala)};
        imagen2.polilineaexacta(linea);
      }
      s = *x;
      hayanterior = true;
    }
    anteriorenplano = enplano;
    anterior = v;
    danterior = d;
  }
}

}  // namespace

std::optional<PlanoCorte> planocorte(Punto3 p1, Punto3 p2, Punto3 p3) {
  const std::optional<NormalTres> n = normaldetres(p1, p2, p3);
  if (!n) return std::nullopt;
  return PlanoCorte{n->unitaria(), p1};
}

void dibujarcorte(const PlanoCorte& plano, const Modelo& modelo, const ListaReales& puntosvista,
                  double escala, Lienzo& imagen2, Color fondo) {
  const Tamano t = imagen2.tamano();
  imagen2.modopluma(ModoPluma::copia);
  imagen2.colorpluma(fondo);
  imagen2.colorbrocha(fondo);
  imagen2.rectangulo(0, 0, t.ancho, t.alto);
  imagen2.colorpluma(lima);
  for (uint32_t numero : modelo.indicecaras()) {
    const RegistroCara cara = modelo.cara(numero);
    if (!modelo.viva(numero) || cara.vertices.empty() || !dentro(cara, puntosvista.cuenta()))
      continue;
    cortarcara(plano, cara, puntosvista, escala, imagen2, t);
  }
}

}  // namespace vorlan
