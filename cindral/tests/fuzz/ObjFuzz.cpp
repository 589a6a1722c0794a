// Fuzz entry point of the hero model's OBJ reader: any bytes, no crash, every face aligned.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Modelo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > cindral::kMaxBytesModelo) return 0;
    cindral::Modelo modelo(1.0);
    cindral::leerObj(reinterpret_cast<const char*>(data), size, modelo);
    for (const cindral::Cara& cara : modelo.caras)
        if (cara.posiciones.size() != cara.texturas.size() || cara.posiciones.size() != cara.normales.size())
            std::abort();
    return 0;
}
