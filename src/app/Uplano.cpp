// The window Formplano: the origin and the points on the positive X and Y directions.
#include "app/Uplano.h"

#include "escena/lector.h"

namespace vorlan {

TFormplano::TFormplano(QWidget* padre, Nucleo& nucleo, std::function<void()> reflejar,
                       Ejecutor ejecutar)
    : VentanaPuntos(
          padre, nucleo, std::move(reflejar), std::move(ejecutar),
          {"Formplano",
           "Cambiar plano",
           Modo::planodibujo,
           {"Punto origen", "Dirección positiva del eje X", "Dirección positiva del eje Y"},
           {QPoint(72, 16), QPoint(8, 40), QPoint(8, 64)},
           "¿Punto origen?",
           preguntasplano}) {}

bool TFormplano::aceptar(const std::vector<std::string>& textos) {
  return nucleo_.atender(ordentrespuntos("plano", textos, nucleo_.escena.separador)).hizo();
}

}  // namespace vorlan
