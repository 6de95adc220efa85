// The views dialog Formvistas (class TFormvistas).
#pragma once

#include <QDialog>

namespace vorlan {

class TFormvistas : public QDialog {
  Q_OBJECT
 public:
  explicit TFormvistas(QWidget* padre);
};

}  // namespace vorlan
