// The about box FormAcerca (class TFormAcerca).
#pragma once

#include <QDialog>

namespace vorlan {

class TFormAcerca : public QDialog {
  Q_OBJECT
 public:
  explicit TFormAcerca(QWidget* padre);
};

}  // namespace vorlan
