// The window Formcilindro.
#include "app/Ucilindro.h"

namespace vorlan {

// Adds no behaviour of its own: it hands DialogoSolido the cylinder's mode and texts, moving
// reflejar and ejecutar along.
TFormcilindro::TFormcilindro(QWidget* padre, Nucleo& nucleo, std::function<void()> reflejar,
                             Ejecutor ejecutar)
    : DialogoSolido(padre, nucleo, Modo::cilindro, "Formcilindro", "Cilindro", std::move(reflejar),
                    std::move(ejecutar), "cilindro") {}

}  // namespace vorlan
