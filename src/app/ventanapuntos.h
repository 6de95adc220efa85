// The dialogs that take points, typed or picked on the main view: their controls.
#pragma once

#include <QPoint>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/herramienta.h"
#include "escena/dialogopuntos.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorlan {

// A number asked for below the points: its title (a label on the row's left) and its box.
struct CampoNumero {
  const char* titulo;
  const char* nombre;  // the box's object name
  const char* texto;   // its first text
};

// What the point dialogs do not share.
struct DisenoPuntos {
  const char* nombre;
  const char* titulo;
  Modo modo;
  std::array<const char*, 3> filas;  // the rows' titles, Label1 … Label3
  std::array<QPoint, 3> sitiosfilas;
  const char* preguntainicial;  // the question label until the first question
  Preguntas preguntas;
  int numfilas = 3;                                // rows of points, the first ones
  std::array<bool, 3> pantalla{true, true, true};  // a row may be picked ("En la pantalla")
  std::vector<CampoNumero> numeros{};              // in the rows after the points
  const char* nota = "Plano inicial: plano X-Y";   // a line beside the buttons, or none
};

// Rows of x, y, z edit boxes, each with its box "En la pantalla" where it may be picked,
// boxes of the numbers asked for, the question of the next pick, Aceptar and Cancelar. The
// question cycle and the accept are the scene's; this window only shows them.
class VentanaPuntos : public VentanaHerramienta, private CamposPuntos {
  Q_OBJECT
 public:
  VentanaPuntos(QWidget* padre, Nucleo& nucleo, std::function<void()> reflejar, Ejecutor ejecutar,
                const DisenoPuntos& diseno);

  // A point picked on the main view for this dialog.
  void ponerpunto(Punto3 p);
  int puntopedido() const { return ciclo_.puntopedido(); }

  // Controls, by their names in the window's layout.
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
         *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Labelpregunta = nullptr;
  // [row][x, y, z]: Textxorigen … Textzorigen, Textxejex … Textzejex, Textxejey … Textzejey.
  std::array<std::array<QLineEdit*, 3>, 3> campos{};
  std::array<QCheckBox*, 3> casillas{};  // ChBpantor, ChBpantx, ChBpanty, where a row has one
  std::vector<QLineEdit*> numeros;       // the boxes of the numbers, in order
  QPushButton *Baceptar = nullptr, *Bcancelar = nullptr;

 protected:
  void FormShow() override;
  void FormClose() override;
  // The scene's accept of the texts, x, y, z row by row and then the numbers: true when
  // the dialog is to close.
  virtual bool aceptar(const std::vector<std::string>& textos) = 0;
  // Writes a row's three texts, as a pick would.
  void escribir(int fila, Punto3 p);

 private:
  void crearcontroles(const DisenoPuntos& diseno);
  void BaceptarClick();
  void BcancelarClick();
  // CamposPuntos
  bool enpantalla(int fila) const override;
  void habilitarfila(int fila, bool habilitada) override;
  void escribirfila(int fila, const std::array<std::string, 3>& textos) override;
  void mostrarpregunta(std::string_view texto) override;

  Ejecutor ejecutar_;
  int numfilas_;
  CicloPuntos ciclo_;
};

}  // namespace vorlan
