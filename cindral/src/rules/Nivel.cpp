#include "Nivel.h"

#include "Piramide.h"

namespace cindral {

namespace {

const Prisma* cell(const Carril& carril, double i) {
    if (!(i >= 0) || i >= double(carril.size())) return nullptr;
    return carril[size_t(i)];
}

}  // namespace

Nivel::Nivel(double tile) : carriles(3, Carril(kCeldas, nullptr)), tile(tile) {
    auto groundRange = [this](int lane, int from, int to) {
        for (int i = from; i <= to; ++i) ground(lane, i);
    };
    // Lane 0.
    groundRange(0, 0, 16);
    groundRange(0, 28, 53);
    groundRange(0, 56, 60);
    ground(0, 62);
    groundRange(0, 66, 68);
    groundRange(0, 75, 76);
    groundRange(0, 94, 99);
    stackPrisms(0, 7, 1, 0.5);
    stackPrisms(0, 8, 1, 0.5);
    for (int i = 9; i <= 11; ++i) stackPrisms(0, i, 2, 0.5);
    stackPyramid(0, 12, 0.5);
    for (int i = 32; i <= 46; i += 2) stackPyramid(0, i, i % 4 == 0 ? 0.8 : 0.3);
    stackPrisms(0, 60, 1, 1.0);
    stackPrisms(0, 62, 1, 2.0);
    // Lane 1.
    groundRange(1, 16, 33);
    groundRange(1, 48, 49);
    groundRange(1, 70, 71);
    groundRange(1, 79, 80);
    groundRange(1, 89, 90);
    stackPyramid(1, 21, 0.6);
    for (int i = 26; i <= 27; ++i) stackPrisms(1, i, 1, 0.5);
    for (int i = 28; i <= 30; ++i) stackPrisms(1, i, 2, 0.5);
    for (int i = 31; i <= 33; ++i) stackPrisms(1, i, 3, 0.5);
    // Lane 2.
    groundRange(2, 34, 46);
    groundRange(2, 84, 85);
    for (int i = 34; i <= 37; ++i) stackPrisms(2, i, 3, 0.5);
    for (int i = 38; i <= 41; ++i) stackPrisms(2, i, 2, 0.5);
    stackPyramid(2, 38, 0.2);
    stackPyramid(2, 42, 1.5);
}

Prisma* Nivel::ground(int lane, int i) {
    owned_.push_back(std::make_unique<Prisma>(0.5, tile, Punto{i * tile, 0, 0}));
    auto* p = static_cast<Prisma*>(owned_.back().get());
    carriles[lane][i] = p;
    return p;
}

void Nivel::stackPrisms(int lane, int i, int count, double size) {
    for (int k = 0; k < count; ++k) {
        owned_.push_back(std::make_unique<Prisma>(size, tile, Punto{i * tile, 0, 0}));
        apilar(carriles[lane][i], owned_.back().get());
    }
}

void Nivel::stackPyramid(int lane, int i, double size) {
    owned_.push_back(std::make_unique<Piramide>(size, tile, Punto{i * tile, 0, 0}));
    apilar(carriles[lane][i], owned_.back().get());
}

void apilar(Prisma* fondo, Obstaculo* nuevo) {
    nuevo->y += fondo->size;
    Obstaculo* last = fondo;
    for (Obstaculo* o = fondo->above; o; o = o->above) {
        nuevo->y += o->size;
        last = o;
    }
    last->above = nuevo;
}

double alturaPila(const Prisma* fondo) {
    if (!fondo) return -1;
    double h = 0;
    for (const Obstaculo* o = fondo; o; o = o->above) h += o->size;
    return h;
}

double alturaPila(const Carril& carril, double i) { return alturaPila(cell(carril, i)); }

const Obstaculo* cima(const Carril& carril, double i) {
    const Obstaculo* top = cell(carril, i);
    while (top && top->above) top = top->above;
    return top;
}

bool cubierto(const Obstaculo& o) { return o.forma() == Forma::Prisma && o.above && o.above->forma() == Forma::Prisma; }

}  // namespace cindral
