// The views dialog Formvistas (class TFormvistas): switches the view cube on and off.
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace vorlan {

class Nucleo;

class TFormvistas : public QDialog {
  Q_OBJECT
 public:
  TFormvistas(QWidget* padre, Nucleo& nucleo);

  QCheckBox* CheckBoxvistas = nullptr;
  QPushButton *Botonaceptar = nullptr, *Botoncancelar = nullptr;

  // The tick follows the cube's state outside the dialog (commands that add faces
  // switch the cube off).
  void reflejar();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void BotonaceptarClick();
  void BotoncancelarClick();

  Nucleo& nucleo_;
};

}  // namespace vorlan
