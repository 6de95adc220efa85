// The face the windows are drawn in, and Qt's own texts in Spanish.
#pragma once

#include <QFont>

namespace vorlan {

// The windows were laid out for an 8-point face of Arial's widths (11 pixels high at 96
// dots an inch); Liberation Sans has those widths and is installed with the program, so it
// is named outright rather than left to the system's choice of a stand-in.
QFont letraventanas(int pixeles = 11);

// Loads Qt's Spanish translation once, so that the standard dialogs (file dialogs,
// message boxes) speak the program's language. Without it installed they stay in English.
void traducirqt();

}  // namespace vorlan
