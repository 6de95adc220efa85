// Offering and replaying the journals that windows no longer running left behind.
#include "escena/recuperacion.h"

#include "escena/diario.h"
#include "escena/guion.h"

namespace vorlan {

bool haytrabajo(std::string_view diario) {
  const auto leido = leerguion(diario);
  // A journal cut short by a crash is still worth offering for the lines before the cut.
  if (std::holds_alternative<FalloGuion>(leido)) return true;
  const auto& ordenes = std::get<std::vector<LineaGuion>>(leido);
  for (size_t i = 0; i < ordenes.size(); ++i) {
    const Comando& c = *ordenes[i].orden.comando;
    const bool apertura = i == 0 && c.nombre == "abrir";
    if ((c.toca & tocamodelo) && !apertura) return true;
  }
  return false;
}

void recuperartrabajo(Nucleo& nucleo, Dialogos& dialogos, const std::filesystem::path& carpeta) {
  for (const std::filesystem::path& ruta : diariosabandonados(carpeta)) {
    const std::unique_ptr<Diario> diario = Diario::tomar(ruta);
    if (!diario) continue;  // another window took it meanwhile
    const std::string texto = diario->texto();
    const bool recuperar =
        haytrabajo(texto) &&
        dialogos.preguntasino("Vorlan se cerró sin guardar los cambios. ¿Recuperar el trabajo?",
                              "Vorlan");
    if (!recuperar) {
      diario->borrar();
      continue;
    }
    const std::optional<FalloGuion> f = repetir(nucleo, texto);
    // What came back is not saved anywhere yet.
    if (nucleo.hayquedeshacer()) nucleo.escena.modificado = true;
    diario->borrar();
    if (f)
      nucleo.mostrar(Desenlace::rechazado(
          "No se pudo recuperar todo el trabajo: la línea " + std::to_string(f->linea) +
              " del diario no se pudo repetir (" + f->mensaje + ").",
          "Vorlan"));
    return;
  }
}

}  // namespace vorlan
