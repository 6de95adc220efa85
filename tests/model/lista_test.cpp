// Growth in chunks of 24, the write end kept over its items, the read position.
#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

#include "model/lista.h"

namespace vorlan {
namespace {

// Checks a growable list whose storage comes in chunks of 24 items and which keeps two separate
// marks, a write end and a read position. The typed tests run each rule on both ListaReales and
// ListaIndices, using small whole numbers that either item type holds exactly. The plain tests
// then compare bulk growth with single appends and take the chunk arithmetic up to a million
// items.
template <typename L>
using ItemDe = std::remove_cvref_t<decltype(std::declval<const L&>()[0])>;

template <typename L>
class ListaTest : public ::testing::Test {};
using Tipos = ::testing::Types<ListaReales, ListaIndices>;
TYPED_TEST_SUITE(ListaTest, Tipos);

TYPED_TEST(ListaTest, CreceEnTrozosDe24) {
  TypeParam l;
  struct Caso {
    uint32_t items, bloques;
  };
  // 24 fit the first chunk; the 25th and the 49th append each take one more.
  for (Caso c : {Caso{24, 1}, {25, 2}, {48, 2}, {49, 3}, {72, 3}, {73, 4}}) {
    while (l.cuenta() < c.items) l.agregar(static_cast<ItemDe<TypeParam>>(l.cuenta()));
    EXPECT_EQ(l.bloques(), c.bloques) << c.items << " items";
    EXPECT_EQ(l.capacidad(), c.bloques * 24);
  }
}

TYPED_TEST(ListaTest, FijarfinConservaElBloqueYReiniciarVuelveAUnTrozo) {
  TypeParam l;
  // 30 items take two chunks, 48 places; fijarfin moves the write end back without giving them up.
  for (int i = 0; i < 30; ++i) l.agregar(1);
  l.fijarfin(0);
  for (int i = 0; i < 48; ++i) l.agregar(2);
  EXPECT_EQ(l.bloques(), 2u) << "48 items fit the kept block of two chunks";
  l.agregar(3);
  EXPECT_EQ(l.bloques(), 3u);

  // A position other than 0, so that the reset below shows.
  l.posicionar(7);
  l.reiniciar();
  EXPECT_EQ(l.cuenta(), 0u);
  EXPECT_EQ(l.posicion(), 0u);
  EXPECT_EQ(l.bloques(), 1u);
  for (int i = 0; i < 24; ++i) l.agregar(4);
  EXPECT_EQ(l.bloques(), 1u);
  l.agregar(5);
  EXPECT_EQ(l.bloques(), 2u);
}

TYPED_TEST(ListaTest, LaPosicionDeLecturaSobreviveAlCrecimiento) {
  TypeParam l;
  for (int i = 0; i < 10; ++i) l.agregar(static_cast<ItemDe<TypeParam>>(i));
  l.posicionar(5);
  // Goes from one chunk to 42 while the read position stays at 5.
  for (int i = 10; i < 1000; ++i) l.agregar(static_cast<ItemDe<TypeParam>>(i));
  EXPECT_EQ(l.leer(), 5);
  EXPECT_EQ(l.leer(), 6);
  EXPECT_EQ(l.posicion(), 7u);
}

TYPED_TEST(ListaTest, SobrescribirUnItemConFijarfin) {
  TypeParam l;
  for (int i = 0; i < 40; ++i) l.agregar(static_cast<ItemDe<TypeParam>>(i));
  // Moving the end back to 12 makes the next append overwrite item 12; moving it forward to 40
  // brings items 13 to 39 back untouched.
  l.fijarfin(12);
  l.agregar(99);
  l.fijarfin(40);
  EXPECT_EQ(l.cuenta(), 40u);
  for (uint32_t i = 0; i < 40; ++i) EXPECT_EQ(l[i], i == 12 ? 99 : static_cast<int>(i));
}

TYPED_TEST(ListaTest, UnaListaNuevaLeeCeros) {
  TypeParam l;
  // Reads within the first chunk's capacity though cuenta is still 0.
  for (uint32_t i = 0; i < 24; ++i) EXPECT_EQ(l[i], 0);
}

// Room made at once grows the list as that many appends would.
TEST(Lista, AmpliarCreceComoAgregarUnoAUno) {
  for (uint32_t antes : {0u, 5u, 24u, 30u})
    for (uint32_t n : {0u, 1u, 19u, 24u, 25u, 1000u}) {
      ListaIndices a, b;
      for (uint32_t i = 0; i < antes; ++i) {
        a.agregar(i);
        b.agregar(i);
      }
      a.posicionar(antes / 2);
      // The count already includes the n new items, which the caller fills through the pointer.
      uint32_t* p = a.ampliar(n);
      for (uint32_t i = 0; i < n; ++i) p[i] = 1000 + i;
      for (uint32_t i = 0; i < n; ++i) b.agregar(1000 + i);
      EXPECT_EQ(a.cuenta(), b.cuenta());
      EXPECT_EQ(a.bloques(), b.bloques()) << antes << " " << n;
      // The read position stays on its item, wherever the block went.
      if (antes > 0) {
        EXPECT_EQ(a.leer(), antes / 2);
      }
      for (uint32_t i = 0; i < a.cuenta(); ++i) EXPECT_EQ(a[i], b[i]);
    }
}

TEST(Lista, UnMillonDeItemsConservaLasReglasDeLosTrozos) {
  ListaReales l;
  for (uint32_t i = 0; i < 1'000'000; ++i) l.agregar(static_cast<float>(i));
  // Division rounded up: 41,667 chunks.
  EXPECT_EQ(l.bloques(), (1'000'000 + 23) / 24);
  EXPECT_EQ(l[999'999], 999'999.0f);
}

}  // namespace
}  // namespace vorlan
