// The help window FormAyuda (class TFormAyuda): the user's guide that comes with the program.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace vorlan {

class TFormAyuda : public QWidget {
  Q_OBJECT
 public:
  explicit TFormAyuda(QWidget* padre);

  QTextBrowser* Textoayuda = nullptr;
};

}  // namespace vorlan
