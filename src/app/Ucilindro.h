// The window Formcilindro (class TFormcilindro): a small tool window that stays on top of the main
// window.
#pragma once

#include <QDialog>

namespace vorlan {

// Its controls and commands come with the tools that use them; for now it only shows.
class TFormcilindro : public QDialog {
  Q_OBJECT
 public:
  explicit TFormcilindro(QWidget* padre);
};

}  // namespace vorlan
