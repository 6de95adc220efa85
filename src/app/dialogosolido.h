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
// view), a height and a radius; "Aceptar" reads them into the order `mandato` ("cilindro",
// "cono") and the dialog closes when that is done.
class DialogoSolido : public VentanaHerramienta {
  Q_OBJECT
 public:
  DialogoSolido(QWidget* padre, Nucleo& nucleo, Modo modo, const QString& nombre,
                const QString& titulo, std::function<void()> reflejar, Ejecutor ejecutar,
                std::string_view mandato);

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
  std::string_view mandato_;
};

}  // namespace vorlan
