// The window Formcono.
#include "app/Ucono.h"

namespace vorlan {

// A cone dialog is a DialogoSolido given the mode Modo::cono, its captions and the order word
// "cono".
TFormcono::TFormcono(QWidget* padre, Nucleo& nucleo, std::function<void()> reflejar,
                     Ejecutor ejecutar)
    : DialogoSolido(padre, nucleo, Modo::cono, "Formcono", "Cono", std::move(reflejar),
                    std::move(ejecutar), "cono") {}

}  // namespace vorlan
