// Choosing the format by name, saving safely on disk, and OBJ files from other programs.
#include "files/archivo.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <random>
#include <set>
#include <string>

#include "carpeta.h"
#include "files/disco.h"
#include "files/o3d.h"
#include "files/obj.h"
#include "modelos.h"

namespace vorlan {
namespace {

namespace fs = std::filesystem;

// A path and whether esobj must take it for OBJ. Each row becomes its own test, so a failure tells
// which name broke.
struct CasoNombre {
  const char* nombre;
  bool obj;
};

class EsObj : public ::testing::TestWithParam<CasoNombre> {};

// The rows pin three rules. Case is ignored, as in "a.b.oBj". The last extension alone counts, so
// "modelo.obj.bak" is not OBJ. A dot in a directory name does not count, so "carpeta.obj/modelo"
// is not OBJ. A bare ".obj" is OBJ, although std::filesystem::path::extension() gives an empty
// extension for it.
TEST_P(EsObj, MiraLaExtensionDelUltimoElemento) {
  EXPECT_EQ(esobj(GetParam().nombre), GetParam().obj) << GetParam().nombre;
}

INSTANTIATE_TEST_SUITE_P(
    Nombres, EsObj,
    ::testing::Values(CasoNombre{"modelo.obj", true}, CasoNombre{"modelo.OBJ", true},
                      CasoNombre{"/home/ana/modelo.Obj", true}, CasoNombre{".obj", true},
                      CasoNombre{"a.b.oBj", true}, CasoNombre{"modelo.O3D", false},
                      CasoNombre{"modelo.dat", false}, CasoNombre{"modelo", false},
                      CasoNombre{"", false}, CasoNombre{"modelo.", false},
                      CasoNombre{"modelo.obj.bak", false}, CasoNombre{"modelo.objx", false},
                      CasoNombre{"modelo.ob", false}, CasoNombre{"carpeta.obj/modelo", false},
                      CasoNombre{"carpeta.obj/", false}));

// Gives the tests file helpers over the directory `carpeta`. The tests compare its whole listing,
// so a working file left behind by a save fails them as much as a missing one.
class Disco : public prueba::ConCarpeta {
 protected:
  // A set, because directory_iterator promises no order. It does not descend: what lies inside a
  // subdirectory must be checked apart.
  std::set<std::string> nombres() const {
    std::set<std::string> n;
    for (const auto& e : fs::directory_iterator(carpeta)) n.insert(e.path().filename());
    return n;
  }
  // The temporary stream is flushed and closed at the end of the statement, so the bytes are in
  // the file before the next line of a test runs. An existing file is truncated.
  void escribir(const fs::path& ruta, std::string_view datos) const {
    std::ofstream(ruta, std::ios::binary) << datos;
  }
  std::string contenido(const fs::path& ruta) const {
    const Contenido c = leertodo(ruta);
    return c.estado == Lectura::bien ? c.datos : "<none>";
  }
};

TEST_F(Disco, ElNombreEligeElFormatoAlGuardarYAlLeer) {
  const Modelo m = prueba::modelodeprueba();
  for (const char* nombre : {"m.obj", "m.OBJ", "m.Obj", "m.o3d", "m.dat", "m"}) {
    SCOPED_TRACE(nombre);
    const fs::path ruta = carpeta / nombre;
    ASSERT_EQ(guardararchivo(ruta, m), Escritura::bien);
    // The bytes on disk must equal what the in-memory converters give. Names without the OBJ
    // extension, "m.dat" and "m" included, get O3D.
    EXPECT_EQ(contenido(ruta), esobj(nombre) ? modeloaobj(m) : modeloao3d(m).value());
    Modelo leido;
    ASSERT_EQ(leerarchivo(ruta, leido).estado, Lectura::bien);
    prueba::esperarmismoarchivo(leido, m, !esobj(nombre));
    // Each name starts with no earlier file, and the empty listing after the loop then shows that
    // neither saving nor reading left anything else.
    fs::remove(ruta);
  }
  EXPECT_TRUE(nombres().empty());
}

TEST_F(Disco, LoQueNoSePuedeLeerNoAbre) {
  fs::create_directory(carpeta / "carpeta.o3d");
  fs::create_directory(carpeta / "carpeta.obj");
  // Both extensions, so that the refusal is checked for each format: once for a missing path and
  // once for a directory.
  for (const char* nombre : {"falta.o3d", "falta.obj", "carpeta.o3d", "carpeta.obj"}) {
    Modelo m;
    EXPECT_EQ(leerarchivo(carpeta / nombre, m).estado, Lectura::noabre) << nombre;
  }
}

// Permissions do not stop root, so the failures come from what the path is.
TEST_F(Disco, UnFalloAlGuardarSeDiceYNoDejaRastro) {
  // A plain file used as a directory: the path "archivo/m.o3d" cannot be resolved for any user.
  escribir(carpeta / "archivo", "sin tocar");
  fs::create_directory(carpeta / "carpeta.o3d");
  fs::create_directory(carpeta / "carpeta.obj");
  const Modelo m = prueba::modelodeprueba();
  for (const char* nombre : {"archivo/m.o3d", "archivo/m.obj", "carpeta.o3d", "carpeta.obj"}) {
    EXPECT_EQ(guardararchivo(carpeta / nombre, m), Escritura::nopuede) << nombre;
  }
  EXPECT_EQ(contenido(carpeta / "archivo"), "sin tocar");
  // nombres() does not look inside directories, so a file wrongly put into the target directory
  // would show only here.
  EXPECT_TRUE(fs::is_empty(carpeta / "carpeta.o3d"));
  EXPECT_EQ(nombres(), (std::set<std::string>{"archivo", "carpeta.o3d", "carpeta.obj"}));
}

TEST_F(Disco, UnModeloDemasiadoGrandeNoTocaElArchivoAnterior) {
  Modelo grande;
  // Each turn adds a line from (k, 0, 0) to (k, 1, 0), two points no other line shares: 2731 × 2 =
  // 5462.
  for (int k = 0; k < 2731; ++k) grande.agregarlinea(k, 0, 0, k, 1, 0);  // 5,462 points
  escribir(carpeta / "m.o3d", "anterior");
  EXPECT_EQ(guardararchivo(carpeta / "m.o3d", grande), Escritura::demasiadogrande);
  EXPECT_EQ(contenido(carpeta / "m.o3d"), "anterior");
  // The same model is accepted as OBJ, so the size limit belongs to the O3D format and not to the
  // model.
  EXPECT_EQ(guardararchivo(carpeta / "m.obj", grande), Escritura::bien);
  EXPECT_EQ(nombres(), (std::set<std::string>{"m.o3d", "m.obj"}));
}

TEST_F(Disco, GuardarEncimaConservaPermisosYEnlaces) {
  const Modelo m = prueba::modelodeprueba();
  escribir(carpeta / "privado.o3d", "anterior");
  // Mode 0600, narrower than a new file gets under the usual umask, so permissions that were not
  // carried over would show.
  fs::permissions(carpeta / "privado.o3d", fs::perms::owner_read | fs::perms::owner_write);
  escribir(carpeta / "real.obj", "anterior");
  // The target is relative to the link's own directory, not to the working directory of the test.
  fs::create_symlink("real.obj", carpeta / "enlace.obj");

  ASSERT_EQ(guardararchivo(carpeta / "privado.o3d", m), Escritura::bien);
  ASSERT_EQ(guardararchivo(carpeta / "enlace.obj", m), Escritura::bien);
  EXPECT_EQ(contenido(carpeta / "privado.o3d"), modeloao3d(m).value());
  EXPECT_EQ(fs::status(carpeta / "privado.o3d").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  // The save goes through the link: the link stays and real.obj gets the new bytes.
  EXPECT_TRUE(fs::is_symlink(carpeta / "enlace.obj"));
  EXPECT_EQ(contenido(carpeta / "real.obj"), modeloaobj(m));
  EXPECT_EQ(nombres(), (std::set<std::string>{"privado.o3d", "real.obj", "enlace.obj"}));
}

// Saving replaced whatever it found: a read-only file, a FIFO, a device, and a loop of
// links (by a plain file).
TEST_F(Disco, LoQueNoEsUnArchivoModificableNoSeReemplaza) {
  escribir(carpeta / "solo.o3d", "anterior");
  // Mode 0440. Renaming a new file over this one would need write permission on the directory
  // only, so the refusal has to come from looking at the file itself.
  fs::permissions(carpeta / "solo.o3d", fs::perms::owner_read | fs::perms::group_read);
  ASSERT_EQ(::mkfifo((carpeta / "tubo.o3d").c_str(), 0644), 0);
  // Each link names the other, so resolving either never reaches a file.
  fs::create_symlink("bucle2.obj", carpeta / "bucle1.obj");
  fs::create_symlink("bucle1.obj", carpeta / "bucle2.obj");
  // A link to the FIFO: the kind that matters is that of the file at the end of the link.
  fs::create_symlink("tubo.o3d", carpeta / "atubo.obj");
  // Serves twice: as the list of targets to try and as the exact listing expected afterwards.
  std::set<std::string> esperados = {"solo.o3d", "tubo.o3d", "bucle1.obj", "bucle2.obj",
                                     "atubo.obj"};
  // A device of its own, where the machine lets root make one: /dev/null's numbers.
  if (::mknod((carpeta / "nodo.o3d").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0)
    esperados.insert("nodo.o3d");

  const Modelo m = prueba::modelodeprueba();
  for (const std::string& nombre : esperados)
    EXPECT_EQ(guardararchivo(carpeta / nombre, m), Escritura::nopuede) << nombre;
  EXPECT_EQ(contenido(carpeta / "solo.o3d"), "anterior");
  EXPECT_TRUE(fs::is_fifo(carpeta / "tubo.o3d"));
  EXPECT_TRUE(fs::is_symlink(carpeta / "bucle1.obj"));
  EXPECT_TRUE(fs::is_symlink(carpeta / "bucle2.obj"));
  if (esperados.contains("nodo.o3d")) {
    EXPECT_TRUE(fs::is_character_file(carpeta / "nodo.o3d"));
  }
  EXPECT_EQ(nombres(), esperados);
}

// A dangling link was replaced by a plain file, so the file it names never came to be.
TEST_F(Disco, UnEnlaceRotoSeEscribeEnElArchivoQueNombra) {
  fs::create_directory(carpeta / "sub");
  fs::create_symlink("sub/nuevo.obj", carpeta / "roto.obj");
  // Two hops: the absolute link leads to roto.obj, whose relative target is then resolved from
  // `carpeta`.
  fs::create_symlink(carpeta / "roto.obj", carpeta / "cadena.o3d");  // absolute, then relative
  const Modelo m = prueba::modelodeprueba();
  ASSERT_EQ(guardararchivo(carpeta / "roto.obj", m), Escritura::bien);
  EXPECT_TRUE(fs::is_symlink(carpeta / "roto.obj"));
  EXPECT_EQ(contenido(carpeta / "sub/nuevo.obj"), modeloaobj(m));

  // Leaves roto.obj dangling again, so the chain also ends at a file that does not exist yet.
  fs::remove(carpeta / "sub/nuevo.obj");
  ASSERT_EQ(guardararchivo(carpeta / "cadena.o3d", m), Escritura::bien);
  EXPECT_TRUE(fs::is_symlink(carpeta / "cadena.o3d"));
  // The format follows the name given to the save, cadena.o3d, and not the name at the end of the
  // chain: nuevo.obj now holds O3D bytes.
  EXPECT_EQ(contenido(carpeta / "sub/nuevo.obj"), modeloao3d(m).value());
  EXPECT_EQ(nombres(), (std::set<std::string>{"sub", "roto.obj", "cadena.o3d"}));
  EXPECT_EQ(fs::directory_iterator(carpeta / "sub")->path().filename(), "nuevo.obj");
}

// Root saving another user's model made it root's. A hard link keeps the old bytes: the
// new file takes the name only.
TEST_F(Disco, ElArchivoReemplazadoConservaDuenoYGrupo) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  const fs::path ruta = carpeta / "ajeno.o3d";
  escribir(ruta, "anterior");
  // chown takes bare numbers, so no such user or group need exist. The two differ, so that mixing
  // up owner and group would show.
  ASSERT_EQ(::chown(ruta.c_str(), 4321, 4322), 0);
  ASSERT_EQ(::chmod(ruta.c_str(), 0640), 0);
  fs::create_hard_link(ruta, carpeta / "copia.o3d");
  const Modelo m = prueba::modelodeprueba();
  ASSERT_EQ(guardararchivo(ruta, m), Escritura::bien);
  struct stat st;
  ASSERT_EQ(::stat(ruta.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 4321u);
  EXPECT_EQ(st.st_gid, 4322u);
  // The mask drops the file type bits that st_mode also carries.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(contenido(ruta), modeloao3d(m).value());
  // Both names shared one inode. Writing into it in place would have changed this copy too.
  EXPECT_EQ(contenido(carpeta / "copia.o3d"), "anterior");
}

// Reads had no bound: /dev/zero grew to a gigabyte, a FIFO blocked for ever, and a sparse
// file of 3 GB was read whole before it was refused.
TEST_F(Disco, SoloSeLeenArchivosRegularesDeHastaDosGiB) {
  const fs::path tubo = carpeta / "tubo.obj";
  ASSERT_EQ(::mkfifo(tubo.c_str(), 0644), 0);
  fs::create_symlink("tubo.obj", carpeta / "atubo.o3d");
  fs::create_symlink("/dev/zero", carpeta / "cero.obj");
  for (const char* nombre : {"grande.o3d", "grande.obj"}) escribir(carpeta / nombre, "");
  // The 64-bit operand is needed: 3 << 30 is 3,221,225,472, which does not fit in a 32-bit int.
  fs::resize_file(carpeta / "grande.o3d", uint64_t{3} << 30);  // sparse: no disk taken
  // One byte over the limit, the smallest size that must be refused.
  fs::resize_file(carpeta / "grande.obj", maximolectura + 1);

  struct Caso {
    fs::path ruta;
    Lectura estado;
  };
  // What is not a regular file does not open, whether named directly or through a link. A regular
  // file over the limit has its own state, so the two refusals can be told apart.
  const Caso casos[] = {{tubo, Lectura::noabre},
                        {carpeta / "atubo.o3d", Lectura::noabre},
                        {"/dev/zero", Lectura::noabre},
                        {carpeta / "cero.obj", Lectura::noabre},
                        {carpeta / "grande.o3d", Lectura::demasiadogrande},
                        {carpeta / "grande.obj", Lectura::demasiadogrande}};
  for (const Caso& c : casos) {
    // Read in another thread, so that a read that never returns becomes a failure with a name.
    // Capturing by reference holds because get() below waits for the thread within the same turn.
    auto leido = std::async(std::launch::async, [&] {
      Modelo m;
      return leerarchivo(c.ruta, m).estado;
    });
    // After the minute, opening the FIFO for writing wakes a reader waiting in open, and closing
    // it gives that reader end of file. Otherwise get() would wait for ever. O_NONBLOCK keeps this
    // open from blocking when there is no reader.
    if (leido.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
      ::close(::open(tubo.c_str(), O_WRONLY | O_NONBLOCK));  // frees a reader stuck in open
      ADD_FAILURE() << c.ruta << " blocked";
    }
    EXPECT_EQ(leido.get(), c.estado) << c.ruta;
  }
}

// Real OBJ files of other programs, from Debian's assimp-testmodels package. Of the
// triangles of regr01 16 lie in a line and of spider 56 have coincident corners: they are
// dropped. number_formats writes "3.1+e2", which is not a number.
const fs::path modelosajenos = "/usr/share/assimp/models";

// The counts are compared only when `estado` is Lectura::bien; in the rows that expect a refusal
// they play no part.
struct CasoAjeno {
  const char* archivo;
  Lectura estado;
  uint32_t puntos, caras;
};

class ObjAjeno : public ::testing::TestWithParam<CasoAjeno> {};

TEST_P(ObjAjeno, SeLeeComoCabeEsperar) {
  // A missing package fails the test instead of skipping it, so these cases cannot drop out
  // unnoticed.
  ASSERT_TRUE(fs::is_directory(modelosajenos))
      << modelosajenos << " is missing: install the package assimp-testmodels";
  const CasoAjeno& c = GetParam();
  Modelo m;
  const ResultadoLectura r = leerobj(modelosajenos / c.archivo, m);
  ASSERT_EQ(r.estado, c.estado);
  if (c.estado != Lectura::bien) return;
  // cuenta() counts coordinates, three to a point: the 8 corners of box.obj make 24.
  EXPECT_EQ(m.puntos().cuenta() / 3, c.puntos);
  EXPECT_EQ(m.numcaras(), c.caras);
}

// A polygon stays one face: box.obj gives 6 where a cube of triangles gives 12, and
// concave_polygon.obj gives 1. Points that no face uses are kept, as in point_cloud.obj with 3
// points and 0 faces. An empty file is a valid, empty model.
INSTANTIATE_TEST_SUITE_P(
    Assimp, ObjAjeno,
    ::testing::Values(CasoAjeno{"OBJ/box.obj", Lectura::bien, 8, 6},
                      CasoAjeno{"OBJ/box_longline.obj", Lectura::bien, 8, 6},
                      CasoAjeno{"OBJ/box_mat_with_spaces.obj", Lectura::bien, 8, 6},
                      CasoAjeno{"OBJ/box_without_lineending.obj", Lectura::bien, 8, 6},
                      CasoAjeno{"OBJ/box_UTF16BE.obj", Lectura::malformado, 0, 0},
                      CasoAjeno{"OBJ/concave_polygon.obj", Lectura::bien, 64, 1},
                      CasoAjeno{"OBJ/space_in_material_name.obj", Lectura::bien, 64, 1},
                      CasoAjeno{"OBJ/cube_mtllib_after_g.obj", Lectura::bien, 8, 12},
                      CasoAjeno{"OBJ/cube_usemtl.obj", Lectura::bien, 8, 12},
                      CasoAjeno{"OBJ/cube_with_vertexcolors.obj", Lectura::bien, 8, 12},
                      CasoAjeno{"OBJ/cube_with_vertexcolors_uni.obj", Lectura::bien, 8, 12},
                      CasoAjeno{"OBJ/empty_mat.obj", Lectura::bien, 130, 256},
                      CasoAjeno{"OBJ/multiple_spaces.obj", Lectura::bien, 4, 1},
                      CasoAjeno{"OBJ/number_formats.obj", Lectura::malformado, 0, 0},
                      CasoAjeno{"OBJ/point_cloud.obj", Lectura::bien, 3, 0},
                      CasoAjeno{"OBJ/regr01.obj", Lectura::bien, 2108, 2694},
                      CasoAjeno{"OBJ/regr_3429812.obj", Lectura::bien, 4, 3},
                      CasoAjeno{"OBJ/spider.obj", Lectura::bien, 762, 1312},
                      CasoAjeno{"OBJ/testline.obj", Lectura::bien, 8, 0},
                      CasoAjeno{"OBJ/testmixed.obj", Lectura::bien, 8, 6},
                      CasoAjeno{"OBJ/testpoints.obj", Lectura::bien, 8, 0},
                      CasoAjeno{"OBJ/WusonOBJ.obj", Lectura::bien, 2117, 3732},
                      CasoAjeno{"invalid/empty.obj", Lectura::bien, 0, 0},
                      CasoAjeno{"invalid/malformed.obj", Lectura::malformado, 0, 0},
                      CasoAjeno{"invalid/malformed2.obj", Lectura::bien, 8, 5}),
    [](const auto& info) {
      // GoogleTest wants unique names of letters, digits and underscores. The stem drops directory
      // and extension, so "OBJ/box.obj" becomes "box"; two files with the same stem would clash.
      // The cast to unsigned char is needed because isalnum is undefined for negative values.
      std::string n = fs::path(info.param.archivo).stem();
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

}  // namespace
}  // namespace vorlan
