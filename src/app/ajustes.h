// What the program keeps between runs: the recent files, the file dialogs' last folder, and
// where its windows were.
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

namespace vorlan {

// The settings live in $XDG_CONFIG_HOME/vorlan/vorlan.conf (by default under ~/.config).
// Every change is written at once, so that nothing waits for a clean exit.

inline constexpr int maximorecientes = 8;

// The files last opened or saved, newest first, as whole paths.
QStringList archivosrecientes();
// `archivo` becomes the newest; the oldest goes beyond maximorecientes.
void agregarreciente(const QString& archivo);
void quitarreciente(const QString& archivo);

// The folder of the file last chosen in a file dialog; empty before the first.
QString carpetaarchivos();
void fijarcarpetaarchivos(const QString& carpeta);

// A window's geometry as QWidget::saveGeometry gives it; empty when none was kept.
QByteArray geometriaguardada(const QString& ventana);
void guardargeometria(const QString& ventana, const QByteArray& geometria);

// Where a tool dialog was left, its frame's top left corner.
std::optional<QPoint> sitioguardado(const QString& ventana);
void guardarsitio(const QString& ventana, QPoint sitio);

}  // namespace vorlan
