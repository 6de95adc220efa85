// The fixture files: faces with points repeated in a row, faces the tree cuts, and O3D
// counts that claim more than the file holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/o3d.h"
#include "files/obj.h"
#include "hidden/arbol.h"
#include "modelos.h"
#include "muestras.h"

namespace vorlan {
namespace {

using Caras = std::vector<std::vector<uint32_t>>;

ResultadoLectura leer(const std::string& nombre, Modelo& m) {
  const std::string datos = prueba::muestra(nombre);
  return nombre.ends_with(".obj") ? objamodelo(datos, m) : o3damodelo(datos, m);
}

// The O3D reader kept 1 2 2 3 while the OBJ reader collapsed it, so a face saved as OBJ
// was lost on the next open.
TEST(Muestras, AmbosLectoresJuntanLosRepetidosSeguidosYCuentanLoDescartado) {
  // 1 2 2 3, 1 2 3 1, 2 2 2, 1 2 1, 1 2 5 (in a line), 1 2 3 4, 4 4 1 2 3 4.
  const Caras esperadas = {{0, 3, 6}, {0, 3, 6}, {0, 3, 6, 9}, {9, 0, 3, 6}};
  for (const char* nombre : {"repetidos.o3d", "repetidos.obj"}) {
    SCOPED_TRACE(nombre);
    Modelo m;
    const ResultadoLectura r = leer(nombre, m);
    ASSERT_EQ(r.estado, Lectura::bien);
    EXPECT_EQ(prueba::carasdelusuario(m), esperadas);
    EXPECT_EQ(r.descartadas, 3u);

    // Written in the other format, every face comes back and none is dropped.
    Modelo otro;
    const ResultadoLectura r2 = nombre == std::string("repetidos.obj")
                                    ? o3damodelo(modeloao3d(m).value(), otro)
                                    : objamodelo(modeloaobj(m), otro);
    ASSERT_EQ(r2.estado, Lectura::bien);
    EXPECT_EQ(prueba::carasdelusuario(otro), esperadas);
    EXPECT_EQ(r2.descartadas, 0u);
  }
}

// Saving kept the points the tree added when it cut faces: files grew on every save.
TEST(Muestras, UnArchivoQueElArbolCortaSeGuardaIgual) {
  for (const char* nombre : {"cortes.o3d", "cortes.obj"}) {
    SCOPED_TRACE(nombre);
    Modelo m;
    ASSERT_EQ(leer(nombre, m).estado, Lectura::bien);
    const uint32_t puntos = m.puntos().cuenta();
    Arbol arbol;
    const std::vector<uint32_t> caras = m.indicecaras();
    rehacerarbol(arbol, m, caras);
    ASSERT_GT(m.totalcaras(), m.numcaras()) << "the fixture must make the tree cut faces";
    ASSERT_GT(m.puntos().cuenta(), puntos);
    EXPECT_EQ(nombre == std::string("cortes.obj") ? modeloaobj(m) : modeloao3d(m).value(),
              prueba::muestra(nombre));
  }
}

// Counts were checked only as each section was read: a file claiming 60,000 faces had
// its points and first face stored before it was refused.
TEST(Muestras, LasCuentasSeCompruebanAntesDeLeerElCuerpo) {
  for (const char* nombre : {"puntosdemas.o3d", "carasdemas.o3d"}) {
    Modelo m;
    EXPECT_EQ(leer(nombre, m).estado, Lectura::malformado) << nombre;
    EXPECT_EQ(m.puntos().cuenta() + m.caras().cuenta(), 0u) << nombre;
  }
}

}  // namespace
}  // namespace vorlan
