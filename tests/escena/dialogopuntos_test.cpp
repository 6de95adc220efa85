// The question cycle of the drawing-plane and cutting-plane dialogs, over recorded controls.
#include "escena/dialogopuntos.h"

#include <gtest/gtest.h>

namespace vorlan {
namespace {

// The dialog's controls as records: all boxes ticked and all edit boxes enabled, as the
// dialog is made.
class CamposGrabados : public CamposPuntos {
 public:
  // A ticked row is one whose point is picked on the screen; an unticked row is typed by hand.
  bool enpantalla(int fila) const override { return marcadas[fila]; }
  void habilitarfila(int fila, bool h) override { habilitadas[fila] = h; }
  void escribirfila(int fila, const std::array<std::string, 3>& t) override { textos[fila] = t; }
  void mostrarpregunta(std::string_view t) override { pregunta = t; }

  std::array<bool, 3> marcadas{true, true, true};
  std::array<bool, 3> habilitadas{true, true, true};
  // Empty strings mark rows that no pick has filled, which the tests rely on to see that a pick
  // was ignored.
  std::array<std::array<std::string, 3>, 3> textos{};
  std::string pregunta = "¿Punto origen?";
};

// Each test runs once per set of questions, so the cycle is checked apart from the wording.
class CicloTest : public ::testing::TestWithParam<Preguntas> {
 protected:
  CamposGrabados campos;
  // Built over campos, so campos must stay declared before it.
  CicloPuntos ciclo{campos, GetParam()};
  const Preguntas& preguntas = GetParam();

  // A click on the row's box: its tick changes, then the handler runs.
  void clic(int fila) {
    campos.marcadas[fila] = !campos.marcadas[fila];
    // The handler receives the row but not its tick, so the new state has to be readable through
    // enpantalla by now.
    ciclo.ChBpantClick(fila);
  }
  void pedido(int fila) {
    EXPECT_EQ(ciclo.puntopedido(), fila);
    // ninguno is not a row and must not index preguntas; with no row asked for, the question is
    // blank.
    EXPECT_EQ(campos.pregunta, fila == CicloPuntos::ninguno ? "" : preguntas[fila]);
  }
};

// Picked coordinates are written with the digits of their float values.
TEST_P(CicloTest, TresPicksLlenanLasTresFilasYVuelvenAlPrimero) {
  ciclo.FormShow();
  EXPECT_EQ(campos.habilitadas, (std::array<bool, 3>{false, false, false}));
  pedido(0);
  // 0.1f is not exactly 0.1: its value to 15 significant digits is 0.100000001490116. The second
  // argument is the decimal separator, so 2.5 with ',' gives "2,5" below.
  ciclo.ponerpunto({0.1f, -40, 1e-6f}, '.');
  pedido(1);
  ciclo.ponerpunto({1, 2, 3}, ',');
  pedido(2);
  ciclo.ponerpunto({2.5f, 0, -7}, ',');
  pedido(0);
  EXPECT_EQ(campos.textos[0],
            (std::array<std::string, 3>{"0.100000001490116", "-40", "9.99999997475243E-7"}));
  EXPECT_EQ(campos.textos[1], (std::array<std::string, 3>{"1", "2", "3"}));
  EXPECT_EQ(campos.textos[2], (std::array<std::string, 3>{"2,5", "0", "-7"}));
  ciclo.ponerpunto({9, 9, 9}, '.');
  EXPECT_EQ(campos.textos[0][0], "9") << "the fourth pick fills the first row again";
  pedido(1);
}

TEST_P(CicloTest, QuitarLaMarcaPreguntaPorLaSiguienteMarcadaONinguna) {
  ciclo.FormShow();
  clic(0);
  EXPECT_TRUE(campos.habilitadas[0]);
  pedido(1);
  clic(1);
  pedido(2);
  clic(2);
  pedido(CicloPuntos::ninguno);
  EXPECT_EQ(campos.habilitadas, (std::array<bool, 3>{true, true, true}));
  // With no row asked for, the pick is dropped, even though all three edit boxes are enabled.
  ciclo.ponerpunto({1, 2, 3}, '.');
  EXPECT_EQ(campos.textos, (std::array<std::array<std::string, 3>, 3>{})) << "picks fill nothing";
}

// The search starts after the cleared row and wraps round, even if another row was being asked
// for: clearing row 1 with all ticked goes from question 0 to 2. With rows 1 and 2 ticked,
// clearing 2 skips the unticked 0 and lands on 1.
TEST_P(CicloTest, QuitarUnaMarcaPasaALaQueLaSigueEnElCiclo) {
  const struct {
    std::array<bool, 3> marcadas;  // before the click
    int fila, pedida;
  } casos[] = {
      {{true, true, true}, 0, 1},
      {{true, false, true}, 0, 2},
      {{true, true, true}, 1, 2},
      {{true, true, false}, 1, 0},
      {{true, true, true}, 2, 0},
      {{false, true, true}, 2, 1},
      {{false, true, false}, 1, CicloPuntos::ninguno},
  };
  for (const auto& c : casos) {
    campos.marcadas = c.marcadas;
    // Showing again sets the boxes and the question from the new ticks, so nothing carries over
    // from the previous case.
    ciclo.FormShow();
    clic(c.fila);
    SCOPED_TRACE(testing::Message() << "row " << c.fila << " cleared");
    pedido(c.pedida);
    EXPECT_TRUE(campos.habilitadas[c.fila]);
  }
}

TEST_P(CicloTest, MarcarUnaCasillaLlevaLaPreguntaASuFila) {
  ciclo.FormShow();
  clic(2);
  pedido(0);
  clic(2);
  // Ticking jumps straight to that row, although row 0 was being asked for and is still unfilled.
  pedido(2);
  EXPECT_FALSE(campos.habilitadas[2]);
  ciclo.ponerpunto({4, 5, 6}, '.');
  EXPECT_EQ(campos.textos[2][2], "6");
  pedido(0);
}

TEST_P(CicloTest, ConUnaSolaCasillaMarcadaCadaPickLlenaSuFila) {
  campos.marcadas = {false, true, false};
  ciclo.FormShow();
  EXPECT_EQ(campos.habilitadas, (std::array<bool, 3>{true, false, true}));
  pedido(1);
  for (float x : {1.0f, 2.0f, 3.0f}) {
    ciclo.ponerpunto({x, 0, 0}, '.');
    // The next ticked row after 1, going round, is 1 itself, so each pick overwrites the last.
    pedido(1);
  }
  EXPECT_EQ(campos.textos[1][0], "3");
  EXPECT_EQ(campos.textos[0][0], "");
}

TEST_P(CicloTest, SinCasillasMarcadasNoPideNingunPuntoYCerrarVuelveAEmpezar) {
  campos.marcadas = {false, false, false};
  ciclo.FormShow();
  pedido(CicloPuntos::ninguno);
  ciclo.ponerpunto({1, 2, 3}, '.');
  EXPECT_EQ(campos.textos[0][0], "");
  ciclo.FormClose();
  // Closing goes back to row 0 whatever the ticks; the next FormShow then looks for a ticked row,
  // here 2.
  EXPECT_EQ(ciclo.puntopedido(), 0);
  // The next showing asks for the first ticked row.
  campos.marcadas = {false, false, true};
  ciclo.FormShow();
  pedido(2);
}

// The names follow the order of the values. A third set would need its own name, as test names
// must be unique.
INSTANTIATE_TEST_SUITE_P(Dialogos, CicloTest, ::testing::Values(preguntasplano, preguntascorte),
                         [](const auto& info) { return info.index == 0 ? "plano" : "corte"; });

}  // namespace
}  // namespace vorlan
