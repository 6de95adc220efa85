// The window Formplanocorte: three points of the cutting plane, in view coordinates.
#include "app/Uplanocorte.h"

#include "escena/lector.h"

namespace vorlan {

TFormplanocorte::TFormplanocorte(QWidget* padre, Nucleo& nucleo, std::function<void()> reflejar,
                                 Ejecutor ejecutar)
    : VentanaPuntos(padre, nucleo, std::move(reflejar), std::move(ejecutar),
                    {"Formplanocorte",
                     "Establecer plano de corte",
                     Modo::planocorte,
                     {"Punto 1", "Punto 2", "Punto 3"},
                     // The short titles end where the drawing plane's first one does.
                     {QPoint(96, 16), QPoint(96, 40), QPoint(96, 64)},
                     "¿Punto 1?",
                     preguntascorte}) {}

bool TFormplanocorte::aceptar(const std::vector<std::string>& textos) {
  return nucleo_.atender(ordentrespuntos("corte", textos, nucleo_.escena.separador)).hizo();
}

}  // namespace vorlan
