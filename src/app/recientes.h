// The menu "Abrir reciente": the files last opened or saved, newest first.
#pragma once

#include <QMenu>
#include <functional>

namespace vorlan {

class Dialogos;

class MenuRecientes : public QMenu {
  Q_OBJECT
 public:
  // Choosing a file hands it to `abrir`; one that is gone leaves the list with a message
  // shown through `dialogos`.
  MenuRecientes(const QString& titulo, QWidget* padre, std::function<void(const QString&)> abrir,
                std::function<Dialogos&()> dialogos);

  // The entries as the settings hold them now; the menu is disabled while there are none.
  void rehacer();

 private:
  void elegir(const QString& archivo);

  std::function<void(const QString&)> abrir_;
  std::function<Dialogos&()> dialogos_;
};

}  // namespace vorlan
