#include "Nivel.h"

#include "Piramide.h"

namespace cindral {

namespace {

const Prisma* celda(const Carril& carril, double i) {
    if (!(i >= 0) || i >= double(carril.size())) return nullptr;
    return carril[size_t(i)];
}

}  // namespace

Nivel::Nivel(double tile) : carriles(3, Carril(kCeldas, nullptr)), tile(tile) {
    auto tramoSuelo = [this](int lane, int from, int to) {
        for (int i = from; i <= to; ++i) suelo(lane, i);
    };
    // Lane 0.
    tramoSuelo(0, 0, 16);
    tramoSuelo(0, 28, 53);
    tramoSuelo(0, 56, 60);
    suelo(0, 62);
    tramoSuelo(0, 66, 68);
    tramoSuelo(0, 75, 76);
    tramoSuelo(0, 94, 99);
    apilarPrismas(0, 7, 1, 0.5);
    apilarPrismas(0, 8, 1, 0.5);
    for (int i = 9; i <= 11; ++i) apilarPrismas(0, i, 2, 0.5);
    apilarPiramide(0, 12, 0.5);
    for (int i = 32; i <= 46; i += 2) apilarPiramide(0, i, i % 4 == 0 ? 0.8 : 0.3);
    apilarPrismas(0, 60, 1, 1.0);
    apilarPrismas(0, 62, 1, 2.0);
    // Lane 1.
    tramoSuelo(1, 16, 33);
    tramoSuelo(1, 48, 49);
    tramoSuelo(1, 70, 71);
    tramoSuelo(1, 79, 80);
    tramoSuelo(1, 89, 90);
    apilarPiramide(1, 21, 0.6);
    for (int i = 26; i <= 27; ++i) apilarPrismas(1, i, 1, 0.5);
    for (int i = 28; i <= 30; ++i) apilarPrismas(1, i, 2, 0.5);
    for (int i = 31; i <= 33; ++i) apilarPrismas(1, i, 3, 0.5);
    // Lane 2.
    tramoSuelo(2, 34, 46);
    tramoSuelo(2, 84, 85);
    for (int i = 34; i <= 37; ++i) apilarPrismas(2, i, 3, 0.5);
    for (int i = 38; i <= 41; ++i) apilarPrismas(2, i, 2, 0.5);
    apilarPiramide(2, 38, 0.2);
    apilarPiramide(2, 42, 1.5);
}

Prisma* Nivel::suelo(int lane, int i) {
    propios_.push_back(std::make_unique<Prisma>(0.5, tile, Punto{i * tile, 0, 0}));
    auto* p = static_cast<Prisma*>(propios_.back().get());
    carriles[lane][i] = p;
    return p;
}

void Nivel::apilarPrismas(int lane, int i, int count, double size) {
    for (int k = 0; k < count; ++k) apilarEn(lane, i, std::make_unique<Prisma>(size, tile, Punto{i * tile, 0, 0}));
}

void Nivel::apilarPiramide(int lane, int i, double size) {
    apilarEn(lane, i, std::make_unique<Piramide>(size, tile, Punto{i * tile, 0, 0}));
}

void Nivel::apilarEn(int lane, int i, std::unique_ptr<Obstaculo> nuevo) {
    if (!apilar(carriles[size_t(lane)][size_t(i)], nuevo.get())) {
        errores_.push_back("lane " + std::to_string(lane) + " cell " + std::to_string(i) + ": a " +
                           (nuevo->forma() == Forma::Prisma ? "prism" : "pyramid") + " stacked on a hole");
        return;
    }
    propios_.push_back(std::move(nuevo));
}

bool apilar(Prisma* fondo, Obstaculo* nuevo) {
    if (!fondo) return false;
    nuevo->y += fondo->size;
    Obstaculo* last = fondo;
    for (Obstaculo* o = fondo->above; o; o = o->above) {
        nuevo->y += o->size;
        last = o;
    }
    last->above = nuevo;
    return true;
}

double alturaPila(const Prisma* fondo) {
    if (!fondo) return -1;
    double h = 0;
    for (const Obstaculo* o = fondo; o; o = o->above) h += o->size;
    return h;
}

double alturaPila(const Carril& carril, double i) { return alturaPila(celda(carril, i)); }

const Obstaculo* cima(const Carril& carril, double i) {
    const Obstaculo* top = celda(carril, i);
    while (top && top->above) top = top->above;
    return top;
}

bool cubierto(const Obstaculo& o) { return o.forma() == Forma::Prisma && o.above && o.above->forma() == Forma::Prisma; }

}  // namespace cindral
