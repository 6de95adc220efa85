// Opening a model while the window goes on answering: the open on a thread of its own, its
// progress and "Cancelar" in the status bar, and the model read shown by depth meanwhile.
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <chrono>
#include <thread>
#include <utility>

#include "app/UQel.h"

namespace vorlan {

void TForm1::crearprogreso() {
  Progreso = new QProgressBar(StatusBar1);
  Progreso->setObjectName("Progreso");
  Progreso->setRange(0, 1000);
  Progreso->setTextVisible(false);
  Progreso->setFixedWidth(120);
  Cancelarapertura = new QPushButton("Cancelar", StatusBar1);
  Cancelarapertura->setObjectName("Cancelarapertura");
  StatusBar1->addPermanentWidget(Progreso);
  StatusBar1->addPermanentWidget(Cancelarapertura);
  Progreso->hide();
  Cancelarapertura->hide();
  connect(Cancelarapertura, &QPushButton::clicked, this, &TForm1::cancelarapertura);
  sondeo_ = new QTimer(this);
  sondeo_->setInterval(40);
  connect(sondeo_, &QTimer::timeout, this, &TForm1::seguirapertura);
}

void TForm1::abrirenfondo(const std::string& nombre) {
  if (apertura_) return;
  abriendo_ = nombre;
  apertura_ = std::make_unique<AperturaEnFondo>(nombre, nucleo_.presupuestoabrir,
                                                nucleo_.maximocarasarbol, true);
  const auto hasta = std::chrono::steady_clock::now() + pronto_;
  while (!apertura_->terminada() && std::chrono::steady_clock::now() < hasta)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  if (apertura_->terminada()) return terminarapertura();
  // A long open: the window holds everything but the status bar, with the way to stop it.
  retenidos_.clear();
  for (QWidget* w : centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w != StatusBar1 && w->isEnabled()) retenidos_.push_back(w);
  retenidos_.push_back(menuBar());
  for (QWidget* w : retenidos_) w->setEnabled(false);
  paneles[0]->setText("Abriendo " + QString::fromStdString(nombre));
  Progreso->setValue(0);
  Progreso->show();
  Cancelarapertura->show();
  sondeo_->start();
}

void TForm1::seguirapertura() {
  Progreso->setValue(int(1000 * apertura_->avance().fraccion()));
  if (std::optional<Modelo> previa = apertura_->tomarprevia())
    ejecutar([&] { nucleo_.pintarprevia(*previa); });
  if (apertura_->terminada()) terminarapertura();
}

void TForm1::soltarventana() {
  sondeo_->stop();
  apertura_.reset();  // waits for its thread, which a cancel stops at its next step
  Progreso->hide();
  Cancelarapertura->hide();
  for (QWidget* w : std::exchange(retenidos_, {})) w->setEnabled(true);
  paneles[0]->clear();
}

void TForm1::terminarapertura() {
  std::optional<Apertura> abierta = apertura_->tomar();
  soltarventana();
  if (!abierta) return;
  nucleo_.prepararapertura(abriendo_, std::move(*abierta));
  despachar(orden("abrir", {abriendo_}));
}

void TForm1::cancelarapertura() {
  if (!apertura_) return;
  apertura_->cancelar();
  soltarventana();
  // The preview goes; the model stays as it was.
  ejecutar([&] { nucleo_.repintar(); });
}

}  // namespace vorlan
