#pragma once
// The course: three lanes of 100 cells, each cell a stack of shapes on a ground prism, or a hole.
#include <memory>
#include <string>
#include <vector>

#include "Obstaculo.h"
#include "Prisma.h"
#include "Tuning.h"

namespace cindral {

constexpr int kCeldas = 100;

using Carril = std::vector<Prisma*>;  // kCeldas cells; null is a hole

class Nivel {
public:
    explicit Nivel(double tile);  // the fixed layout
    Nivel(const Nivel&) = delete;
    Nivel& operator=(const Nivel&) = delete;

    int numeroCarriles() const { return int(carriles.size()); }
    // Shapes the layout stacks on a hole, which are left out: none in a course built right.
    const std::vector<std::string>& errores() const { return errores_; }

    std::vector<Carril> carriles;
    double tile;

private:
    Prisma* suelo(int lane, int cell);
    void apilarPrismas(int lane, int cell, int count, double size);
    void apilarPiramide(int lane, int cell, double size);

    void apilarEn(int lane, int cell, std::unique_ptr<Obstaculo> nuevo);

    std::vector<std::unique_ptr<Obstaculo>> propios_;
    std::vector<std::string> errores_;
};

// Places nuevo on top of the stack standing on fondo; false, placing nothing, on a hole.
bool apilar(Prisma* fondo, Obstaculo* nuevo);
// The sum of the sizes of the stack's shapes, bottom to top; -1 for a hole.
double alturaPila(const Prisma* fondo);
// The same for cell i of a lane; cells outside 0 to 99 are holes.
double alturaPila(const Carril& carril, double i);
// The highest shape of cell i, or null.
const Obstaculo* cima(const Carril& carril, double i);
// A prism with another prism directly on it.
bool cubierto(const Obstaculo& o);

}  // namespace cindral
