# Checks that in src/escena only the dispatcher shows message boxes and only it, through
# the painting functions, paints: the commands say what they need in their outcome. Run with
#   cmake -DFUENTES=<src folder> -P despacho.cmake
cmake_minimum_required(VERSION 3.25)
set(permitidos despacho.cpp pintura.cpp)
set(llamadas "\\.(mensaje|aviso|error)\\(|[^a-z](dibujar2|dibujarcorte|pintarblanco)\\(\\)|mostrarmapa\\(|repintarimagen2\\(|dibujarmarca\\(")

get_filename_component(FUENTES ${FUENTES} ABSOLUTE)
file(GLOB archivos RELATIVE ${FUENTES}/escena ${FUENTES}/escena/*.cpp)
set(fallos "")
foreach(archivo ${archivos})
  if(archivo IN_LIST permitidos)
    continue()
  endif()
  file(STRINGS ${FUENTES}/escena/${archivo} lineas REGEX "${llamadas}")
  foreach(linea ${lineas})
    # A definition of a painting function and a comment are not calls.
    if(NOT linea MATCHES "^[ \t]*(void|//)")
      string(STRIP "${linea}" linea)
      string(APPEND fallos "\n  src/escena/${archivo}: ${linea}")
    endif()
  endforeach()
endforeach()

if(fallos)
  message(FATAL_ERROR "Message boxes or repaints outside the dispatcher:${fallos}")
endif()
