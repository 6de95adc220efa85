// The window Formoperacion: the two solids of "Unir", "Restar" or "Intersecar", each by the
// number of one of its faces, typed or picked on the main view.
#pragma once

#include <string>

#include "app/herramienta.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vorlan {

class TFormoperacion : public VentanaHerramienta {
  Q_OBJECT
 public:
  TFormoperacion(QWidget* padre, Nucleo& nucleo, std::function<void()> reflejar, Ejecutor ejecutar);

  // Shown for the order `nombre` ("unir", "restar", "intersecar") under that caption.
  void mostrar(const char* nombre, const QString& titulo);
  // A face picked on the main view: it answers the question shown, and the other follows.
  void ponercara(uint32_t numero);

  QLabel *Label1 = nullptr, *Label2 = nullptr, *Labelpregunta = nullptr;
  QLineEdit *Textprimero = nullptr, *Textsegundo = nullptr;
  QPushButton *Baceptar = nullptr, *Bcancelar = nullptr;

 protected:
  void FormShow() override;

 private:
  void preguntar(int cual);
  void BaceptarClick();

  Ejecutor ejecutar_;
  std::string orden_;
  int pedido_ = 0;  // 0: the first solid, 1: the second
};

}  // namespace vorlan
