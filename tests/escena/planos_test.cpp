// The accepts of the drawing-plane and cutting-plane dialogs, "Cortar" and "Ligar al dibujo".
#include <gtest/gtest.h>

#include "escena/lector.h"
#include "escena/nucleo.h"
#include "support/mandar.h"
#include "support/ventanafalsa.h"

namespace vorlan {
namespace {

using prueba::mandar;
using prueba::Trazo;
using Textos = std::array<std::string, 9>;

class PlanosTest : public ::testing::Test {
 protected:
  prueba::VentanaFalsa ventana;
  Nucleo nucleo{ventana};
  Escena& e = nucleo.escena;

  // A three-point dialog's "Aceptar" ("plano", "corte") with its nine texts.
  bool aceptar(const char* dialogo, const Textos& textos) {
    return nucleo.atender(ordentrespuntos(dialogo, textos, '.')).hizo();
  }
  prueba::LienzoGrabado& imagen1() { return ventana.grabadas().grabadoimagen1(); }
  prueba::LienzoGrabado& imagen2() { return ventana.grabadas().grabadoimagen2(); }
  // A square across the start-up cutting plane once the view is translated.
  void carayvista() {
    nucleo.BotoncaraClick();
    for (const char* p : {"-10,0,-10", "10,0,-10", "10,0,10", "-10,0,10", ""})
      nucleo.EditcaraEnter(p);
    mandar(nucleo, "vector 0,0,1");
  }
};

TEST_F(PlanosTest, AceptarElPlanoDeDibujoLoCambiaYDibujaLaMarcaEncima) {
  const struct {
    Textos textos;
    Punto3 normal;
    float constante;
  } casos[] = {
      {{"0", "0", "0", "1", "0", "0", "0", "1", "0"}, {0, 0, 1}, 0},
      {{"0", "0", "10", "10", "0", "10", "0", "10", "10"}, {0, 0, 1}, 10},
      {{"0", "0", "10", "0", "10", "10", "10", "0", "10"}, {0, 0, -1}, -10},
  };
  mandar(nucleo, "vector 0,0,1");
  for (const auto& c : casos) {
    imagen1().trazos.clear();
    ASSERT_TRUE(aceptar("plano", c.textos));
    EXPECT_EQ(e.plano.normalplano, c.normal);
    EXPECT_EQ(e.plano.constanteplano, c.constante);
    EXPECT_EQ(e.plano.origenplano, (Punto3{0, 0, c.constante == 0 ? 0.0f : 10.0f}));
    // Transformed with the view and drawn in blue over the shown picture, which is not
    // repainted: the old marker stays until the next repaint.
    EXPECT_EQ(e.plano.marcavista[3].z, 300 + e.plano.origenplano.z);
    const auto polilineas = imagen1().de(Trazo::polilinea);
    ASSERT_EQ(polilineas.size(), 1u);
    EXPECT_EQ(polilineas[0].puntos[4], (Pixel{150, 174}));
    EXPECT_EQ(imagen1().de(Trazo::pluma).back().color, azul);
    EXPECT_EQ(imagen1().de(Trazo::modo).back().modopluma, ModoPluma::copia);
  }
  // Origin (0, 0, 0), X point (1, 0, 0), Y point (0, 1, 0): the arrows along +X and +Y.
  aceptar("plano", casos[0].textos);
  EXPECT_EQ(e.plano.marcaplano[5], (Punto3{40, 0, 0}));
  EXPECT_EQ(e.plano.marcaplano[1], (Punto3{0, 40, 0}));
  EXPECT_EQ(ventana.grabadas().mostrados, 1);
  EXPECT_TRUE(ventana.mensajes.empty());
}

TEST_F(PlanosTest, AceptarElPlanoDeCorteLoCambiaYDibujaElCorte) {
  carayvista();
  const int repintados = ventana.grabadas().repintados2;
  ASSERT_TRUE(aceptar("corte", {"0", "0", "300", "10", "0", "300", "0", "10", "300"}));
  EXPECT_EQ(e.corte.normalcorte, (Punto3{0, 0, 1}));
  EXPECT_EQ(e.corte.puntocorte, (Punto3{0, 0, 300}));
  EXPECT_EQ(ventana.grabadas().repintados2, repintados + 1);
  ASSERT_EQ(imagen2().de(Trazo::linea).size(), 1u) << "the square's one segment";
  EXPECT_EQ(imagen2().de(Trazo::linea)[0].puntos[0].y, 174);
  // P2 and P3 swapped: the normal reversed, the same section.
  ASSERT_TRUE(aceptar("corte", {"0", "0", "300", "0", "10", "300", "10", "0", "300"}));
  EXPECT_EQ(e.corte.normalcorte, (Punto3{0, 0, -1}));
  EXPECT_EQ(imagen2().de(Trazo::linea).size(), 2u);
  EXPECT_EQ(imagen2().de(Trazo::linea)[1].puntos, imagen2().de(Trazo::linea)[0].puntos);
}

// Every refusal leaves the planes, the marker and both pictures as they were.
TEST_F(PlanosTest, LosDosDialogosRechazanCamposVaciosTextosMalosYPuntosSinPlano) {
  const prueba::Mensaje vacio{"Falta llenar algún campo", "Campos vacios"};
  const prueba::Mensaje sinplano{"Los tres puntos no definen un plano", "Plano inválido"};
  for (const char* dialogo : {"plano", "corte"}) {
    const struct {
      Textos textos;
      std::optional<prueba::Mensaje> mensaje;  // nothing: a conversion error
    } casos[] = {
        {{"0", "0", "300", "10", "0", "300", "0", "10", ""}, vacio},
        {{"", "0", "300", "10", "0", "300", "0", "10", "x"}, vacio},
        // The last text is converted before anything is stored.
        {{"0", "0", "300", "10", "0", "300", "0", "10", "3OO"}, std::nullopt},
        {{"0", "0", "300", "10", "0", "300", "20", "0", "300"}, sinplano},
        {{"1", "2", "3", "1", "2", "3", "0", "10", "300"}, sinplano},
    };
    for (const auto& c : casos) {
      SCOPED_TRACE(testing::Message() << c.textos[0] << " " << c.textos[6] << " " << c.textos[8]);
      const Textos& textos = c.textos;
      ventana.mensajes.clear();
      ventana.grabados.errores.clear();
      const auto trazos1 = imagen1().trazos.size(), trazos2 = imagen2().trazos.size();
      EXPECT_FALSE(aceptar(dialogo, textos));
      if (c.mensaje) {
        EXPECT_EQ(ventana.mensajes, std::vector{*c.mensaje});
      } else {
        EXPECT_EQ(ventana.grabados.errores,
                  std::vector<std::string>{"'3OO' is not a valid floating point value"});
      }
      EXPECT_EQ(e.plano.normalplano, (Punto3{0, 0, -1}));
      EXPECT_EQ(e.plano.marcaplano, marcabase);
      EXPECT_EQ(e.corte.normalcorte, (Punto3{0, 0, 1}));
      EXPECT_EQ(e.corte.puntocorte, (Punto3{0, 0, 300}));
      EXPECT_EQ(imagen1().trazos.size(), trazos1);
      EXPECT_EQ(imagen2().trazos.size(), trazos2);
    }
  }
}

TEST_F(PlanosTest, CortarDibujaConElPlanoQueHay) {
  carayvista();
  EXPECT_EQ(ventana.grabadas().repintados2, 0) << "no repaint cuts until it is asked to";
  mandar(nucleo, "cortar");
  EXPECT_EQ(ventana.grabadas().repintados2, 1);
  EXPECT_EQ(imagen2().de(Trazo::linea).size(), 1u);
  EXPECT_EQ(imagen2().de(Trazo::rectangulo).size(), 1u);
}

TEST_F(PlanosTest, LigarAlDibujoCortaEnCadaRepintadoHastaQueSeQuita) {
  carayvista();
  // 5 behind the square's centre line: turning the square about the view's x axis moves
  // its cut up the picture.
  ASSERT_TRUE(aceptar("corte", {"0", "0", "305", "10", "0", "305", "0", "10", "305"}));
  mandar(nucleo, "ligar si");
  EXPECT_EQ(ventana.grabadas().repintados2, 1) << "ticking alone draws nothing";
  nucleo.Image1MouseMove(150, 174);
  nucleo.Image1MouseDown(Boton::izquierdo, 150, 174);
  std::vector<int> filas;
  for (int paso = 1; paso <= 3; ++paso) {
    nucleo.Image1MouseMove(150, 174 + 30 * paso);
    EXPECT_EQ(ventana.grabadas().repintados2, 1 + paso);
    filas.push_back(imagen2().de(Trazo::linea).back().puntos[0].y);
  }
  nucleo.Image1MouseUp(Boton::izquierdo, 150, 264, 40.0f);
  // y' = −5 tan t at t = 0.3, 0.6, 0.9 from the pixel row 174.
  EXPECT_EQ(filas, (std::vector<int>{172, 170, 167}));
  mandar(nucleo, "ligar no");
  mandar(nucleo, "vector 0,0,1");
  EXPECT_EQ(ventana.grabadas().repintados2, 4) << "cleared, the last section stays";
}

}  // namespace
}  // namespace vorlan
