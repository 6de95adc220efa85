// What the cylinder and cone dialogs share: their fields, their layout and their handlers.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "app/herramienta.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorlan {

// A tool dialog that asks for the centre of a solid's base (typed, or picked on the main
// view), a height and a radius, and hands them to the core's Aceptar.
class DialogoSolido : public VentanaHerramienta {
  Q_OBJECT
 public:
  // The core's Aceptar for this solid, given the five texts: true when the dialog closes.
  using Aceptar = std::function<bool(const std::array<std::string, 5>&)>;

  DialogoSolido(QWidget* padre, Nucleo& nucleo, Modo modo, const QString& nombre,
                const QString& titulo, std::function<void()> reflejar, Ejecutor ejecutar,
                Aceptar aceptar);

  // A point picked on the main view goes into the centre fields, ticked or not.
  void ponerpunto(Punto3 p);

  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
         *Label5 = nullptr, *Label6 = nullptr;
  QLineEdit *Textxorigen = nullptr, *Textyorigen = nullptr, *Textzorigen = nullptr,
            *Textaltura = nullptr, *Textradio = nullptr;
  QCheckBox* ChBcentro = nullptr;
  QPushButton *Botonaceptar = nullptr, *Botoncancelar = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;  // FormShow

 private:
  void crearcontroles();
  // While "En la pantalla" is ticked the centre is picked, not typed.
  void activarcentro(bool activo);
  void BotonaceptarClick();

  Ejecutor ejecutar_;
  Aceptar aceptar_;
};

}  // namespace vorlan
