// Every caption fits its place in the face the windows are drawn in, and Qt's own dialogs
// speak Spanish.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "app/UQel.h"
#include "app/arranque.h"
#include "app/dialogosprueba.h"
#include "app/principal.h"
#include "app/ventanapuntos.h"
#include "escena/dialogopuntos.h"

using namespace vorlan;

namespace {

int ancho(const QWidget* w, const QString& texto) {
  return QFontMetrics(w->font()).horizontalAdvance(texto);
}

// Where a label's text starts: after its frame, its margin and the indent that Qt gives a
// framed label without one of its own (half an "x").
int inicio(const QLabel* l) {
  int sangria = l->indent();
  if (sangria < 0) sangria = l->frameWidth() > 0 ? ancho(l, "x") / 2 - l->margin() : 0;
  return l->contentsRect().left() + l->margin() + std::max(sangria, 0);
}

// The pixels of a label's text within its parent, as it is drawn (left aligned or centred).
std::pair<int, int> tramotexto(const QLabel* l, const QString& texto) {
  const int w = ancho(l, texto);
  if (l->alignment() & Qt::AlignHCenter) {
    const int x = l->x() + (l->width() - w) / 2;
    return {x, x + w};
  }
  const int x = l->x() + inicio(l);
  return {x, x + w};
}

QString falta(const QWidget* w, const QString& texto, int sobra) {
  return QString("%1 \"%2\" is %3 pixels too wide").arg(w->objectName(), texto).arg(-sobra);
}

}  // namespace

class PruebaTextos : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> form1;
  prueba::DialogosPrueba dialogos;

  // The main window's client area and the six secondary windows.
  QList<QWidget*> ventanas() {
    QList<QWidget*> v{form1->centralWidget()};
    for (QDialog* d : form1->findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) v << d;
    return v;
  }
  // The controls of a window that are meant to show, with their texts.
  template <typename W>
  QList<W*> mostrados(QWidget* ventana) {
    QList<W*> r;
    for (W* w : ventana->findChildren<W*>())
      if (!w->isHidden() && !w->text().isEmpty()) r << w;
    return r;
  }

  // A label's text lies within its window and ends before the next control to its right.
  void comprobaretiqueta(QLabel* l, const QString& texto) {
    QWidget* ventana = l->parentWidget();
    const auto [x0, x1] = tramotexto(l, texto);
    QVERIFY2(x1 <= ventana->width(),
             qPrintable(falta(l, texto, ventana->width() - x1) + " for its window"));
    for (QWidget* otro : ventana->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (otro == l || otro->isHidden() || otro->x() <= l->x()) continue;
      const bool enfila = otro->y() < l->y() + l->height() && l->y() < otro->y() + otro->height();
      if (!enfila) continue;
      QVERIFY2(x1 <= otro->x(), qPrintable(falta(l, texto, otro->x() - x1) + " to leave " +
                                           otro->objectName() + " clear"));
    }
  }

 private slots:
  void init() {
    form1 = prueba::arrancar(dialogos);
    QVERIFY(QTest::qWaitForWindowExposed(form1.get()));
  }
  void cleanup() { form1.reset(); }

  void letra() {
    for (QWidget* v : ventanas())
      QVERIFY2(QFontInfo(v->font()).family() == "Liberation Sans", qPrintable(v->objectName()));
  }

  void casillas() {
    for (QWidget* v : ventanas())
      for (QCheckBox* c : mostrados<QCheckBox>(v)) {
        QStyle* s = c->style();
        const int necesita = s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, c) +
                             s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, c) +
                             ancho(c, c->text());
        QVERIFY2(necesita <= c->width(), qPrintable(falta(c, c->text(), c->width() - necesita)));
      }
  }

  void botones() {
    for (QWidget* v : ventanas())
      for (QPushButton* b : mostrados<QPushButton>(v)) {
        QStyleOptionButton opcion;
        opcion.initFrom(b);
        const int cabe =
            b->style()->subElementRect(QStyle::SE_PushButtonContents, &opcion, b).width();
        QVERIFY2(ancho(b, b->text()) <= cabe,
                 qPrintable(falta(b, b->text(), cabe - ancho(b, b->text()))));
      }
  }

  void etiquetas() {
    for (QWidget* v : ventanas())
      for (QLabel* l : mostrados<QLabel>(v))
        if (l->pixmap().isNull() && l->parentWidget() == v) comprobaretiqueta(l, l->text());
  }

  // The question label takes each question of its dialog in turn.
  void preguntas() {
    auto* plano = form1->findChild<VentanaPuntos*>("Formplano");
    auto* corte = form1->findChild<VentanaPuntos*>("Formplanocorte");
    for (auto [d, preguntas] : {std::pair{plano, preguntasplano}, std::pair{corte, preguntascorte}})
      for (std::string_view p : preguntas) {
        d->Labelpregunta->setText(QString::fromUtf8(p.data(), qsizetype(p.size())));
        d->Labelpregunta->adjustSize();
        comprobaretiqueta(d->Labelpregunta, d->Labelpregunta->text());
      }
  }

  // Each word of the heading X1 … Z2 lies over its box.
  void cabecera() {
    auto* l = form1->findChild<QLabel*>("Label3");
    auto palabras = QRegularExpression("\\S+").globalMatch(l->text());
    for (int i = 0; i < 6; ++i) {
      QVERIFY(palabras.hasNext());
      const QRegularExpressionMatch p = palabras.next();
      const int x0 = tramotexto(l, l->text().left(p.capturedStart())).second;
      const int x1 = x0 + ancho(l, p.captured());
      const QRect caja = form1->Edits[size_t(i)]->geometry();
      QVERIFY2(caja.left() <= x0 && x1 <= caja.left() + caja.width(),
               qPrintable(QString("%1 spans %2 to %3, its box %4 to %5")
                              .arg(p.captured())
                              .arg(x0)
                              .arg(x1)
                              .arg(caja.left())
                              .arg(caja.left() + caja.width())));
    }
  }

  // While a face is typed, the point's number shows between "Punto" and "=".
  void contador() {
    QTest::mouseClick(form1->Botoncara, Qt::LeftButton);
    for (int n = 1; n <= 9; ++n) {
      const QString t = form1->Label1->text();
      const int punto = tramotexto(form1->Label1, t.left(t.indexOf(' '))).second;
      const int igual = tramotexto(form1->Label1, t.left(t.indexOf('='))).second;
      const auto [x0, x1] = tramotexto(form1->Label2, form1->Label2->text());
      QCOMPARE(form1->Label2->text(), QString::number(n));
      QVERIFY2(
          punto <= x0 && x1 <= igual,
          qPrintable(QString("%1 to %2 between %3 and %4").arg(x0).arg(x1).arg(punto).arg(igual)));
      form1->Editcara->setText("1,2,3");
      QTest::keyClick(form1->Editcara, Qt::Key_Return);
    }
  }

  void lectura() {
    QLabel* panel = form1->paneles[0];
    const QString lectura = "-123.4570    -123.4570    -123.4570";
    const int cabe = panel->contentsRect().right() + 1 - inicio(panel);
    QVERIFY2(ancho(panel, lectura) <= cabe,
             qPrintable(falta(panel, lectura, cabe - ancho(panel, lectura))));
  }

  // The start-up loads Qt's Spanish texts: the standard buttons and the file dialog's.
  void dialogosenespanol() {
    QMessageBox caja(QMessageBox::NoIcon, "Vorlan", "texto", QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(caja.button(QMessageBox::Ok)->text(), QString("Aceptar"));
    QCOMPARE(caja.button(QMessageBox::Cancel)->text(), QString("Cancelar"));
    QFileDialog archivos(form1.get());
    archivos.setOption(QFileDialog::DontUseNativeDialog);
    auto* botones = archivos.findChild<QDialogButtonBox*>();
    QVERIFY(botones);
    QCOMPARE(botones->button(QDialogButtonBox::Cancel)->text(), QString("Cancelar"));
  }
};

QTEST_MAIN(PruebaTextos)
#include "textos_test.moc"
