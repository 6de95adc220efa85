// Start-up of the program: the application's title and the windows, in their order.
#pragma once

#include <memory>

namespace vorlan {

class TForm1;

// Makes the main window and then its six secondary windows, all hidden.
std::unique_ptr<TForm1> iniciarventanas();

}  // namespace vorlan
