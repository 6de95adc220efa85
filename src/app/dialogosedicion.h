// The dialogs of the edits of the selection: "Mover", "Copiar", "Rotar", "Reflejar" and
// "Escalar", their points typed or picked on the main view.
#pragma once

#include <span>
#include <string>

#include "app/ventanapuntos.h"
#include "escena/desenlace.h"

namespace vorlan {

class DialogoEdicion : public VentanaPuntos {
  Q_OBJECT
 public:
  // The order of the dialog's texts, or why they make none.
  using Leer = Resultado<Orden> (*)(std::span<const std::string> textos, char separador);
  // Fills the dialog's rows when it shows: where the drawing plane is now.
  using Preparar = void (*)(DialogoEdicion& dialogo, const Escena& escena);

  DialogoEdicion(QWidget* padre, Nucleo& nucleo, std::function<void()> reflejar, Ejecutor ejecutar,
                 const DisenoPuntos& diseno, Leer leer, Preparar preparar = nullptr);

  using VentanaPuntos::escribir;

 protected:
  void FormShow() override;
  bool aceptar(const std::vector<std::string>& textos) override;

 private:
  Leer leer_;
  Preparar preparar_;
};

// The five dialogs as the main window makes them, named and titled.
DialogoEdicion* crearmover(QWidget* padre, Nucleo& n, std::function<void()> r, Ejecutor e);
DialogoEdicion* crearcopiar(QWidget* padre, Nucleo& n, std::function<void()> r, Ejecutor e);
DialogoEdicion* crearrotar(QWidget* padre, Nucleo& n, std::function<void()> r, Ejecutor e);
DialogoEdicion* crearreflejar(QWidget* padre, Nucleo& n, std::function<void()> r, Ejecutor e);
DialogoEdicion* crearescalar(QWidget* padre, Nucleo& n, std::function<void()> r, Ejecutor e);

}  // namespace vorlan
